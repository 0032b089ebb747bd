// What reaches the user's browser: the shell hands addresses to the prefix's browser
// launcher, which here names a recording script; and the DDE connector's items, read by a
// small DDE browser of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <ddeml.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "plugins/online/browser_connectors.h"
#include "plugins/online/netscape.h"
#include "plugins/online/plugins_online_services.h"
#include "tests/plugins/online/win32/loopback_support.h"
#include "toolbox/hook_list.h"

namespace {

std::string UnixPath(const std::string& windowsPath) {
    using ToUnix = char* (*)(const wchar_t*);
    const FARPROC entry = GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name");
    const auto convert = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(entry));
    if (convert == nullptr) return {};
    const std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* unix = convert(wide.c_str());
    if (unix == nullptr) return {};
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

std::string ProgramFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\'));
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(loopback::ReadFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Points the prefix's browser launcher at the recording script for the test's duration.
class BrowserControl : public testing::Test {
protected:
    void SetUp() override {
        const std::string script = UnixPath(ProgramFolder() + "\\recording_browser.sh");
        if (script.empty() || !loopback::Exists(ProgramFolder() + "\\recording_browser.sh"))
            GTEST_SKIP() << "needs wine's browser launcher and the recording script";
        // The script writes beside itself.
        record = ProgramFolder() + "\\recording-browser.txt";
        DeleteFileA(record.c_str());
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineBrowser", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        char old[1024];
        DWORD size = sizeof old, type = 0;
        hadBrowsers = RegQueryValueExA(key, "Browsers", nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        if (hadBrowsers) oldBrowsers.assign(old, size > 0 ? size - 1 : 0);
        RegSetValueExA(key, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(script.c_str()), DWORD(script.size() + 1));
        UNetscape::SetConnector(nullptr);
        maker.Set(MakeBrowserConnector);
    }
    void TearDown() override {
        if (key == nullptr) return;
        if (hadBrowsers)
            RegSetValueExA(key, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(oldBrowsers.c_str()),
                           DWORD(oldBrowsers.size() + 1));
        else
            RegDeleteValueA(key, "Browsers");
        RegCloseKey(key);
        maker.Set(nullptr);
        UNetscape::ForgetConnector();
        DeleteFileA(record.c_str());
    }
    TScopedField<TPluginsOnlineServices, TConnectorMaker> maker{PluginsOnlineServices, InstallPluginsOnlineServices,
                                                                 &TPluginsOnlineServices::connectorMaker, nullptr};
    HKEY key = nullptr;
    bool hadBrowsers = false;
    std::string oldBrowsers, record;
};

TEST_F(BrowserControl, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    const char* refused[] = {
        "file:///etc/passwd",
        "file://C:/windows/notepad.exe",
        "telnet://127.0.0.1:23",
        "notepad.exe",
        "C:\\windows\\system32\\cmd.exe",
        "cmd.exe /c echo",
        "http:///etc/passwd",
        "javascript:alert(1)",
        "\"http://127.0.0.1/a\" other.exe",
        "http://127.0.0.1/a\nfile:///etc/passwd",
    };
    for (const char* text : refused) EXPECT_FALSE(UNetscape::OpenURLCString(text)) << text;
    for (const char* text : refused) EXPECT_FALSE(UNetscape::OpenURLText(LStr255(text))) << text;
    EXPECT_FALSE(UNetscape::OpenFile("C:\\windows\\notepad.exe"));
    EXPECT_FALSE(UNetscape::OpenFile("C:\\windows\\system32\\winver.exe"));
    // The accepted ones come last: once they arrive, any refused one would have too.
    EXPECT_TRUE(UNetscape::OpenURL(std::string("  http://127.0.0.1:9/page?x=1 ")));
    EXPECT_TRUE(UNetscape::OpenURLCString("https://127.0.0.1:9/secure"));
    ASSERT_TRUE(loopback::PumpUntil([&] { return Lines(record).size() >= 2; }, 30000)) << "the browser was not started";
    Sleep(1500);
    const std::vector<std::string> seen = Lines(record);
    ASSERT_EQ(seen.size(), 2u);
    for (const std::string& address : seen) {
        EXPECT_TRUE(address == "http://127.0.0.1:9/page?x=1" || address == "https://127.0.0.1:9/secure") << address;
        EXPECT_EQ(address.find("file:"), std::string::npos);
        EXPECT_EQ(address.find("telnet:"), std::string::npos);
        EXPECT_EQ(address.find(".exe"), std::string::npos);
    }
}

// A browser reached over DDE: it answers the "WWW_" topics of one service name and keeps
// the items it was asked for, on a thread of its own.
class TDdeBrowser {
public:
    explicit TDdeBrowser(const char* service) : mServiceName(service) {
        mThread = std::thread([this] { Run(); });
        while (!mStarted) Sleep(5);
    }
    ~TDdeBrowser() {
        PostThreadMessageA(mThreadId, WM_QUIT, 0, 0);
        mThread.join();
    }
    std::vector<std::pair<std::string, std::string>> Requests() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests;
    }

private:
    static HDDEDATA CALLBACK Callback(UINT type, UINT, HCONV, HSZ topic, HSZ item, HDDEDATA, ULONG_PTR, ULONG_PTR) {
        TDdeBrowser* self = sBrowser;
        switch (type) {
        case XTYP_CONNECT: return reinterpret_cast<HDDEDATA>(TRUE);
        case XTYP_REQUEST: {
            char topicText[256] = {0}, itemText[1024] = {0};
            DdeQueryStringA(self->mInstance, topic, topicText, sizeof topicText, CP_WINANSI);
            DdeQueryStringA(self->mInstance, item, itemText, sizeof itemText, CP_WINANSI);
            {
                std::lock_guard<std::mutex> lock(self->mMutex);
                self->mRequests.emplace_back(topicText, itemText);
            }
            const std::string answer = std::string(topicText) == "WWW_GetWindowInfo"
                                           ? "\"http://127.0.0.1/shown\",\"The shown page\""
                                           : "0x1";
            return DdeCreateDataHandle(self->mInstance, reinterpret_cast<BYTE*>(const_cast<char*>(answer.c_str())),
                                       DWORD(answer.size() + 1), 0, item, CF_TEXT, 0);
        }
        default: return nullptr;
        }
    }
    void Run() {
        mThreadId = GetCurrentThreadId();
        sBrowser = this;
        DdeInitializeA(&mInstance, Callback, APPCLASS_STANDARD | CBF_SKIP_ALLNOTIFICATIONS, 0);
        HSZ service = DdeCreateStringHandleA(mInstance, mServiceName, CP_WINANSI);
        DdeNameService(mInstance, service, nullptr, DNS_REGISTER);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        mStarted = true;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
        DdeNameService(mInstance, service, nullptr, DNS_UNREGISTER);
        DdeFreeStringHandle(mInstance, service);
        DdeUninitialize(mInstance);
    }

    static inline TDdeBrowser* sBrowser = nullptr;
    const char* mServiceName;
    DWORD mInstance = 0;
    DWORD mThreadId = 0;
    std::atomic<bool> mStarted{false};
    std::thread mThread;
    std::mutex mMutex;
    std::vector<std::pair<std::string, std::string>> mRequests;
};

TEST(BrowserControlDde, TheConnectorAsksForTheAddressWithItsQuotesEscapedAndReadsTheFrontWindow) {
    TDdeBrowser browser("CaelixTestBrowser");
    // The first service name answers nothing; the second is the browser's.
    TDdeMLInternetConnector connector("CaelixNoBrowser", "CaelixTestBrowser");
    ASSERT_TRUE(connector.IsReady());
    EXPECT_TRUE(connector.OpenURL("http://127.0.0.1/a\"b"));
    EXPECT_FALSE(connector.OpenURL(("http://127.0.0.1/" + std::string(220, 'x')).c_str())) << "235 characters";
    std::string address, title;
    EXPECT_TRUE(connector.GetWindowInfo(address, title));
    EXPECT_EQ(address, "http://127.0.0.1/shown");
    EXPECT_EQ(title, "The shown page");
    ASSERT_TRUE(loopback::PumpUntil([&] { return browser.Requests().size() >= 3; }, 10000));
    const auto requests = browser.Requests();
    bool opened = false, activated = false;
    for (const auto& [topic, item] : requests) {
        if (topic == "WWW_OpenURL") {
            EXPECT_EQ(item, "\"http://127.0.0.1/a%22b\",,0x0,0,,,");
            opened = true;
        }
        if (topic == "WWW_Activate") {
            EXPECT_EQ(item, "0xffffffff,0");
            activated = true;
        }
        EXPECT_EQ(item.find(std::string(220, 'x')), std::string::npos) << "the long address was sent";
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(activated);
}

}  // namespace
