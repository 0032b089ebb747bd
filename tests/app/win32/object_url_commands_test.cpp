// The sky view's web commands in a real scene: telescope imaging opens its address with the
// view and the scene's time in it and stops the clock, and is refused above 1000 m; the
// view's picture needs the links plug-in.
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/program/object_url_commands.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/registry/framework_registrations.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "plugins/online/netscape.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"

namespace {

struct TRecordingConnector : TInternetConnector {
    std::vector<std::string> opened;
    bool OpenURL(const char* url) override {
        opened.emplace_back(url);
        return true;
    }
};

class ObjectURLCommands : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterFrameworkClasses();   // the progress dialog's panes
        situation = std::make_unique<TSituation>();
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 300, 300), ViewRecord{}, situation.get(), -1.0, true);
        LPane::SetDefaultSuperView(nullptr);
        scene->CompleteCreation();
        scene->StopTimer();
        UNetscape::SetConnector(&connector);
        commands.emplace(&TSceneServices::onlineViewCommands, ::ObjectURLCommands());
    }
    void TearDown() override {
        commands.reset();
        UNetscape::SetConnector(nullptr);   // back to none: the one the program made is not to be pinned
        SceneWindowTest::TearDown();
        situation.reset();
    }
    void StandOn(std::unique_ptr<TLocation> place, double metres) {
        place->SetRange(metres);
        situation->SetLocation(std::move(place));
    }
    bool Enabled(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        scene->GetCommandStatus(command, enabled, usesMark, mark, nullptr);
        return enabled;
    }
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    TRecordingConnector connector;
    std::optional<TSceneField<TOnlineViewCommands>> commands;
};

TEST_F(ObjectURLCommands, TelescopeImagingOpensTheViewAndTheScenesTimeAndStopsTheClock) {
    StandOn(std::make_unique<TPlanetLocation>(4), 999.0);
    ASSERT_TRUE(Enabled(8019));
    situation->GetTime()->SetRunning(kRunForward);
    const double day = situation->GetTime()->GetJulianDay();
    EXPECT_TRUE(scene->HandleCommand(8019, nullptr));
    ASSERT_EQ(connector.opened.size(), 1u);
    const std::string& address = connector.opened[0];
    EXPECT_EQ(address.rfind("https://telescope.caelix.invalid/request?r=", 0), 0u) << address;
    char js[64];
    std::snprintf(js, sizeof js, "&js=%.6f&", day);
    EXPECT_NE(address.find(js), std::string::npos) << address;
    for (const char* filled : {"_r_", "_d_", "_h_", "_w_", "_js_", "_jt_"})
        EXPECT_EQ(address.find(filled), std::string::npos) << filled << " in " << address;
    // Nothing is selected: the object's placeholders stay.
    for (const char* left : {"_t_", "_as_", "_m_", "_di_", "_c_", "_o_"})
        EXPECT_NE(address.find(left), std::string::npos) << left << " in " << address;
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped) << "the clock stops";
}

TEST_F(ObjectURLCommands, TelescopeImagingIsRefusedFromOneThousandMetresAndOffTheEarth) {
    StandOn(std::make_unique<TPlanetLocation>(4), 1000.0);
    EXPECT_FALSE(Enabled(8019));
    situation->SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_FALSE(Enabled(8019));
    EXPECT_TRUE(scene->HandleCommand(8019, nullptr));
    EXPECT_TRUE(connector.opened.empty());
}

TEST_F(ObjectURLCommands, TheViewsPictureWaitsForTheLinksPlugInAndNothingOpensWhenDisabled) {
    // A view of 100 degrees (and no links plug-in in these tests): the command is off and does nothing.
    EXPECT_FALSE(Enabled(8002));
    EXPECT_TRUE(scene->HandleCommand(8002, nullptr));
    EXPECT_TRUE(connector.opened.empty());
    // Without a scene the given view counts; fetched into memory only from an openable address.
    std::string page = "old";
    OpenObjectURL(nullptr, TViewExtent{0.1, 0.2, 0.01, 0.01}, &page);
    EXPECT_TRUE(page.empty()) << "the survey's .invalid host gives nothing";
}

TEST_F(ObjectURLCommands, TheCompletionTurnsTheViewOnlyWhenConfirmedAndEndsWithAnyAnswer) {
    struct Case {
        uint32_t answer;
        int32_t mode;
    };
    for (const Case& c : {Case{FourCC("not!"), cmd_OrientLocal}, Case{FourCC("othr"), cmd_OrientLocal},
                          Case{FourCC("ok  "), cmd_OrientEquatorial}}) {
        situation->GetLocalizer()->SetMode(cmd_OrientLocal);
        auto* completion = new TCommandCompletion(scene, cmd_OrientEquatorial);
        EXPECT_FALSE(completion->HandleCommand(CommandT(c.answer), nullptr));   // and it is gone
        EXPECT_EQ(situation->GetLocalizer()->GetMode(), c.mode);
    }
}

}  // namespace
