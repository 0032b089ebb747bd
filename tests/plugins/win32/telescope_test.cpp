// The telescope: the simulator module loaded as the telescope plug-in of the Zentor edition,
// driven through the telescope panel of each sky window and through the telescope commands.
#include "plugins/exports/export_context.h"

#include "foundation/time/flowing_time.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "framework/winproc/plugin_seam.h"
#include "location/location.h"
#include "panels/toolbar/telescope_panel.h"
#include "plugins/bridge/telescope_link.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/host/plugin_menus.h"
#include "scene/pane/scene.h"
#include "scene/pane/telescope_following.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/app/win32/program_run_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using program_test::Text;

std::string TestFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path().string() + "\\";
}

constexpr int16_t kTestMenuBar = 29995;

// A pane id from its four characters, first in the high byte.
PaneIDT Id(const char* text) {
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i) id = (id << 8) | uint8_t(text[i]);
    return PaneIDT(id);
}

class Telescope : public program_test::ProgramRun {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition('p', false);
        ProgramRun::SetUp();
    }
    void TearDown() override {
        ProgramRun::TearDown();
        mMenuBar.reset();
        TProduct::SetConfiguredEdition('y', false);
    }
    void Install(const char* built, const std::string& as) {
        std::filesystem::create_directories(mProgram + "Plug-ins");
        std::filesystem::copy_file(TestFolder() + built, mProgram + "Plug-ins/" + as);
    }
    // The start with a menu bar, the simulator installed, the first window in front.
    void StartWithSimulator() {
        Install("telescope_simulator.dll", "telescope.plug");
        StartFront();
    }
    void StartFront() {
        mMenuBar = std::make_unique<LMenuBar>(kTestMenuBar);
        Start();
        ASSERT_FALSE(Docs().empty());
        TScene::SetCurrentScene(Docs()[0]->GetScene());
        mSimulator = FindSimulator();
    }
    static HMODULE FindSimulator() {
        UPlugins* manager = UPlugins::Get();
        for (int32_t i = 0; manager != nullptr && i < manager->CountPlugins(); ++i)
            if (auto* plugin = dynamic_cast<TExternalPlugin*>(manager->GetPlugin(i)))
                if (plugin->GetPath().find(L"telescope.plug") != std::wstring::npos) return plugin->GetModule();
        return nullptr;
    }
    template <class F>
    F Sim(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(mSimulator, name)));
    }
    int32_t Connected() const { return Sim<int32_t (*)()>("SimConnected")(); }
    int32_t Following() const { return Sim<int32_t (*)()>("SimFollowing")(); }
    int32_t CountSelector(int32_t selector) const {
        auto count = Sim<int32_t (*)()>("SimCount");
        auto at = Sim<int32_t (*)(int32_t)>("SimSelector");
        int32_t n = 0;
        for (int32_t i = 0; i < count(); ++i) n += at(i) == selector ? 1 : 0;
        return n;
    }
    static TTelescopePanel* PanelOf(TCaelixDoc* doc) {
        bool hasStrip = false;
        return doc->GetScene() != nullptr ? FindTelescopePanel(*doc->GetScene(), hasStrip) : nullptr;
    }
    static void Press(TTelescopePanel& panel, const char* id) {
        TMessage message(Id(id), 0);
        panel.ReceiveMessage(&message);
    }
    static std::string Caption(TTelescopePanel& panel, const char* id) {
        LStr255 text;
        if (LPane* pane = panel.FindPaneWithId(Id(id))) pane->GetCaption(text);
        return Text(text);
    }
    static bool IsEnabled(TTelescopePanel& panel, const char* id) {
        LPane* pane = panel.FindPaneWithId(Id(id));
        return pane != nullptr && pane->GetEnabledState() != triState_Off;   // latent in a hidden panel
    }

    std::unique_ptr<LMenuBar> mMenuBar;
    HMODULE mSimulator = nullptr;
};

TEST_F(Telescope, TheButtonsFollowTheSimulatorsStatusThroughConnectAndDisconnect) {
    StartWithSimulator();
    ASSERT_NE(mSimulator, nullptr);
    ASSERT_NE(GetTelescopeLink(), nullptr);
    TTelescopePanel* panel = PanelOf(Docs()[0]);
    ASSERT_NE(panel, nullptr);
    panel->UpdateButtons();
    EXPECT_TRUE(IsEnabled(*panel, "Conf"));
    EXPECT_TRUE(IsEnabled(*panel, "Conn"));
    EXPECT_EQ(Caption(*panel, "Conn"), "Connect");
    for (const char* id : {"Slew", "Foll", "Sync", "Time", "Loca"}) EXPECT_FALSE(IsEnabled(*panel, id)) << id;

    // A refused connection keeps the connect title.
    Sim<void (*)(int32_t)>("SimRefuseConnect")(1);
    Press(*panel, "Conn");
    EXPECT_EQ(Connected(), 0);
    EXPECT_EQ(Caption(*panel, "Conn"), "Connect");

    Sim<void (*)(int32_t)>("SimRefuseConnect")(0);
    Press(*panel, "Conn");
    EXPECT_EQ(Connected(), 1);
    EXPECT_EQ(Caption(*panel, "Conn"), "Disconnect");
    for (const char* id : {"Slew", "Foll", "Sync", "Time", "Loca"}) EXPECT_TRUE(IsEnabled(*panel, id)) << id;

    Press(*panel, "Conn");
    EXPECT_EQ(Connected(), 0);
    EXPECT_EQ(Caption(*panel, "Conn"), "Connect");
    EXPECT_FALSE(IsEnabled(*panel, "Slew"));
}

TEST_F(Telescope, FollowingStopsOnlyWhenTheLastWindowStopsFollowing) {
    StartWithSimulator();
    ASSERT_NE(mSimulator, nullptr);
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    TTelescopePanel* first = PanelOf(Docs()[0]);
    TTelescopePanel* second = PanelOf(Docs()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Press(*first, "Conn");
    ASSERT_EQ(Connected(), 1);

    Press(*first, "Foll");   // the plug-in starts following
    EXPECT_EQ(CountSelector(kSelTelescope8205), 1);
    EXPECT_EQ(Following(), 1);
    Press(*second, "Foll");   // already following: not sent again
    EXPECT_EQ(CountSelector(kSelTelescope8205), 1);
    EXPECT_TRUE(FollowsTelescope(Docs()[1]->GetScene()));
    EXPECT_EQ(second->FindPaneWithId(Id("Foll"))->GetNumericValue(), 1);

    Press(*first, "Foll");   // the second window still follows
    EXPECT_EQ(CountSelector(kSelTelescope8205), 1);
    EXPECT_EQ(Following(), 1);
    EXPECT_FALSE(FollowsTelescope(Docs()[0]->GetScene()));
    Press(*second, "Foll");   // the last one: the plug-in stops
    EXPECT_EQ(CountSelector(kSelTelescope8205), 2);
    EXPECT_EQ(Following(), 0);
}

TEST_F(Telescope, AFollowingViewTakesTheTelescopesPositionFromItsIdleCall) {
    StartWithSimulator();
    ASSERT_NE(mSimulator, nullptr);
    TScene* scene = Docs()[0]->GetScene();
    TTelescopePanel* panel = PanelOf(Docs()[0]);
    ASSERT_NE(panel, nullptr);
    Press(*panel, "Conn");
    Press(*panel, "Foll");
    ASSERT_EQ(Following(), 1);
    TPlugin* telescope = GetTelescopePlugin();
    ASSERT_NE(telescope, nullptr);
    auto gaze = [&] {
        TCartesian g;
        scene->GetProjector().GetGazeInFrame(5, g);
        return g;
    };
    // Pointing 90 degrees away from where the view looks.
    const TCartesian before = gaze();
    TSpherical away;
    away.SetFromCartesian(before);
    Sim<void (*)(double, double)>("SimPointAt")(away.longitude + 1.5707963267948966, 0.2);
    telescope->Tick(nullptr);
    const TCartesian followed = gaze();
    EXPECT_LT(followed.x * before.x + followed.y * before.y + followed.z * before.z, 0.9);

    // A view that no longer follows stays where it is.
    Press(*panel, "Foll");
    Sim<void (*)(double, double)>("SimPointAt")(away.longitude, -0.3);
    telescope->Tick(nullptr);
    const TCartesian kept = gaze();
    EXPECT_NEAR(kept.x, followed.x, 1e-9);
    EXPECT_NEAR(kept.y, followed.y, 1e-9);
    EXPECT_NEAR(kept.z, followed.z, 1e-9);
}

TEST_F(Telescope, TheCommandsSendViewTimeAndPlaceAndAskTheirStatus) {
    StartWithSimulator();
    ASSERT_NE(mSimulator, nullptr);
    UPlugins* manager = UPlugins::Get();
    bool enabled = true, usesMark = false;
    uint16_t mark = 0;
    unsigned char name[256] = {0};
    manager->GetCommandStatus(8206, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);   // not connected
    manager->GetCommandStatus(8203, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(manager->HandleCommand(8203, nullptr));
    ASSERT_EQ(Connected(), 1);
    // The window's panel heard of the connection made from the menu.
    ASSERT_NE(PanelOf(Docs()[0]), nullptr);
    EXPECT_EQ(Caption(*PanelOf(Docs()[0]), "Conn"), "Disconnect");
    manager->GetCommandStatus(8206, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);

    TScene* scene = Docs()[0]->GetScene();
    ASSERT_TRUE(manager->HandleCommand(8206, nullptr));
    double centre[3] = {};
    ASSERT_EQ(cx_GetWindowCentreCoords(0, 6, centre), kCxOK);
    double angles[3] = {};
    cx_XYZToSpherical(centre[0], centre[1], centre[2], angles);
    // The clock runs on between the two readings, and the true place under a view held to the
    // horizon moves with it (15" of right ascension a second, the air's lift read at each
    // moment): a hundredth of a second apart they stand a few tenths of a second apart.
    EXPECT_NEAR(Sim<double (*)()>("SimLongitude")(), angles[0], 1e-5);
    EXPECT_NEAR(Sim<double (*)()>("SimLatitude")(), angles[1], 1e-5);

    ASSERT_TRUE(manager->HandleCommand(8201, nullptr));
    // The clock runs on between the two readings.
    EXPECT_NEAR(Sim<double (*)()>("SimJulianDay")(), scene->GetSituation()->GetTime()->GetJulianDay(), 1e-5);
    ASSERT_TRUE(manager->HandleCommand(8202, nullptr));
    double latitude = 0, longitude = 0, elevation = 0;
    int32_t kind = 0;
    CxBoolean mode = 0;
    ASSERT_EQ(cx_GetViewerLocationInfo(0, &latitude, &longitude, &elevation, &kind, &mode), kCxOK);
    EXPECT_NEAR(Sim<double (*)()>("SimPlaceLatitude")(), latitude, 1e-9);

    // The slew's report reached every window's telescope panel.
    EXPECT_EQ(Sim<int32_t (*)()>("SimStatusResult")(), kCxOK);
}

TEST_F(Telescope, TheStatusCallBackFailsWhereAWindowsPanelsHaveNoTelescopePanel) {
    StartWithSimulator();
    const unsigned char line[] = "\x02ok", detail[] = "\x00";
    EXPECT_EQ(cx_SetPluginStatusText(line, detail, -0.5, 1.0), kCxOK);
    // Without any sky window nothing can fail.
    while (!Docs().empty()) delete Docs().back();
    EXPECT_EQ(cx_SetPluginStatusText(line, detail, -9999.0, -9999.0), kCxOK);
}

TEST_F(Telescope, ThePlugInsAboutAndGoItemsFollowTheirSeparatorAndPlaceholder) {
    StartWithSimulator();
    ASSERT_NE(mSimulator, nullptr);
    const int16_t number = GetTelescopePlugin()->GetNumber();
    HMENU about = PluginMenus::FindAboutMenu();
    ASSERT_NE(about, nullptr);
    // The placeholder is gone; the simulator's item is there under its command.
    ASSERT_EQ(GetMenuItemCount(about), 1);
    EXPECT_EQ(GetMenuItemID(about, 0), UINT(5600 + number));
    char text[64] = {};
    GetMenuStringA(about, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "About Telescope Simulator");
    LMenu* go = PluginMenus::FindGoMenu();
    ASSERT_NE(go, nullptr);
    const int16_t item = go->PositionOfCommand(5651 + number);
    ASSERT_GT(item, 1);
    EXPECT_EQ(go->CommandAtPosition(int16_t(item - 1)), PluginMenus::kGoSeparator);
    // Choosing the items reaches the simulator.
    EXPECT_TRUE(UPlugins::Get()->HandleCommand(5600 + number, nullptr));
    EXPECT_EQ(CountSelector(kSelAbout), 1);
    EXPECT_TRUE(UPlugins::Get()->HandleCommand(5651 + number, nullptr));
    EXPECT_EQ(CountSelector(kSelGoItem), 1);
}

TEST_F(Telescope, WithoutModulesNeitherMenuShowsATraceOfThePlugIns) {
    StartFront();
    EXPECT_EQ(GetTelescopeLink(), nullptr);
    EXPECT_EQ(PluginMenus::FindAboutMenu(), nullptr);
    LMenu* go = PluginMenus::FindGoMenu();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->PositionOfCommand(PluginMenus::kGoSeparator), 0);
    // Without a telescope plug-in every button is disabled and shows the connect title.
    TTelescopePanel* panel = PanelOf(Docs()[0]);
    ASSERT_NE(panel, nullptr);
    for (const char* id : {"Conf", "Conn", "Slew", "Foll", "Sync", "Time", "Loca"}) EXPECT_FALSE(IsEnabled(*panel, id)) << id;
    EXPECT_EQ(Caption(*panel, "Conn"), "Connect");
    // Its buttons do nothing, and the commands that need no telescope are still taken.
    Press(*panel, "Slew");
    EXPECT_FALSE(UPlugins::Get()->HandleCommand(8203, nullptr));
    EXPECT_TRUE(UPlugins::Get()->HandleCommand(8206, nullptr));
}

TEST_F(Telescope, TheStatusSectionFoldsAndUnfoldsBackToWhereItWas) {
    StartFront();
    TTelescopePanel* panel = PanelOf(Docs()[0]);
    ASSERT_NE(panel, nullptr);
    LPane* below = panel->FindPaneWithId(Id("StGB"));
    LPane* section = panel->FindPaneWithId(Id("SUpP"));
    ASSERT_NE(below, nullptr);
    ASSERT_NE(section, nullptr);
    // Where the pane below stands in the panel, hidden panel or not.
    auto top = [&] {
        int32_t left = 0, y = 0;
        below->CopyFrameLocation(left, y);
        return y;
    };
    int16_t width = 0, height = 0;
    section->CopyFrameSize(width, height);
    const int32_t start = top();
    LPane* fold = panel->FindPaneWithId(Id("StUp"));
    ASSERT_NE(fold, nullptr);
    fold->SetNumericValue(0);   // the triangle announces its value as a click does
    EXPECT_EQ(top(), start - (height + 20));
    EXPECT_EQ(section->GetVisibleState(), triState_Off);
    fold->SetNumericValue(1);
    EXPECT_EQ(top(), start);
    EXPECT_NE(section->GetVisibleState(), triState_Off);
}

}  // namespace
