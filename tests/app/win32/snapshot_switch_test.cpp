// The automatic snapshots in the running program: command 8030 is offered only while a
// document has a snapshot output, names what it will do and pauses and resumes every
// document's snapshots; the toolbar's place display shows the seconds to the next one.
#include <gtest/gtest.h>

#include <string>

#include "app/windows/sky_window.h"
#include "foundation/time/flowing_time.h"
#include "panels/tools/location_display.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "toolbox/result_codes.h"

namespace {

using namespace program_test;

struct Status {
    bool enabled = false;
    std::string text;
};

class SnapshotSwitchRun : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        StartSkyWindow(sky);
        if (HasFatalFailure()) return;
        scene = sky->GetScene();
        ASSERT_NE(scene, nullptr);
        situation = Docs()[0]->GetSituation();
        situation->GetTime()->SetRunning(kStopped);
        caelix_test::PumpPending();
    }
    void TearDown() override {
        TScene::SetAutoSnapshot(true);
        ProgramRun::TearDown();
    }
    // As the menu asks it: from the scene up the chain to the application.
    Status Ask() {
        Status s;
        bool usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        scene->QueryCommandStatus(cmd_AutoSnapshots, s.enabled, usesMark, mark, text);
        s.text.assign(reinterpret_cast<const char*>(text + 1), text[0]);
        return s;
    }
    // Whether the pane's part of the window waits to be painted again.
    bool WaitsForPaint(LPane* pane) {
        QDRect frame;
        if (!pane->GetFrameRectInWindow(frame)) return false;
        RECT area{frame.left, frame.top, frame.right, frame.bottom};
        HRGN waiting = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(sky->GetWindowHandle(), waiting, FALSE);
        const bool hit = RectInRegion(waiting, &area) != FALSE;
        DeleteObject(waiting);
        return hit;
    }

    TSkyWindow* sky = nullptr;
    TScene* scene = nullptr;
    TSituation* situation = nullptr;
};

TEST_F(SnapshotSwitchRun, TheSwitchIsOfferedWithAnOutputAndPausesAndResumesTheSnapshots) {
    EXPECT_FALSE(Ask().enabled) << "no document has a snapshot output";
    TSituationOptions& options = situation->GetOptions();
    options.imageToFile = true;
    MakeFileSpecFromPath((DocPath("view.jpg")).c_str(), &options.imageFile);
    Status s = Ask();
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.text, "Pause Automatic Snapshots");
    EXPECT_TRUE(scene->DispatchCommand(cmd_AutoSnapshots, nullptr));
    EXPECT_FALSE(TScene::IsAutoSnapshotOn());
    EXPECT_EQ(Ask().text, "Resume Automatic Snapshots");
    EXPECT_TRUE(scene->DispatchCommand(cmd_AutoSnapshots, nullptr));
    EXPECT_TRUE(TScene::IsAutoSnapshotOn());
    options.imageToFile = false;
}

TEST_F(SnapshotSwitchRun, ThePlaceDisplayIsRedrawnAsTheCountdownMoves) {
    auto* display = dynamic_cast<TLocationDisplay*>(sky->FindPaneWithId(PaneIDT(FourCC("EleS"))));
    ASSERT_NE(display, nullptr);
    TSituationOptions& options = situation->GetOptions();
    options.imageToFile = true;
    MakeFileSpecFromPath((DocPath("view.jpg")).c_str(), &options.imageFile);
    options.snapshotPeriod = 600.0;
    scene->StopTimer();
    scene->Tick(nullptr);
    caelix_test::PumpPending();
    // The seconds since the window started count already (many on a busy machine): the
    // countdown is still the long period's.
    EXPECT_GT(scene->GetSnapshotCountdown(), 300);
    EXPECT_FALSE(WaitsForPaint(display));
    // A shorter period moves the countdown: the display is to be drawn again.
    options.snapshotPeriod = 300.0;
    scene->Tick(nullptr);
    EXPECT_LE(scene->GetSnapshotCountdown(), 300);
    EXPECT_TRUE(WaitsForPaint(display));
    caelix_test::PumpPending();
    // Pausing the snapshots redraws it too, as it then says so.
    EXPECT_FALSE(WaitsForPaint(display));
    TScene::SetAutoSnapshot(false);
    EXPECT_TRUE(WaitsForPaint(display));
    options.imageToFile = false;
}

}  // namespace
