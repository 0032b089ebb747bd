// The links plug-in's commands in the running program: selecting one star makes its links
// the commands 12101 on and its online page command 8006; a second selected object takes
// them away; 8007 writes the page of links to the chosen file or says why it could not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "plugins/builtin_links/links_plugin.h"
#include "plugins/online/netscape.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Stands in for the browser: it keeps the address and reports success. Being ready from the start
// is what lets the browser command show as enabled.
class RecordingConnector : public TInternetConnector {
public:
    RecordingConnector() { mReady = true; }
    bool OpenURL(const char* url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class LinksCommands : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        // The files are in place before Start, so the program finds them as it starts. This form
        // of copy_file throws if a source is missing or a target exists.
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
        Start();
        ASSERT_FALSE(Docs().empty());
        situation = Docs()[0]->GetSituation();
        links = TSorvelPlugin::Get();
        ASSERT_NE(links, nullptr);
        ASSERT_NE(links->GetStore(), nullptr);
        // The cast gives null if the handler is missing or of another type. A failed assertion
        // here skips the test's body, but TearDown still runs.
        stars = dynamic_cast<TStarLH*>(GetHandlerList()->FindHandler(9000));
        ASSERT_NE(stars, nullptr);
        UNetscape::SetConnector(&connector);
    }
    void TearDown() override {
        // The connector is a member of this fixture, so the pointer to it is withdrawn before the
        // program shuts down and the fixture is destroyed.
        UNetscape::SetConnector(nullptr);
        ProgramRun::TearDown();
    }
    // The key must be the star's own lookup key, as links are matched to the selected object by
    // it.
    void AddLink(uint32_t key, const char* title, const std::string& address) {
        TURLEnclosure link(key, true);
        link.SetObjectName(LStr255("Sirius"));
        link.SetLayerKind(9000);   // the star layer
        link.SetTitle(LStr255(title));
        link.SetText(address.data(), int32_t(address.size()));
        links->GetStore()->AddLink(link);
    }
    // The answer starts as false, so a command the plug-in leaves alone counts as disabled.
    bool Enabled(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        links->GetCommandStatus(command, enabled, usesMark, mark, name.PStringPtr());
        return enabled;
    }
    // Goes through the application, not straight to the plug-in, so the routing of the command is
    // tested too.
    bool Command(int32_t command) { return application->HandleCommand(command, nullptr); }

    TSituation* situation = nullptr;
    TSorvelPlugin* links = nullptr;
    TStarLH* stars = nullptr;
    RecordingConnector connector;
};

TEST_F(LinksCommands, OneSelectedStarOffersItsLinksAndItsOnlinePage) {
    std::unique_ptr<TSelection> sirius = stars->FindStarByName(LStr255("Sirius"));
    ASSERT_NE(sirius, nullptr);
    const uint32_t key = sirius->GetLookupKey(situation);
    AddLink(key, "Sirius one", "https://example.org/sirius/1");
    AddLink(key, "Sirius two", "https://example.org/sirius/2");
    EXPECT_FALSE(links->HasSelectedObject());
    EXPECT_FALSE(Enabled(cmd_OnlineInfo));

    situation->SetSelection(sirius.get());
    ASSERT_TRUE(links->HasSelectedObject());
    ASSERT_NE(links->GetSelectedLinks(), nullptr);
    EXPECT_EQ(links->GetSelectedLinks()->GetCount(), 2);
    EXPECT_TRUE(Enabled(cmd_OnlineInfo));
    EXPECT_TRUE(Enabled(12101));
    EXPECT_TRUE(Enabled(cmd_ActivateBrowser));   // the connector is ready

    // Numbers count from 12101 for the first link, so 12102 is the second and opens the address
    // ending in 2. 12105 would be the fifth of two.
    EXPECT_TRUE(Command(12102));
    EXPECT_TRUE(Command(12105));   // past the list: handled, nothing opened
    ASSERT_EQ(connector.opened.size(), 1u);
    EXPECT_EQ(connector.opened[0], "https://example.org/sirius/2");

    EXPECT_TRUE(Command(cmd_OnlineInfo));
    ASSERT_EQ(connector.opened.size(), 2u);
    // The key is written as a signed number, so one with its top bit set appears negative:
    // 0xFFFFFFFF would be -1.
    EXPECT_NE(connector.opened[1].find(std::to_string(int32_t(key))), std::string::npos) << connector.opened[1];
    EXPECT_NE(connector.opened[1].find("Sirius"), std::string::npos) << connector.opened[1];

    // A second object: no single selected object, no links.
    std::unique_ptr<TSelection> vega = stars->FindStarByName(LStr255("Vega"));
    ASSERT_NE(vega, nullptr);
    situation->AddToSelection(vega.get(), false, true);
    EXPECT_FALSE(links->HasSelectedObject());
    EXPECT_EQ(links->GetSelectedLinks(), nullptr);
    EXPECT_FALSE(Enabled(cmd_OnlineInfo));
    // With no links to choose from the command still counts as handled, but the number of opened
    // addresses stays at two.
    EXPECT_TRUE(Command(12101));
    EXPECT_EQ(connector.opened.size(), 2u);
    // Exporting does not depend on a single selected object. 12000 lies outside the plug-in's
    // commands, and false tells the caller so.
    EXPECT_TRUE(Enabled(cmd_ExportBookmarks));
    EXPECT_FALSE(links->HandleCommand(12000, nullptr));
}

TEST_F(LinksCommands, ThePageOfLinksGoesToTheChosenFileOrAnAlertSaysItCouldNot) {
    std::unique_ptr<TSelection> sirius = stars->FindStarByName(LStr255("Sirius"));
    ASSERT_NE(sirius, nullptr);
    // The title holds markup characters, so the page must show them escaped.
    AddLink(sirius->GetLookupKey(situation), "Sirius <b>", "https://example.org/sirius");
    const std::string page = mDocs + "links.html";
    // The path is queued before the command runs, because the test's file chooser answers from
    // this list.
    gSeams.chosenPaths.push_back(page);
    EXPECT_TRUE(Command(cmd_ExportBookmarks));
    EXPECT_EQ(gSeams.chooserRequests, std::vector<std::string>{"save"});
    std::ifstream in(page, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Sirius &lt;b&gt;"), std::string::npos);
    EXPECT_TRUE(gSeams.alerts.empty());

    gSeams.chosenPaths.push_back(mDocs + "no such folder/links.html");
    EXPECT_TRUE(Command(cmd_ExportBookmarks));
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], "The page of links could not be written.");
    // The failed write must not have created the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(mDocs + "no such folder"));
}

}  // namespace
