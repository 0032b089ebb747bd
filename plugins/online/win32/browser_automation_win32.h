#pragma once
// The automated browser of browser modes 1 and 4: a web browser driven as an automation
// server, kept hidden until the user asks for it, and the event sink that hears its events.
#include <windows.h>

#include <ole2.h>
#include <exdisp.h>

#include <memory>
#include <string>

#include "plugins/online/netscape.h"

// Called for one event: (reference value, the event's arguments, their count).
using TEventHandler = HRESULT (*)(int32_t reference, VARIANTARG* arguments, UINT count);

// Maps the events of one dispatch interface, by name, to plain handler functions.
class CEvtSink final : public IDispatch {
public:
    explicit CEvtSink(UINT capacity);

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override;

    // Learns the events of the interface (GUID_NULL: the source's default one) from the
    // source's type information and finds its connection point.
    HRESULT Init(REFIID events, IUnknown* source);
    // E_FAIL when no event has the name (compared ignoring case).
    HRESULT SetHandler(const char* eventName, TEventHandler handler, int32_t reference);
    HRESULT Advise();
    HRESULT Unadvise();

private:
    struct Entry {
        DISPID id = DISPID_UNKNOWN;
        std::string name;
        int32_t reference = 0;
        TEventHandler handler = nullptr;
    };
    ~CEvtSink();
    HRESULT FindEventType(REFIID events, IUnknown* source, ITypeInfo** type);

    IConnectionPoint* mPoint = nullptr;
    DWORD mCookie = 0;
    std::unique_ptr<Entry[]> mTable;
    UINT mCapacity;
    LONG mReferences = 0;
    IID mEvents = GUID_NULL;
};

class TOLEInternetConnector : public TInternetConnector {
public:
    // The browser itself is made on the first Activate: starting it costs about a second.
    explicit TOLEInternetConnector(const wchar_t* progId);
    ~TOLEInternetConnector() override;

    void Activate() override;
    // Through the shell, with or without a browser.
    bool OpenURL(const char* url) override;
    bool GetWindowInfo(std::string& address, std::string& title) override;
    void RetitleWindow(bool force) override;
    void Disconnect();

    bool HasBrowser() const { return mBrowser != nullptr; }

private:
    bool MakeBrowser();

    std::wstring mProgId;
    bool mTriedBrowser = false;
    IWebBrowserApp* mBrowser = nullptr;
    CEvtSink* mSink = nullptr;
    DWORD mLastRetitle = 0;
};

// The browser's "Quit" and "TitleChange" events; both answer 0.
HRESULT OnBrowserQuit(int32_t reference, VARIANTARG* arguments, UINT count);
HRESULT OnBrowserTitleChange(int32_t reference, VARIANTARG* arguments, UINT count);

// At most the first 255 characters of an automation string, in the ANSI code page.
void BSTRToLStr255(BSTR text, std::string& out);
