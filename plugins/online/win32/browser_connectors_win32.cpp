#include "plugins/online/browser_connectors.h"

#include <windows.h>

#include <ddeml.h>

#include "plugins/online/netscape.h"
#include "plugins/online/win32/browser_automation_win32.h"

namespace {

HDDEDATA CALLBACK IgnoreTransactions(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

}  // namespace

TDdeMLInternetConnector::TDdeMLInternetConnector(const char* firstService, const char* secondService) {
    mReady = DdeInitializeA(&mInstance, IgnoreTransactions, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0) ==
             DMLERR_NO_ERROR;
    if (!mReady) return;
    mServices[0] = DdeCreateStringHandleA(mInstance, firstService, CP_WINANSI);
    mServices[1] = DdeCreateStringHandleA(mInstance, secondService, CP_WINANSI);
}

TDdeMLInternetConnector::~TDdeMLInternetConnector() {
    if (mReady) DdeUninitialize(mInstance);
}

void* TDdeMLInternetConnector::Connect(const char* topic) {
    if (!mReady) return nullptr;
    HSZ name = DdeCreateStringHandleA(mInstance, topic, CP_WINANSI);
    HCONV conversation = nullptr;
    for (void* service : mServices)
        if (conversation == nullptr && service != nullptr)
            conversation = DdeConnect(mInstance, static_cast<HSZ>(service), name, nullptr);
    DdeFreeStringHandle(mInstance, name);
    return conversation;
}

bool TDdeMLInternetConnector::OpenURL(const char* url) {
    if (!mReady || url == nullptr) return false;
    const std::string address = url;
    if (address.size() >= 235) return false;
    HCONV conversation = static_cast<HCONV>(Connect("WWW_OpenURL"));
    // The shell's own answer: a browser that is not running is started by it.
    if (conversation == nullptr) return ShellOpen(url);
    // A quote would end the address inside the item early.
    std::string quoted;
    for (const char c : address) quoted += c == '"' ? std::string("%22") : std::string(1, c);
    const std::string item = "\"" + quoted + "\",,0x0,0,,,";
    HSZ itemName = DdeCreateStringHandleA(mInstance, item.c_str(), CP_WINANSI);
    DWORD result = 0;
    HDDEDATA answer = DdeClientTransaction(nullptr, 0, conversation, itemName, CF_TEXT, XTYP_REQUEST, TIMEOUT_ASYNC, &result);
    DdeFreeStringHandle(mInstance, itemName);
    if (answer != nullptr && answer != reinterpret_cast<HDDEDATA>(TRUE)) DdeFreeDataHandle(answer);
    Activate();
    return true;
}

void TDdeMLInternetConnector::Activate() {
    if (!mReady) return;
    HCONV conversation = static_cast<HCONV>(Connect("WWW_Activate"));
    if (conversation == nullptr) return;
    HSZ item = DdeCreateStringHandleA(mInstance, "0xffffffff,0", CP_WINANSI);
    DWORD result = 0;
    HDDEDATA answer = DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_REQUEST, TIMEOUT_ASYNC, &result);
    DdeFreeStringHandle(mInstance, item);
    if (answer != nullptr && answer != reinterpret_cast<HDDEDATA>(TRUE)) DdeFreeDataHandle(answer);
    DdeDisconnect(conversation);
}

bool TDdeMLInternetConnector::GetWindowInfo(std::string& address, std::string& title) {
    if (!mReady) return false;
    HCONV conversation = static_cast<HCONV>(Connect("WWW_GetWindowInfo"));
    if (conversation == nullptr) return false;
    HSZ item = DdeCreateStringHandleA(mInstance, "0xffffffff", CP_WINANSI);
    DWORD result = 0;
    HDDEDATA answer = DdeClientTransaction(nullptr, 0, conversation, item, CF_TEXT, XTYP_REQUEST, 1000, &result);
    DdeFreeStringHandle(mInstance, item);
    bool ok = false;
    if (answer != nullptr) {
        DWORD size = 0;
        const char* bytes = reinterpret_cast<const char*>(DdeAccessData(answer, &size));
        if (bytes != nullptr && size >= 1 && size <= 3999) {
            size_t length = 0;
            while (length < size && length < 255 && bytes[length] != 0) ++length;
            ok = SplitWindowInfo(std::string(bytes, length), address, title);
        }
        DdeUnaccessData(answer);
        DdeFreeDataHandle(answer);
    }
    DdeDisconnect(conversation);
    return ok;
}

TInternetConnector* MakeBrowserConnector(int32_t browserMode) {
    switch (browserMode) {
    case 1:
    case 4: return new TOLEInternetConnector(L"InternetExplorer.Application");
    case 3: return new TDdeMLInternetConnector("iexplore", "NETSCAPE");
    default: return nullptr;
    }
}
