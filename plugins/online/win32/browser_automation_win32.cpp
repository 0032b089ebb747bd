#include "plugins/online/win32/browser_automation_win32.h"

#include <exdispid.h>

#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"

namespace {

constexpr UINT kSinkCapacity = 16;
constexpr DWORD kRetitlePause = 2000;   // ms
constexpr UINT kCaptionEntry = 3;       // of the program file's string table
constexpr int16_t kStartPageItem = 6;

// DWebBrowserEvents, the browser's first event interface.
const IID kBrowserEvents = {0xEAB22AC2, 0x30C1, 0x11CF, {0xA7, 0xEB, 0x00, 0x00, 0xC0, 0x5B, 0xAE, 0x0B}};
const IID kWebBrowserApp = {0x0002DF05, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

}  // namespace

void BSTRToLStr255(BSTR text, std::string& out) {
    out.clear();
    if (text == nullptr) return;
    const int count = int(SysStringByteLen(text) / 2);
    if (count <= 0) return;
    const int used = count < 255 ? count : 255;
    char buffer[1024];
    const int size = WideCharToMultiByte(CP_ACP, 0, text, used, buffer, int(sizeof buffer), nullptr, nullptr);
    if (size > 0) out.assign(buffer, size_t(size < 255 ? size : 255));
}

HRESULT OnBrowserQuit(int32_t, VARIANTARG*, UINT) {
    // The connector is on the stack of this event: it is replaced on its next use.
    UNetscape::RenewConnectorOnNextUse();
    return 0;
}

HRESULT OnBrowserTitleChange(int32_t, VARIANTARG*, UINT) {
    UNetscape::StConnectorUse use;
    if (TInternetConnector* connector = UNetscape::GetConnector()) connector->RetitleWindow(true);
    return 0;
}

TOLEInternetConnector::TOLEInternetConnector(const wchar_t* progId) : mProgId(progId != nullptr ? progId : L"") {
    mReady = true;
}

TOLEInternetConnector::~TOLEInternetConnector() {
    Disconnect();
    if (mSink != nullptr) mSink->Release();
}

bool TOLEInternetConnector::MakeBrowser() {
    if (mTriedBrowser) return mBrowser != nullptr;
    mTriedBrowser = true;
    CLSID id;
    if (FAILED(CLSIDFromProgID(mProgId.c_str(), &id)) ||
        FAILED(CoCreateInstance(id, nullptr, CLSCTX_LOCAL_SERVER, kWebBrowserApp, reinterpret_cast<void**>(&mBrowser))) ||
        mBrowser == nullptr) {
        mBrowser = nullptr;
        mReady = false;
        return false;
    }
    mSink = new (std::nothrow) CEvtSink(kSinkCapacity);
    if (mSink == nullptr) {
        mReady = false;
        return true;
    }
    mSink->AddRef();
    mSink->Init(kBrowserEvents, mBrowser);
    mSink->SetHandler("Quit", OnBrowserQuit, 0);
    mSink->SetHandler("TitleChange", OnBrowserTitleChange, 0);
    mSink->Advise();
    return true;
}

bool TOLEInternetConnector::OpenURL(const char* url) { return ShellOpen(url); }

bool TOLEInternetConnector::GetWindowInfo(std::string& address, std::string& title) {
    address.clear();
    title.clear();
    // A browser not yet made shows no page.
    if (!mReady || mBrowser == nullptr) return false;
    BSTR location = nullptr, name = nullptr;
    const bool ok = SUCCEEDED(mBrowser->get_LocationURL(&location)) && SUCCEEDED(mBrowser->get_LocationName(&name));
    if (ok) {
        BSTRToLStr255(location, address);
        BSTRToLStr255(name, title);
    }
    SysFreeString(location);
    SysFreeString(name);
    if (!ok) {
        address.clear();
        title.clear();
        return false;
    }
    return address.size() >= 2 && title.size() >= 2;
}

void TOLEInternetConnector::RetitleWindow(bool force) {
    if (!mReady || mBrowser == nullptr) return;
    const DWORD now = GetTickCount();
    if (!force && now - mLastRetitle <= kRetitlePause) return;
    VARIANT_BOOL visible = VARIANT_FALSE;
    SHANDLE_PTR window = 0;
    if (SUCCEEDED(mBrowser->get_Visible(&visible)) && visible != VARIANT_FALSE &&
        SUCCEEDED(mBrowser->get_HWND(&window)) && window != 0) {
        char caption[256] = {0};
        if (LoadStringA(GetModuleHandleA(nullptr), kCaptionEntry, caption, int(sizeof caption)) > 0)
            SetWindowTextA(reinterpret_cast<HWND>(window), caption);
    }
    mLastRetitle = now;
}

void TOLEInternetConnector::Activate() {
    if (!mReady || !MakeBrowser() || !mReady) return;
    VARIANT_BOOL visible = VARIANT_FALSE;
    mBrowser->get_Visible(&visible);
    mBrowser->put_Visible(VARIANT_TRUE);
    SHANDLE_PTR window = 0;
    if (SUCCEEDED(mBrowser->get_HWND(&window)) && window != 0) ShowWindow(reinterpret_cast<HWND>(window), SW_RESTORE);
    if (visible == VARIANT_FALSE) {
        const std::string start = ToStdString(LStr255(kProgramAddressesListID, kStartPageItem));
        if (IsOpenableURL(start)) OpenURL(start.c_str());
    }
    RetitleWindow(true);
}

void TOLEInternetConnector::Disconnect() {
    if (mSink != nullptr) mSink->Unadvise();
    if (mBrowser != nullptr) {
        mBrowser->put_Visible(VARIANT_FALSE);
        mBrowser->Release();
        mBrowser = nullptr;
    }
    mReady = false;
}
