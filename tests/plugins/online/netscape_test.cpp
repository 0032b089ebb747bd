// The online services' gate to the browser and to files, the connector made on first use
// for the browser mode then in force, and the update settings.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/value_list.h"
#include "plugins/online/browser_connectors.h"
#include "plugins/online/netscape.h"
#include "toolbox/hook_list.h"
#include "plugins/online/plugins_online_services.h"

namespace {

class RecordingConnector : public TInternetConnector {
public:
    bool OpenURL(const char* url) override {
        opened.emplace_back(url);
        return true;
    }
    void NoteURL(const std::string& text) override { noted.push_back(text); }
    std::vector<std::string> opened, noted;
};

struct RestoreOnline {
    TUpdateSettings settings = UNetscape::Settings();
    TScopedField<TPluginsOnlineServices, TConnectorMaker> maker{PluginsOnlineServices, InstallPluginsOnlineServices,
                                                                 &TPluginsOnlineServices::connectorMaker, nullptr};
    ~RestoreOnline() {
        UNetscape::SetConnector(nullptr);
        UNetscape::ForgetConnector();
        UNetscape::Settings() = settings;
    }
};

TEST(OnlineServices, OnlyOpenableAddressesReachTheBrowserEscaped) {
    RestoreOnline restore;
    RecordingConnector connector;
    UNetscape::SetConnector(&connector);
    EXPECT_TRUE(UNetscape::OpenURL(std::string(" https://x.example/a b#c%20 ")));
    EXPECT_TRUE(UNetscape::OpenURLCString("mailto:a@x.example"));
    for (const char* refused : {"file:///C:/x.exe", "cmd.exe /c del x", "telnet://x", "https://x/\"q"})
        EXPECT_FALSE(UNetscape::OpenURL(std::string(refused))) << refused;
    EXPECT_FALSE(UNetscape::OpenURLCString(nullptr));
    ASSERT_EQ(connector.opened.size(), 2u);
    EXPECT_EQ(connector.opened[0], "https://x.example/a%20b%23c%20");
}

TEST(OnlineServices, TheConnectorIsMadeOnFirstUseForTheStoredBrowserMode) {
    RestoreOnline restore;
    static std::vector<int32_t> modes;
    modes.clear();
    restore.maker.Set([](int32_t mode) -> TInternetConnector* {
        modes.push_back(mode);
        return mode == 2 ? nullptr : new RecordingConnector;
    });
    TValueList prefs(nullptr);
    prefs.SetLong(10108, 46, 3, false);
    UNetscape::ReadUpdatePreferences(&prefs);
    EXPECT_TRUE(modes.empty());   // nothing made before it is needed
    TInternetConnector* connector = UNetscape::GetConnector();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(UNetscape::GetConnector(), connector);
    EXPECT_EQ(modes, std::vector<int32_t>{3});
    UNetscape::Settings().browserMode = 2;
    UNetscape::ForgetConnector();
    EXPECT_EQ(UNetscape::GetConnector(), nullptr);
    EXPECT_FALSE(UNetscape::OpenURL(std::string("https://x.example/")));
}

// A connector made by a maker that left the record (the online services ended) is not
// used again: the next maker makes its own, and without one there is none.
TEST(OnlineServices, AMakerLeavingTheRecordTakesItsConnectorAlong) {
    RestoreOnline restore;
    static int firstMade = 0, secondMade = 0;
    firstMade = secondMade = 0;
    restore.maker.Set([](int32_t) -> TInternetConnector* { return ++firstMade, new RecordingConnector; });
    ASSERT_NE(UNetscape::GetConnector(), nullptr);
    restore.maker.Set(nullptr);
    EXPECT_EQ(UNetscape::GetConnector(), nullptr);
    restore.maker.Set([](int32_t) -> TInternetConnector* { return ++secondMade, new RecordingConnector; });
    EXPECT_NE(UNetscape::GetConnector(), nullptr);
    EXPECT_EQ(UNetscape::GetConnector(), UNetscape::GetConnector());
    EXPECT_EQ(firstMade, 1);
    EXPECT_EQ(secondMade, 1);
}

TEST(OnlineServices, ATextThatLooksLikeAnAddressIsNotedByTheConnector) {
    RestoreOnline restore;
    RecordingConnector connector;
    UNetscape::SetConnector(&connector);
    EXPECT_TRUE(UNetscape::LooksLikeURL("www.example.org/x"));
    EXPECT_FALSE(UNetscape::LooksLikeURL("Sirius"));
    EXPECT_EQ(connector.noted, std::vector<std::string>{"www.example.org/x"});
}

TEST(OnlineServices, OnlyTheProgramsNamedFilesAreHandedToTheSystem) {
    UNetscape::SetOpenableFileNames("Guide.pdf", "Book.pdf");
    // Neither a file of another name nor a missing one reaches the shell.
    EXPECT_FALSE(UNetscape::OpenFile("C:\\Windows\\system32\\calc.exe"));
    EXPECT_FALSE(UNetscape::OpenFile("/nonexistent/folder/guide.pdf"));
    EXPECT_FALSE(UNetscape::OpenFile(""));
    UNetscape::SetOpenableFileNames("", "");
}

TEST(UpdateSettings, AnAutomaticCheckIsDueStrictlyAfterTheInterval) {
    RestoreOnline restore;
    UNetscape::SetDefaults();
    TUpdateSettings& settings = UNetscape::Settings();
    EXPECT_FALSE(settings.checkAutomatically);   // no update service exists yet
    EXPECT_EQ(settings.checkInterval, 14);
    settings.checkAutomatically = true;
    settings.lastCheck = 2460000.5;
    EXPECT_FALSE(UNetscape::HasTimedOut(2460014.5));
    EXPECT_TRUE(UNetscape::HasTimedOut(2460014.5 + 1.0 / 86400));
    settings.checkAutomatically = false;
    EXPECT_FALSE(UNetscape::HasTimedOut(2470000.0));
}

TEST(UpdateSettings, TheyRoundTripThroughThePreferencesButTheBrowserModeIsNotWritten) {
    RestoreOnline restore;
    TUpdateSettings& settings = UNetscape::Settings();
    settings = TUpdateSettings{};
    settings.lastCheck = 2460123.25;
    settings.checkAutomatically = true;
    settings.askBeforeChecking = false;
    settings.useAlternateList = true;
    settings.checkInterval = 30;
    settings.browserMode = 3;
    TValueList prefs(nullptr);
    UNetscape::WriteUpdatePreferences(&prefs);
    int32_t mode = 0;
    EXPECT_FALSE(prefs.GetLong(10108, 46, mode));
    settings = TUpdateSettings{};
    UNetscape::ReadUpdatePreferences(&prefs);
    EXPECT_DOUBLE_EQ(settings.lastCheck, 2460123.25);
    EXPECT_TRUE(settings.checkAutomatically);
    EXPECT_FALSE(settings.askBeforeChecking);
    EXPECT_TRUE(settings.useAlternateList);
    EXPECT_EQ(settings.checkInterval, 30);
    // A list without the last check clears it: a check is due at once.
    TValueList empty(nullptr);
    UNetscape::ReadUpdatePreferences(&empty);
    EXPECT_EQ(settings.lastCheck, 0.0);
    EXPECT_TRUE(UNetscape::HasTimedOut(2460000.0));
}

}  // namespace

namespace {

TEST(BrowserWindowInfo, TheAnswerSplitsIntoBareAddressAndTitle) {
    std::string address = "x", title = "y";
    EXPECT_TRUE(SplitWindowInfo("\"https://x.example/a\",\"Sky \"Page\"", address, title));
    EXPECT_EQ(address, "https://x.example/a");
    EXPECT_EQ(title, "Sky ");
    // A comma at position 3 (counted from 0) or earlier answers false with both empty.
    EXPECT_FALSE(SplitWindowInfo("\"ab,\"t\"", address, title));
    EXPECT_TRUE(address.empty());
    EXPECT_TRUE(title.empty());
    EXPECT_FALSE(SplitWindowInfo("no comma at all", address, title));
}

}  // namespace
