// The links plug-in over files of its own: a damaged link file is moved aside with one
// alert and the run goes on, the user's links go back at quit, and the find panel's search
// record and the link-mark hook see the stored links.
#include "plugins/builtin_links/links_plugin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/values/value_list.h"
#include "framework/windows/alert.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/sdk/caelix_plugin.h"

namespace {

namespace fs = std::filesystem;

int gAlerts = 0;
uint32_t CountAlert(const AlertRequest&) {
    ++gAlerts;
    return kAlertAnswerOK;
}

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LinksPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = fs::temp_directory_path() / ("caelix_links_plugin_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mDir);
        fs::create_directories(mDir / "Links");
        gAlerts = 0;
        SetAlertAnswerer(CountAlert);
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }
    std::unique_ptr<TSorvelPlugin> Make() {
        return std::make_unique<TSorvelPlugin>(nullptr, (mDir / "Links.dat").string(), (mDir / "Links").string(),
                                               (mDir / "Links backup.dat").string());
    }
    fs::path mDir;
};

TEST_F(LinksPlugin, ABadLinkFileIsMovedAsideOnceAndTheLinksOfTheRunAreKept) {
    { std::ofstream(mDir / "Links.dat", std::ios::binary) << "not a link file"; }
    {
        auto plugin = Make();
        EXPECT_EQ(gAlerts, 1);
        ASSERT_NE(plugin->GetStore(), nullptr);
        TURLEnclosure link(0x1234, true);
        link.SetObjectName(LStr255("Vega"));
        link.SetTitle(LStr255("Vega disc"));
        link.SetText("https://example.org/vega", 24);
        plugin->GetStore()->AddLink(link);

        // The find panel's record: text, found flag, the object's name.
        std::vector<unsigned char> record(520, 0xEE);
        const LStr255 text("DISC");
        std::memcpy(record.data(), text.PStringPtr(), size_t(text.Length()) + 1);
        plugin->DoOperation(20, nullptr);
        plugin->DoOperation(19, record.data());
        EXPECT_EQ(record[256], 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[258]), record[257]), "Vega");
        EXPECT_EQ(record[514], 0);
        EXPECT_EQ(record[513], 0xEE);   // not touched

        PluginHookRegistration hooks{};
        plugin->DoOperation(kSelRegisterHooks, &hooks);
        ASSERT_NE(hooks.hook, nullptr);
        PluginHookRecord drawn{};
        drawn.layerValue24 = 0x1234;
        hooks.hook(&drawn);
        EXPECT_NE(drawn.previouslyHandled, 0);
        PluginHookRecord other{};
        other.layerValue24 = 0x9999;
        hooks.hook(&other);
        EXPECT_EQ(other.previouslyHandled, 0);
    }
    EXPECT_EQ(ReadFile(mDir / "Links.dat.bad"), (std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'l', 'i', 'n', 'k', ' ', 'f', 'i', 'l', 'e'}));
    auto again = Make();
    EXPECT_EQ(gAlerts, 1);   // said once: the new file reads
    EXPECT_TRUE(again->GetStore()->HasLinks(0x1234));
}

TEST_F(LinksPlugin, AfterTwoRunsTheFileAndItsBackupAreEqual) {
    Make().reset();
    Make().reset();
    EXPECT_EQ(gAlerts, 0);
    EXPECT_EQ(ReadFile(mDir / "Links.dat"), ReadFile(mDir / "Links backup.dat"));
    EXPECT_EQ(ReadFile(mDir / "Links.dat").size(), 12u);
}

// The plug-ins' colour of the preferences is kept from one run to the next: read before the
// manager exists, handed to it when the manager opens the plug-in, and written from it.
TEST_F(LinksPlugin, ThePluginsColourOutlivesTheRun) {
    ASSERT_EQ(UPlugins::Get(), nullptr);
    const TRGBColor green(0, 0xC000, 0x2000);
    TValueList saved(nullptr);
    saved.SetRGBColor(10108, 23, green, false);
    auto plugin = std::make_unique<TSorvelPlugin>(&saved, (mDir / "Links.dat").string(), (mDir / "Links").string(),
                                                  (mDir / "Links backup.dat").string());
    UPlugins manager;
    EXPECT_EQ(manager.GetIndicatorColour().Red(), 65535);   // the manager's own red until it opens the links
    PluginInfoRecord info{};
    plugin->DoOperation(kSelOpen, &info);
    EXPECT_EQ(manager.GetIndicatorColour().Green(), 0xC000);
    const TRGBColor blue(0, 0, 0xFFFF);
    manager.SetIndicatorColour(blue);
    TValueList written(nullptr);
    plugin->SaveSettings(written);
    TRGBColor read;
    ASSERT_TRUE(written.GetRGBColor(10108, 23, read));
    EXPECT_EQ(read.Blue(), 0xFFFF);
    EXPECT_EQ(read.Red(), 0);
}

}  // namespace
