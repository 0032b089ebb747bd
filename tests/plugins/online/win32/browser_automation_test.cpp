// The automated browser's event sink against a stand-in event source that offers the real
// browser type library's event interfaces, and the connector's renewal after its browser
// quit inside one of the connector's own calls.
#include <gtest/gtest.h>

#include <windows.h>

#include <exdispid.h>
#include <ocidl.h>

#include <vector>

#include "plugins/online/win32/browser_automation_win32.h"
#include "toolbox/hook_list.h"
#include "plugins/online/plugins_online_services.h"

namespace {

// The browser's type library (DWebBrowserEvents, DWebBrowserEvents2, the browser class).
const GUID kBrowserLibrary = {0xEAB22AC0, 0x30C1, 0x11CF, {0xA7, 0xEB, 0x00, 0x00, 0xC0, 0x5B, 0xAE, 0x0B}};
const IID kEvents = {0xEAB22AC2, 0x30C1, 0x11CF, {0xA7, 0xEB, 0x00, 0x00, 0xC0, 0x5B, 0xAE, 0x0B}};
const IID kEvents2 = {0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};
const CLSID kBrowserClass = {0x0002DF01, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID kBrowserApp = {0x0002DF05, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

ITypeLib* LoadBrowserLibrary() {
    ITypeLib* library = nullptr;
    if (SUCCEEDED(LoadRegTypeLib(kBrowserLibrary, 1, 1, 0, &library))) return library;
    for (const wchar_t* file : {L"ieframe.dll", L"shdocvw.dll"})
        if (SUCCEEDED(LoadTypeLibEx(file, REGKIND_NONE, &library))) return library;
    return nullptr;
}

// An event source: its dispatch type is the browser's, its class the browser class, and its
// one connection point takes any interface and keeps the sink it was advised of.
class TEventSource : public IDispatch, public IConnectionPointContainer, public IConnectionPoint, public IProvideClassInfo {
public:
    explicit TEventSource(ITypeLib* library) : mLibrary(library) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch))
            *object = static_cast<IDispatch*>(this);
        else if (IsEqualIID(iid, IID_IConnectionPointContainer))
            *object = static_cast<IConnectionPointContainer*>(this);
        else if (IsEqualIID(iid, IID_IProvideClassInfo))
            *object = static_cast<IProvideClassInfo*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** type) override { return mLibrary->GetTypeInfoOfGuid(kBrowserApp, type); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetClassInfo(ITypeInfo** type) override { return mLibrary->GetTypeInfoOfGuid(kBrowserClass, type); }
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        asked = iid;
        *point = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP GetConnectionInterface(IID* iid) override {
        *iid = asked;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override {
        return QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container));
    }
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
        if (FAILED(sink->QueryInterface(asked, reinterpret_cast<void**>(&advised)))) return E_NOINTERFACE;
        *cookie = 77;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD cookie) override {
        unadvisedCookie = cookie;
        if (advised != nullptr) advised->Release();
        advised = nullptr;
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    // Sends one event with one argument to the advised sink.
    HRESULT Fire(DISPID id) {
        VARIANTARG argument;
        VariantInit(&argument);
        DISPPARAMS parameters = {&argument, nullptr, 1, 0};
        return advised->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
    }

    LONG references = 1;
    IID asked = GUID_NULL;
    IDispatch* advised = nullptr;
    DWORD unadvisedCookie = 0;

private:
    ITypeLib* mLibrary;
};

struct THeard {
    int32_t reference = 0;
    UINT count = 0;
    int calls = 0;
};
THeard gHeard;

HRESULT Record(int32_t reference, VARIANTARG*, UINT count) {
    gHeard.reference = reference;
    gHeard.count = count;
    ++gHeard.calls;
    return 0;
}

HRESULT Refuse(int32_t, VARIANTARG*, UINT) { return E_ABORT; }

class BrowserAutomation : public testing::Test {
protected:
    void SetUp() override {
        gHeard = {};
        library = LoadBrowserLibrary();
        if (library == nullptr) GTEST_SKIP() << "no browser type library on this system";
    }
    void TearDown() override {
        if (library != nullptr) library->Release();
    }
    ITypeLib* library = nullptr;
};

TEST_F(BrowserAutomation, TheSinkLearnsTheNamedOrTheDefaultEventInterfaceAndHandsEventsToItsHandlers) {
    struct Case {
        IID asked, expected;
        const char* quitName;   // in lower case: names match ignoring case
        DISPID quit;
    };
    // GUID_NULL: the class's default source, the second event interface.
    for (const Case& c : {Case{kEvents, kEvents, "quit", DISPID_QUIT}, Case{GUID_NULL, kEvents2, "onquit", DISPID_ONQUIT}}) {
        gHeard = {};
        TEventSource source(library);
        CEvtSink* sink = new CEvtSink(16);
        sink->AddRef();
        ASSERT_EQ(sink->Init(c.asked, static_cast<IDispatch*>(&source)), S_OK);
        EXPECT_TRUE(IsEqualIID(source.asked, c.expected));
        // Names are matched without regard to case; an unknown one is refused.
        SCOPED_TRACE(c.quitName);
        EXPECT_EQ(sink->SetHandler(c.quitName, Record, 41), S_OK);
        EXPECT_EQ(sink->SetHandler("NoSuchEvent", Record, 1), E_FAIL);
        ASSERT_EQ(sink->Advise(), S_OK);
        ASSERT_NE(source.advised, nullptr);

        EXPECT_EQ(source.Fire(c.quit), S_OK);
        EXPECT_EQ(gHeard.calls, 1);
        EXPECT_EQ(gHeard.reference, 41);
        EXPECT_EQ(gHeard.count, 1u);
        // An event without a handler, and one the interface does not have, do nothing.
        EXPECT_EQ(source.Fire(DISPID_TITLECHANGE), S_OK);
        EXPECT_EQ(source.Fire(9999), S_OK);
        EXPECT_EQ(gHeard.calls, 1);
        // A handler's failure is passed on.
        ASSERT_EQ(sink->SetHandler("TitleChange", Refuse, 0), S_OK);
        EXPECT_EQ(source.Fire(DISPID_TITLECHANGE), E_ABORT);

        EXPECT_EQ(sink->Unadvise(), S_OK);
        EXPECT_EQ(source.unadvisedCookie, 77u);
        EXPECT_EQ(source.advised, nullptr);
        sink->Release();
        EXPECT_EQ(source.references, 1) << "every interface the sink took is given back";
    }
}

TEST_F(BrowserAutomation, TheSinkAnswersOnlyItsOwnInterfacesAndHasNoTypeInformation) {
    TEventSource source(library);
    CEvtSink* sink = new CEvtSink(16);
    sink->AddRef();
    ASSERT_EQ(sink->Init(kEvents, static_cast<IDispatch*>(&source)), S_OK);
    for (const IID& iid : {IID_IUnknown, IID_IDispatch, kEvents}) {
        IUnknown* answer = nullptr;
        EXPECT_EQ(sink->QueryInterface(iid, reinterpret_cast<void**>(&answer)), S_OK);
        if (answer != nullptr) answer->Release();
    }
    IUnknown* answer = nullptr;
    EXPECT_EQ(sink->QueryInterface(kEvents2, reinterpret_cast<void**>(&answer)), E_NOINTERFACE);
    UINT count = 9;
    EXPECT_EQ(sink->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    ITypeInfo* type = nullptr;
    EXPECT_EQ(sink->GetTypeInfo(0, 0, &type), DISP_E_BADINDEX);
    // An interface the source's library does not hold.
    CEvtSink* other = new CEvtSink(16);
    other->AddRef();
    EXPECT_EQ(other->Init(IID_IPersist, static_cast<IDispatch*>(&source)), E_FAIL);
    other->Release();
    sink->Release();
    EXPECT_EQ(source.references, 1);
}

TEST(BrowserAutomationText, AutomationStringsAreCutAt255Characters) {
    struct Case {
        std::wstring text;
        size_t length;
    };
    for (const Case& c : {Case{L"", 0}, Case{L"x", 1}, Case{std::wstring(255, L'a'), 255}, Case{std::wstring(400, L'b'), 255}}) {
        BSTR text = SysAllocStringLen(c.text.data(), UINT(c.text.size()));
        std::string out = "old";
        BSTRToLStr255(text, out);
        EXPECT_EQ(out.size(), c.length);
        SysFreeString(text);
    }
    std::string out = "old";
    BSTRToLStr255(nullptr, out);
    EXPECT_TRUE(out.empty());
}

// A connector whose browser quits in the middle of one of its calls.
struct TQuittingConnector : TInternetConnector {
    static inline int made = 0, deleted = 0, retitled = 0;
    static inline bool deletedInsideCall = false;
    bool inCall = false;
    TQuittingConnector() { ++made; }
    ~TQuittingConnector() override {
        ++deleted;
        deletedInsideCall = deletedInsideCall || inCall;
    }
    bool OpenURL(const char*) override { return true; }
    void RetitleWindow(bool force) override { retitled += force ? 1 : 0; }
    void Activate() override {
        inCall = true;
        OnBrowserQuit(0, nullptr, 0);
        OnBrowserTitleChange(0, nullptr, 0);   // the old browser's last events
        EXPECT_EQ(UNetscape::GetConnector(), this);
        inCall = false;
    }
};

TEST(BrowserAutomationRenewal, ABrowserThatQuitsInsideAConnectorCallIsReplacedOnlyAtTheNextUse) {
    TQuittingConnector::made = TQuittingConnector::deleted = TQuittingConnector::retitled = 0;
    TQuittingConnector::deletedInsideCall = false;
    UNetscape::SetConnector(nullptr);
    TScopedField<TPluginsOnlineServices, TConnectorMaker> maker(
        PluginsOnlineServices, InstallPluginsOnlineServices, &TPluginsOnlineServices::connectorMaker,
        [](int32_t) -> TInternetConnector* { return new TQuittingConnector; });
    UNetscape::ActivateBrowser();
    EXPECT_EQ(TQuittingConnector::made, 1);
    EXPECT_EQ(TQuittingConnector::deleted, 0);
    EXPECT_EQ(TQuittingConnector::retitled, 1);
    TInternetConnector* renewed = UNetscape::GetConnector();
    EXPECT_EQ(TQuittingConnector::made, 2);
    EXPECT_EQ(TQuittingConnector::deleted, 1);
    EXPECT_FALSE(TQuittingConnector::deletedInsideCall);
    EXPECT_EQ(UNetscape::GetConnector(), renewed) << "renewed once";
    maker.Set(nullptr);
    EXPECT_EQ(UNetscape::GetConnector(), nullptr);
    EXPECT_EQ(TQuittingConnector::deleted, 2);
}

TEST(BrowserAutomationRenewal, WithoutAnAutomationServerTheConnectorIsReadyUntilAskedForTheBrowser) {
    TOLEInternetConnector connector(L"Caelix.NoSuchBrowser.Application");
    EXPECT_TRUE(connector.IsReady()) << "the browser is made only when first shown";
    std::string address = "x", title = "y";
    EXPECT_FALSE(connector.GetWindowInfo(address, title));
    EXPECT_TRUE(address.empty() && title.empty());
    connector.Activate();
    EXPECT_FALSE(connector.IsReady());
    EXPECT_FALSE(connector.HasBrowser());
    connector.RetitleWindow(true);
    EXPECT_FALSE(connector.GetWindowInfo(address, title));
}

}  // namespace
