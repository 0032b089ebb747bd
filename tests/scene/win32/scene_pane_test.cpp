// The scene pane in a real window: its timer at the preferences' rate, drawing on request
// and after view changes, the field of view across resizes, and the fatal start path.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <cmath>
#include <numbers>
#include <optional>

#include "app/program/startup_reporting.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/os/frame_window.h"
#include "framework/windows/alert.h"
#include "render/port/tavrin_gdi.h"
#include "foundation/io/file_stream.h"
#include "plugins/links/web_links.h"
#include "plugins/online/plugins_online_services.h"
#include "scene/pane/scene.h"
#include "toolbox/clock.h"
#include "toolbox/file_spec.h"
#include "toolbox/hook_list.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/message_recorder.h"
#include "tests/support/test_environment.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

using caelix_test::kDegree;

// Fixture for a scene over a situation with a single filling layer. The tests make their scenes
// with MakeScene and delete them themselves before they end, while the host window and the
// situation still stand.
class ScenePane : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rest would go on with a window that may not exist.
        if (HasFatalFailure()) return;
        // The scene preferences are shared by the whole program. The copy taken here is written
        // back in TearDown, so a frame rate set by one test does not reach the next.
        mSavedPreferences = GetScenePreferences();
        auto handler = std::make_unique<FillLH>();
        // The raw pointer is taken before the move, since the list owns the handler from then on
        // and the local unique_ptr is empty.
        fill = handler.get();
        handlers.AddHandler(std::move(handler), false);
        // The handler list is installed only while the situation is constructed and taken out
        // again at once, so nothing created later picks it up by accident.
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
    }
    void TearDown() override {
        // The situation goes after the window fixture, because scenes hold a plain pointer to it
        // and must not outlive it.
        SceneWindowTest::TearDown();
        situation.reset();
        GetScenePreferences() = mSavedPreferences;
    }

    // The host becomes the default super view before the scene is constructed, which places the
    // new pane inside it. A scale of -1.0 asks for the default scale instead of giving one. The
    // caller deletes the scene.
    TScene* MakeScene(int16_t width, int16_t height, double scale = -1.0) {
        LPane::SetDefaultSuperView(host.get());
        auto* scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, width, height), ViewRecord{}, situation.get(),
                                 scale, true);
        scene->CompleteCreation();
        return scene;
    }

    // Pumps messages until the scene has drawn more frames, at most for a few seconds.
    bool WaitForFrames(TScene* scene, int32_t more) {
        // The target counts from the frames already drawn, so earlier frames do not satisfy the
        // wait.
        const int32_t target = scene->GetFramesDrawn() + more;
        // Ten seconds is only the ceiling for a scene that does not draw; the loop leaves as soon
        // as the target is reached.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (scene->GetFramesDrawn() < target && std::chrono::steady_clock::now() < end) {
            // With no handles to wait for, this sleeps until a message arrives or 20 ms pass. The
            // loop therefore does not spin, and it still looks at the deadline when no message
            // comes.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            caelix_test::PumpPending();
        }
        // The result comes from the frame count and not from the clock, so a frame drawn by the
        // last pump still counts.
        return scene->GetFramesDrawn() >= target;
    }

    // What the window's paint does: draws the tree when part of it is invalid.
    bool Paint() {
        // The bounds are read before they are cleared, and an empty rectangle means nothing was
        // invalid. Tests use the false result to show that no redraw was asked for.
        const QDRect update = host->UpdateBounds();
        if (update.right <= update.left || update.bottom <= update.top) return false;
        // Cleared before drawing, so that an invalidation made during the drawing stays for the
        // next Paint instead of being wiped with this one.
        host->ClearUpdate();
        host->DrawPane(nullptr, true, true);
        return true;
    }

    TLHList handlers;
    FillLH* fill = nullptr;
    std::unique_ptr<TSituation> situation;
    TScenePreferences mSavedPreferences;
};

TEST_F(ScenePane, TicksAtThePreferenceRateAndSevenTimesSlowerThroughGdi) {
    // Set before the scene is made, since the period is checked below without any further update.
    // With no OpenGL drawer the period is 7 / 35 = 0.2 seconds.
    GetScenePreferences().frameRate = 35.0;
    TScene* scene = MakeScene(200, 150);
    // A stopped clock, as a new document's, keeps the preference's rate.
    situation->GetTime()->SetRunning(kStopped);
    EXPECT_TRUE(scene->IsTimerRunning());
    EXPECT_NEAR(scene->GetPeriod(), 7.0 / 35.0, 1e-12);
    EXPECT_TRUE(WaitForFrames(scene, 3));
    EXPECT_GE(fill->last->frames, 3);

    StubDrawer drawer;
    // With a drawer attached the factor of seven falls away once the rate is worked out again: 1 /
    // 35, about 0.029 seconds.
    scene->SetGLDrawer(&drawer);
    scene->UpdateRedrawRate();
    EXPECT_NEAR(scene->GetPeriod(), 1.0 / 35.0, 1e-12);

    // Real-time flow halves the rate; the scene hears the running state change.
    situation->GetTime()->SetRealTimeRate(1.0, true);
    // Two periods of 1 / 35, about 0.057 seconds. UpdateRedrawRate is not called here, so the new
    // value proves that the scene reacted by itself.
    EXPECT_NEAR(scene->GetPeriod(), 2.0 / 35.0, 1e-12);
    scene->SetGLDrawer(nullptr);
    delete scene;
}

TEST_F(ScenePane, DrawsItsLayersThroughThePortAndHidesHiddenOnes) {
    TScene* scene = MakeScene(120, 80);
    // With the timer stopped, frames come only from what the test does, which makes exact frame
    // counts possible.
    scene->StopTimer();
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    fill->last->windowDC = GetDC(host->Window());
    // The context is released at once, so the layer keeps only the handle's value and must not
    // draw with it.
    ReleaseDC(host->Window(), fill->last->windowDC);
    scene->DrawNow();
    // Through GDI the layers draw into the surface, which is then copied to the window.
    EXPECT_FALSE(fill->last->drawnOnWindowDC);
    // The point (60, 40) is the middle of the 120 by 80 pane.
    EXPECT_EQ(PixelAt(60, 40), RGB(255, 0, 0));
    EXPECT_NE(PixelAt(200, 200), RGB(255, 0, 0));   // outside the scene

    // This is the layer's own frame count: the scene still runs DrawNow, but a disabled layer is
    // left out of it.
    const int before = fill->last->frames;
    fill->last->GetOptions()->SetEnabled(false);
    scene->DrawNow();
    EXPECT_EQ(fill->last->frames, before);
    delete scene;
}

TEST_F(ScenePane, RedrawsOnRequestAndAfterChanges) {
    TScene* scene = MakeScene(120, 80);
    scene->StopTimer();
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    scene->DrawNow();
    // DrawNow has used up the pending request, so the flag seen below can only come from
    // ForceFullRedraw.
    EXPECT_FALSE(scene->IsFullRedrawPending());
    const int32_t serial = scene->GetSceneSerial();

    const int32_t frames = scene->GetFramesDrawn();
    scene->ForceFullRedraw();
    EXPECT_TRUE(scene->IsFullRedrawPending());
    EXPECT_EQ(scene->GetFramesDrawn(), frames);   // nothing is drawn at once
    EXPECT_TRUE(Paint());
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 1);
    EXPECT_FALSE(scene->IsFullRedrawPending());
    EXPECT_GT(scene->GetSceneSerial(), serial);

    // Refreshes of the situation and of all scenes reach the scene as invalidations.
    situation->BroadcastRefresh(true);
    EXPECT_TRUE(Paint());
    situation->BroadcastRefresh(false);
    EXPECT_TRUE(Paint());
    TScene::RedrawAllScenes(false);
    // One frame from ForceFullRedraw and two from the broadcasts make three.
    // RedrawAllScenes(false) has only invalidated, so the fourth comes with the next Paint, while
    // RedrawAllScenes(true) further down draws the fifth without one.
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 3);
    EXPECT_TRUE(Paint());
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 4);
    EXPECT_FALSE(Paint());
    TScene::RedrawAllScenes(true);
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 5);
    delete scene;
}

// A hand-moved microsecond count, global because the clock source is installed as a plain function
// and cannot carry state.
uint64_t gPaneMicroseconds = 0;
uint64_t PaneMicroseconds() { return gPaneMicroseconds; }

// A frame shows the time as it stands, whoever asks for it; only the scene's tick moves a
// running clock on, and then draws the instant it reached.
TEST_F(ScenePane, DrawingLeavesARunningClockAndTheTickMovesIt) {
    TScene* scene = MakeScene(120, 80);
    scene->StopTimer();
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    // Seeded from the real count before the source is swapped, so the clock sees no jump at the
    // change.
    gPaneMicroseconds = MicrosecondCount();
    SetMicrosecondSource(&PaneMicroseconds);
    TFlowingTime* clock = situation->GetTime();
    clock->DisableDeferredJumps();
    clock->SetRealTimeRate(60.0, true);   // a minute a second
    const double start = clock->GetJulianDay();
    // 200,000 microseconds are 0.2 seconds of real time; at sixty times real time that is the 12
    // seconds expected after the tick. The factor 86400 turns Julian days into seconds.
    gPaneMicroseconds += 200000;
    scene->DrawNow();
    EXPECT_EQ(clock->GetJulianDay(), start);
    const int32_t frames = scene->GetFramesDrawn();
    scene->Tick(nullptr);
    EXPECT_NEAR((clock->GetJulianDay() - start) * 86400.0, 12.0, 1e-3);
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 1);
    EXPECT_FALSE(Paint()) << "the frame the tick drew already shows the new instant";
    clock->SetRunning(kStopped);
    // The source is global, so the test's function is taken out before later tests read the time.
    SetMicrosecondSource(nullptr);
    delete scene;
}

TEST_F(ScenePane, ScenesTakeSerialsTenThousandApartAndTheCurrentScene) {
    TScene* first = MakeScene(50, 50);
    TScene* second = MakeScene(50, 50);
    // Serials rise with redraws, so starting each scene ten thousand higher gives it room before
    // it meets the next scene's numbers.
    EXPECT_EQ(second->GetSceneSerial() - first->GetSceneSerial(), 10000);
    EXPECT_EQ(first->GetSceneSerial() % 10000, 0);
    TScene::SetCurrentScene(first);
    // The kind is set before the scene is offered as current; the offer is then ignored and the
    // first scene keeps its place.
    second->SetSceneKind(kSceneKindNeverCurrent);
    TScene::SetCurrentScene(second);
    EXPECT_EQ(TScene::GetCurrentScene(), first);
    delete first;
    // Deleting the current scene must clear the shared pointer, or it would be left pointing at
    // freed memory.
    EXPECT_EQ(TScene::GetCurrentScene(), nullptr);
    delete second;
}

// A window shrunk to its smallest leaves the sky pane empty or too small for the field: grown
// back, the pane shows the field it had. A zoom while small is the user's and stays.
TEST_F(ScenePane, AFieldTheShrunkPaneCouldNotHoldComesBackWithTheRoom) {
    struct Case {
        const char* what;
        int16_t dw, dh;
    } const cases[] = {{"no width", -600, 0}, {"no height", 0, -300}, {"neither", -600, -300}, {"a sliver", -598, 0}};
    for (const Case& c : cases) {
        TScene* scene = MakeScene(600, 300);
        scene->SetFieldOfView(2.0 * kDegree, true);
        scene->GrowFrameBy(c.dw, c.dh, false);
        // The same amounts with the sign turned bring the pane back to 600 by 300. In the sliver
        // case it was 600 - 598 = 2 pixels wide in between.
        scene->GrowFrameBy(int16_t(-c.dw), int16_t(-c.dh), false);
        EXPECT_NEAR(scene->GetFieldOfViewExtents(false).horizontal, 2.0 * kDegree, 1e-9) << c.what;
        delete scene;
    }
    TScene* scene = MakeScene(600, 300);
    scene->SetFieldOfView(2.0 * kDegree, true);
    scene->GrowFrameBy(-598, 0, false);
    // Zooming in the 2 pixel wide pane replaces the remembered 2 degrees. Growing back to 600
    // pixels must then scale the new field by 600 / 2 = 300, not bring the old one back.
    scene->ZoomStep(true, false);
    const double zoomed = scene->GetProjector().GetScale();
    scene->GrowFrameBy(598, 0, false);
    EXPECT_NEAR(scene->GetProjector().GetScale(), zoomed * 300.0, zoomed * 1e-6);   // the same field, 300 times the width
    delete scene;
}

TEST_F(ScenePane, FieldOfViewStepsLimitsAndTheResizeRule) {
    TScene* scene = MakeScene(600, 300);
    scene->SetFieldOfView(60.0 * kDegree, true);
    // Pixels per radian: 600 pixels over 60 degrees, or 1.0472 radians, give 572.96.
    EXPECT_NEAR(scene->GetProjector().GetScale(), 572.96, 0.005);

    caelix_test::MessageRecorder heard;
    scene->LBroadcaster::AttachListener(&heard);
    // Half the width for the same 60 degrees halves the scale to 286.48, and the listener hears of
    // the resize exactly once.
    scene->GrowFrameBy(-300, 0, false);
    EXPECT_EQ(heard.Count(msg_ScenePaneResized), 1);
    EXPECT_NEAR(scene->GetFieldOfViewExtents(false).horizontal, 60.0 * kDegree, 1e-9);
    EXPECT_NEAR(scene->GetProjector().GetScale(), 572.96 / 2.0, 0.005);

    // The steps stop at the largest scale; wide fields are reported.
    scene->GetProjector().SetScale(kLargestScale, true);
    scene->ZoomStep(true, false);
    // Compared exactly, because the step must land on the limit itself and not merely near it.
    EXPECT_EQ(scene->GetProjector().GetScale(), kLargestScale);
    const double before = scene->GetProjector().GetScale();
    scene->ZoomStep(false, false);
    EXPECT_LT(scene->GetProjector().GetScale(), before);
    scene->SetFieldOfView(50.0 * kDegree, true);
    EXPECT_FALSE(scene->IsWideField());
    scene->SetFieldOfView(100.0 * kDegree, true);
    EXPECT_TRUE(scene->IsWideField());
    // The default scale: the larger dimension over the standard field.
    scene->GetProjector().SetScale(-1.0, true);
    // The pane is 300 by 300 since the resize above, so its larger dimension is 300.
    EXPECT_NEAR(scene->GetProjector().GetScale(), 300.0 / GetScenePreferences().standardField, 1e-9);
    delete scene;
}

TEST_F(ScenePane, ZoomingInBelowHalfADegreeFollowsTheSpotAtTheCentre) {
    TScene* scene = MakeScene(200, 150);
    scene->StopTimer();
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    // Starts a little above the deep zoom limit, so that a few steps cross it.
    scene->SetFieldOfView(0.6 * kDegree, true);
    // Zooming at a point keeps that point under the mouse: nothing is followed.
    for (int i = 0; i < 3; ++i) scene->ZoomAtPoint(QDPoint{40, 30}, true, false);
    ASSERT_LT(scene->GetFieldOfViewExtents(true).horizontal, kDeepZoomField);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);

    // Back above the limit, so that the next crossing is made by zooming at the centre.
    scene->SetFieldOfView(2.0 * kDegree, true);
    scene->ComputeZoomStep(true, false);
    ASSERT_GT(scene->GetFieldOfViewExtents(true).horizontal, kDeepZoomField);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);   // still above half a degree
    while (scene->GetFieldOfViewExtents(true).horizontal > kDeepZoomField) scene->ComputeZoomStep(true, false);
    // The loop ends with the first step that reaches the limit, so the followed object must have
    // been set by then.
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    TCartesian gaze;
    scene->GetProjector().GetGazeInFrame(kFrameJ2000, gaze);
    TCartesian followed;
    scene->GetTrackedObject()->GetDirection(situation.get(), followed, 0.0);
    // The dot product of two unit vectors is the cosine of the angle between them, so this asks
    // for less than a millionth of a radian between the followed spot and the gaze.
    EXPECT_GT(followed.x * gaze.x + followed.y * gaze.y + followed.z * gaze.z, std::cos(1e-6));

    // Setting a larger scale does the same; a smaller one does not.
    scene->SetTrackedObject(nullptr, false, false, false);
    scene->SetScale(scene->GetProjector().GetScale() / 2.0, true);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    // Half and then four times makes twice the scale at which the loop stopped, so the field is
    // again below the limit.
    scene->SetScale(scene->GetProjector().GetScale() * 4.0, true);
    EXPECT_NE(scene->GetTrackedObject(), nullptr);
    delete scene;
}

// ---- automatic snapshots ----

class RecordingUploader : public TFileUploader {
public:
    // Nothing is sent: the address and the path are noted as one string, so one comparison covers
    // both, and success is reported.
    bool Upload(const char* url, const FSSpec& file) override {
        char path[512];
        FileSpecToPath(file, path, sizeof path);
        sent.push_back(std::string(url) + " " + path);
        return true;
    }
    std::vector<std::string> sent;
};

std::vector<uint8_t> FirstBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(2, 0);
    // Reading two bytes fails for a missing file and for one that is shorter, so both give an
    // empty result.
    in.read(reinterpret_cast<char*>(bytes.data()), 2);
    return in ? bytes : std::vector<uint8_t>{};
}

TEST_F(ScenePane, TheTickWritesTheSnapshotEveryPeriodAndUploadsTheFileItWrote) {
    RecordingUploader uploader;
    // Declared after the uploader it points to, and so destroyed before it.
    const TScopedField<TPluginsOnlineServices, TFileUploader*> upload(
        PluginsOnlineServices, InstallPluginsOnlineServices, &TPluginsOnlineServices::uploader, &uploader);
    const std::string folder = caelix_test::MakeScratchFolder("snapshots");
    TSituationOptions& options = situation->GetOptions();
    options.imageToFile = true;
    options.imageUpload = true;
    options.imageUploadAddress.AssignRaw("ftp://sky.example/now.jpg", 25);
    MakeFileSpecFromPath((folder + "sky.jpg").c_str(), &options.imageFile);
    options.snapshotPeriod = 60.0;
    TScene* scene = MakeScene(120, 80);
    scene->StopTimer();
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    EXPECT_TRUE(TScene::AnySceneHasSnapshotOutputs());

    scene->Tick(nullptr);   // the period has not passed: only the countdown moves
    EXPECT_TRUE(FirstBytes(folder + "sky.jpg").empty());
    // Hardly any of the 60 seconds has passed between making the scene and this tick.
    EXPECT_GE(scene->GetSnapshotCountdown(), 59);

    // A period of zero has already run out at the next tick, so the test need not wait a minute.
    // The options are held by reference, so the scene sees the change.
    options.snapshotPeriod = 0.0;
    scene->Tick(nullptr);
    EXPECT_EQ(FirstBytes(folder + "sky.jpg"), (std::vector<uint8_t>{0xFF, 0xD8}));   // a JPEG file
    ASSERT_EQ(uploader.sent.size(), 1u);
    EXPECT_EQ(uploader.sent[0], "ftp://sky.example/now.jpg " + folder + "sky.jpg");

    // Switched off program-wide, nothing more is written or sent.
    TScene::SetAutoSnapshot(false);
    scene->Tick(nullptr);
    // The switch is shared by all scenes, so it is turned on again for the check below and for
    // later tests.
    TScene::SetAutoSnapshot(true);
    EXPECT_EQ(uploader.sent.size(), 1u);

    // An address of five characters or fewer is not an address.
    options.imageUploadAddress.AssignRaw("ftp:/", 5);
    scene->Tick(nullptr);
    EXPECT_EQ(uploader.sent.size(), 1u);
    delete scene;
    options.imageToFile = options.imageUpload = false;
}

// ---- the fatal start ----

int32_t gEndedWith = -1;
std::string gAlertText;

TEST(ProgramStartup, MissingSolarSystemDataAlertsAndAsksToEndTheProgram) {
    TProgramStartupReporter reporter;
    std::optional<TSceneField<TStartupReporter*>> installed(std::in_place, &TSceneServices::startupReporter, &reporter);
    // The hook notes the exit code instead of ending the process, so Initialize returns and the
    // checks below can run.
    SetProcessEnd([](int32_t code) { gEndedWith = code; });
    // Answers the alert in code, so no dialog waits for a user, and keeps its text for the
    // comparison.
    SetAlertAnswerer([](const AlertRequest& request) {
        gAlertText.assign(reinterpret_cast<const char*>(request.message.TextPtr()), request.message.Length());
        return kAlertAnswerOK;
    });
    const std::string folder = caelix_test::MakeScratchFolder("no-planets");
    TLHList list;
    TValueList preferences(nullptr);
    // The scratch folder has no planets file in it, which is what makes this start fail.
    list.Initialize(preferences, ProgramHandlerRegistry(), {folder});
    // The hooks and the reporter are taken out before anything is checked, so a failed expectation
    // does not leave them installed.
    SetAlertAnswerer(nullptr);
    SetProcessEnd(nullptr);
    installed.reset();
    EXPECT_EQ(gAlertText, "The solar-system data file is missing or damaged. Please reinstall the program.");
    EXPECT_EQ(gEndedWith, 1);
    EXPECT_EQ(GetRecordedCleanShutdown(), 1);
}

TEST(ProgramStartup, TheBuiltInPlanetsFileIsEnough) {
    TProgramStartupReporter reporter;
    std::optional<TSceneField<TStartupReporter*>> installed(std::in_place, &TSceneServices::startupReporter, &reporter);
    // The test above leaves its exit code in this global; -1 stands for an end that was not asked
    // for.
    gEndedWith = -1;
    SetProcessEnd([](int32_t code) { gEndedWith = code; });
    const std::string folder = caelix_test::MakeScratchFolder("planets");
    // FALSE lets the copy replace a file that is already there.
    CopyFileA(caelix_test::BuiltInPlanetsPath().c_str(), (folder + "Planets.dat").c_str(), FALSE);
    TLHList list;
    TValueList preferences(nullptr);
    list.Initialize(preferences, ProgramHandlerRegistry(), {folder});
    SetProcessEnd(nullptr);
    installed.reset();
    EXPECT_EQ(gEndedWith, -1);
    // A missing handler stops the test here, before the planet data is asked for.
    ASSERT_NE(list.FindHandler(10000), nullptr);
    EXPECT_TRUE(list.GetPlanetData()->HasPlanetData());
}

}  // namespace
