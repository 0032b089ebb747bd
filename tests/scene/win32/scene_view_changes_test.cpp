// Animated and immediate view changes in a real window: glides and zooms that end exactly
// at their target when skipped or when frames are slow, stop where they are on Escape,
// leave nothing running when their scene goes; following a moving object as the clock
// ticks; Go Home; the view keys and commands.
#include "tests/scene/win32/scene_input_support.h"

#include <atomic>
#include <thread>

#include "foundation/geometry/angle_functions.h"
#include "foundation/time/flowing_time.h"
#include "location/stationary_location.h"
#include "scene/selection/spot_selection.h"
#include "scene/tracking/view_actions.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/message_recorder.h"
#include "tests/support/stub_edition.h"

namespace {

using namespace scene_input;

class SceneViewChanges : public SceneInputTest {
protected:
    // A direction 40 degrees from the gaze, in frame 4.
    TCartesian FarTarget() {
        TSpherical gaze;
        scene->GetProjector().GetGazeInMainFrame(gaze);
        TSpherical local(gaze.longitude + 40.0 * kDegree, 30.0 * kDegree, 1.0);
        TCartesian v;
        v.SetFromSpherical(local);
        situation->GetLocalizer()->Convert(kFrameLocal, kFrameJ2000, v, v);
        return v;
    }
    // The key that the frame posts to the window on the nth frame of the animation.
    void PressOnFrame(int frame, WPARAM key) {
        layers->last->actOnFrame = layers->last->frames + frame;
        HWND window = host->Window();
        layers->last->onFrame = [window, key] { PostMessageA(window, WM_KEYDOWN, key, 0); };
    }
};

TEST_F(SceneViewChanges, AGlideAndZoomEndExactlyAtTheTarget) {
    const TCartesian target = FarTarget();
    const double scale = scene->GetProjector().GetScale() * 8.0;
    const int before = layers->last->frames;
    EXPECT_FALSE(scene->CentreOn(target, true, true, scale));
    EXPECT_GT(layers->last->frames - before, 3);   // drawn in frames
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-9);
    EXPECT_EQ(scene->GetProjector().GetScale(), scale);
    EXPECT_FALSE(scene->IsCentring());
}

TEST_F(SceneViewChanges, SlowFramesStillLandOnTheTarget) {
    // Each frame crosses the whole way and more.
    GetScenePreferences().glideSpeed = 1e9;
    const TCartesian target = FarTarget();
    scene->CentreOn(target, false, true, 0.0);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-9);
}

TEST_F(SceneViewChanges, TheSpaceBarSkipsToTheTargetDirectionAndScale) {
    GetScenePreferences().glideSpeed = 50.0;   // slow enough to be interrupted
    const TCartesian target = FarTarget();
    const double scale = scene->GetProjector().GetScale() * 20.0;
    PressOnFrame(3, VK_SPACE);
    caelix_test::MessageRecorder heard;
    scene->GetProjector().AttachListener(&heard);
    EXPECT_FALSE(scene->CentreOn(target, true, true, scale));
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-9);
    EXPECT_EQ(scene->GetProjector().GetScale(), scale);
    EXPECT_GE(heard.Count(msg_GazeSettled), 1);
}

TEST_F(SceneViewChanges, EscapeStopsTheGlideWhereItIs) {
    GetScenePreferences().glideSpeed = 50.0;
    const TCartesian start = GazeDirection();
    const TCartesian target = FarTarget();
    const double startScale = scene->GetProjector().GetScale();
    PressOnFrame(3, VK_ESCAPE);
    EXPECT_TRUE(scene->CentreOn(target, true, true, startScale * 20.0));
    const double moved = AngleBetweenDirections(GazeDirection(), start);
    EXPECT_GT(moved, 0.0);
    EXPECT_GT(AngleBetweenDirections(GazeDirection(), target), 10.0 * kDegree);
    EXPECT_EQ(scene->GetProjector().GetScale(), startScale);
    // The animation took its key; later keys reach the main loop again.
    MSG left{};
    EXPECT_FALSE(PeekMessageA(&left, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
}

TEST_F(SceneViewChanges, ZoomToOnlyZoomsInAndStopsAtTheLargestScale) {
    const double scale = scene->GetProjector().GetScale();
    scene->ZoomTo(scale / 2.0);
    EXPECT_EQ(scene->GetProjector().GetScale(), scale);
    scene->GetProjector().SetScale(kProjectorLargestScale / 1.5, true);
    scene->ZoomTo(kProjectorLargestScale * 4.0);
    EXPECT_EQ(scene->GetProjector().GetScale(), kProjectorLargestScale);
}

TEST_F(SceneViewChanges, ASceneDestroyedDuringAnAnimationLeavesNothingRunning) {
    GetScenePreferences().glideSpeed = 50.0;
    scene->UpdateRedrawRate();   // the scene's timer runs
    ASSERT_TRUE(scene->IsTimerRunning());
    const TCartesian target = FarTarget();
    CountingLayer* layer = layers->last;
    HWND window = host->Window();
    std::thread closer;
    std::atomic<bool> sending = false;
    bool delivered = false;
    layer->actOnFrame = layer->frames + 3;
    // Another thread asks the window to delete the scene; the animation's key test lets
    // the request in. The frame waits until the request is queued: a thread started late
    // on a busy machine would otherwise find the animation over and wait on a window that
    // nobody pumps while this thread waits to join it. The send has a bound all the same.
    layer->onFrame = [&closer, &sending, &delivered, window] {
        closer = std::thread([&sending, &delivered, window] {
            sending = true;
            delivered = SendMessageTimeoutA(window, WM_APP, 0, 0, SMTO_NORMAL, 20000, nullptr) != 0;
        });
        const DWORD start = GetTickCount();
        while (!(sending && (HIWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE)) &&
               GetTickCount() - start < 20000)
            Sleep(1);
    };
    TScene* dying = scene;
    dying->CentreOn(target, true, true, dying->GetProjector().GetScale() * 20.0);
    if (closer.joinable()) closer.join();
    EXPECT_TRUE(delivered) << "the window did not take the request";
    ASSERT_EQ(scene, nullptr);
    const int frames = layer->frames;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Pump();
    }
    EXPECT_EQ(layer->frames, frames);
}

TEST_F(SceneViewChanges, AFollowedObjectStaysCentredAsTheClockTicks) {
    TFlowingTime* time = situation->GetTime();
    caelix_test::MessageRecorder heard;
    scene->LBroadcaster::AttachListener(&heard);
    scene->SetTrackedObject(std::make_unique<MovingSelection>(time->GetJulianDay()), false, false, false);
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    for (int tick = 1; tick <= 3; ++tick) {
        time->SetJulianDay(time->GetJulianDay() + 0.5, false);
        scene->DrawNow();
        TCartesian object;
        scene->GetTrackedObject()->GetDirection(situation.get(), object, 0.0);
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), object), 1e-6) << "tick " << tick;
    }
    // A new object replaces the old one: dropped first, then set.
    heard.numbers.clear();
    const TCartesian next = FarTarget();
    scene->SetTrackedObject(std::make_unique<TSpotSelection>(next), false, false, false);
    ASSERT_GE(heard.numbers.size(), 2u);
    std::vector<int32_t> tracking;
    for (int32_t n : heard.numbers)
        if (n == msg_TrackedObjectDropped || n == msg_TrackedObjectSet) tracking.push_back(n);
    EXPECT_EQ(tracking, (std::vector<int32_t>{msg_TrackedObjectDropped, msg_TrackedObjectSet}));
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), next), 1e-6);
}

// An object at a point in space (frame 4, AU), seen from wherever the observer stands.
class ObjectInSpace : public TSelection {
public:
    explicit ObjectInSpace(TCartesian where) : mWhere(where) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<ObjectInSpace>(mWhere); }
    bool GetPosition(TCartesian& out, TSituation*) const override {
        out = mWhere;
        return true;
    }
    void GetDirection(TSituation* situation, TCartesian& out, double) const override {
        TCartesian observer;
        situation->GetLocation()->GetPosition(kFrameJ2000, observer);
        out = TCartesian{mWhere.x - observer.x, mWhere.y - observer.y, mWhere.z - observer.z};
        out.Normalize();
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("there", 5); }
    bool IsSameObject(const TSelection& other) const override {
        return dynamic_cast<const ObjectInSpace*>(&other) != nullptr;
    }

private:
    TCartesian mWhere;
};

class TravellingEdition : public test_support::StubEdition {
public:
    bool TravelsToTrackedObjects() const override { return travels; }
    bool travels = true;
};
TravellingEdition gTravellingEdition;
TProductIdentity* FindTravellingEdition(bool) { return &gTravellingEdition; }

// In an edition that travels, following an object from a point in space makes the object the
// point the observer is centred on, without moving the observer; the no-travel flag and
// other editions leave the centre alone; in every case the view stays on the object.
TEST_F(SceneViewChanges, FollowingFromSpaceCentresTheObserverOnTheObjectInEditionsThatTravel) {
    const ProductIdentityFinder saved = test_support::SwapProductIdentityFinder(&FindTravellingEdition);
    struct Restore {
        ProductIdentityFinder finder;
        ~Restore() { test_support::SwapProductIdentityFinder(finder); }
    } restore{saved};
    auto fixed = std::make_unique<TStationaryLocation>();
    fixed->SetPositionFrom(nullptr, kFrameJ2000, TCartesian{0.0, 0.0, 1.0});
    TStationaryLocation* observer = fixed.get();
    situation->SetLocation(std::move(fixed));
    const TCartesian sun{0.0, 0.0, 0.0};
    const TCartesian where{2.0, 1.0, 1.5};
    struct TravelCase {
        bool travels;
        bool noTravel;
        bool aims;
    };
    const TravelCase cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const TravelCase& c : cases) {
        scene->SetTrackedObject(nullptr, false, false, false);
        observer->SetCentrePosition(nullptr, kFrameJ2000, sun);
        gTravellingEdition.travels = c.travels;
        scene->SetTrackedObject(std::make_unique<ObjectInSpace>(where), false, false, c.noTravel);
        ASSERT_NE(scene->GetTrackedObject(), nullptr);
        const TCartesian expected = c.aims ? where : sun;
        EXPECT_TRUE(observer->GetTarget().IsApproxEqual(expected)) << c.travels << c.noTravel;
        TCartesian position;
        observer->GetPosition(kFrameJ2000, position);
        EXPECT_TRUE(position.IsApproxEqual(TCartesian{0.0, 0.0, 1.0}));
        TCartesian object;
        scene->GetTrackedObject()->GetDirection(situation.get(), object, 0.0);
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), object), 1e-6) << c.travels << c.noTravel;
    }
    scene->SetTrackedObject(nullptr, false, false, false);
}

TEST_F(SceneViewChanges, CentringOnAndFollowingTheSelectionUndoAndRedo) {
    // Only a single selected object that is not a bare direction can be centred on.
    TSpotSelection spot(FarTarget());
    situation->SetSelection(&spot);
    EXPECT_FALSE(CommandEnabled(4008));
    EXPECT_FALSE(CommandEnabled(4009));
    const TCartesian target = FarTarget();
    PlacedObject object(2, "Placed", target);
    situation->SetSelection(&object);
    ASSERT_TRUE(CommandEnabled(4008));
    const TCartesian start = GazeDirection();
    scene->HandleCommand(4008, nullptr);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-9);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    Undo();
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), start), 1e-9);
    Redo();
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), target), 1e-9);

    // Following: the view stays on the moving object as the clock ticks.
    TFlowingTime* time = situation->GetTime();
    MovingSelection mover(time->GetJulianDay());
    situation->SetSelection(&mover);
    const TCartesian beforeFollowing = GazeDirection();
    scene->HandleCommand(4009, nullptr);
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    for (int tick = 1; tick <= 3; ++tick) {
        time->SetJulianDay(time->GetJulianDay() + 0.5, false);
        scene->DrawNow();
        TCartesian now;
        mover.GetDirection(situation.get(), now, 0.0);
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), now), 1e-6) << "tick " << tick;
    }
    const TCartesian followed = GazeDirection();
    Undo();
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), beforeFollowing), 1e-9);
    EXPECT_EQ(situation->GetSelectionCount(), 1);
    Redo();
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), followed), 1e-9);
    time->SetJulianDay(time->GetJulianDay() + 0.5, false);
    scene->DrawNow();
    TCartesian now;
    mover.GetDirection(situation.get(), now, 0.0);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), now), 1e-6);
}

// An object with a close-up scale of its own, which counts the calls that ready it.
class CloseUpObject : public PlacedObject {
public:
    CloseUpObject(TCartesian direction, double closeUp) : PlacedObject(3, "CloseUp", direction), closeUp(closeUp) {}
    double GetZoomScale(TScene*) const override { return closeUp; }
    void PrefetchData() const override { ++readied; }
    double closeUp;
    mutable int readied = 0;
};

// Fitting the zoom closes in on the object's close-up scale, readying the object only when
// the view comes closer than it was; with or without a glide.
TEST_F(SceneViewChanges, FittingTheZoomTakesTheObjectsCloseUpScale) {
    const double start = scene->GetProjector().GetScale();
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        scene->GetProjector().SetScale(start, true);
        CloseUpObject object(FarTarget(), start * 6.0);
        EXPECT_FALSE(scene->CentreOnObject(&object, true, true, animate, false));
        TCartesian direction;
        object.GetDirection(nullptr, direction, 0.0);
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), direction), 1e-9);
        EXPECT_EQ(scene->GetProjector().GetScale(), start * 6.0);
        EXPECT_EQ(object.readied, 1);
        // Already closer than the close-up: nothing is readied, the view takes its scale.
        CloseUpObject wider(direction, start * 2.0);
        scene->CentreOnObject(&wider, true, true, false, false);
        EXPECT_EQ(wider.readied, 0);
        EXPECT_EQ(scene->GetProjector().GetScale(), start * 2.0);
    }
    // Without fitting the scale stays.
    scene->GetProjector().SetScale(start, true);
    CloseUpObject plain(FarTarget(), start * 6.0);
    scene->CentreOnObject(&plain, true, false, false, false);
    EXPECT_EQ(scene->GetProjector().GetScale(), start);
    EXPECT_EQ(plain.readied, 0);
}

// An object with a close-up scale that moves a degree a day across the sky, starting at a
// given direction (frame 4).
class MovingCloseUp : public TSelection {
public:
    MovingCloseUp(TCartesian start, double startDay, double closeUp)
        : mStart(start), mStartDay(startDay), mCloseUp(closeUp) {}
    std::unique_ptr<TSelection> Clone() const override {
        return std::make_unique<MovingCloseUp>(mStart, mStartDay, mCloseUp);
    }
    void GetDirection(TSituation* situation, TCartesian& out, double) const override {
        TSpherical s;
        s.SetFromCartesian(mStart);
        s.longitude += (situation->GetTime()->GetJulianDay() - mStartDay) * kDegree;
        s.radius = 1.0;
        out.SetFromSpherical(s);
    }
    double GetZoomScale(TScene*) const override { return mCloseUp; }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("mover", 5); }
    bool IsSameObject(const TSelection& other) const override {
        return dynamic_cast<const MovingCloseUp*>(&other) != nullptr;
    }

private:
    TCartesian mStart;
    double mStartDay;
    double mCloseUp;
};

// The object menu's Zoom to ends with the object at the centre at its close-up scale, and
// the view stays on it while the clock runs: at that scale a minute of the sky's turning
// would carry it out of the view.
TEST_F(SceneViewChanges, ZoomToEndsOnTheObjectAndStaysThereAsTheClockRuns) {
    TFlowingTime* time = situation->GetTime();
    const double closeUp = scene->GetProjector().GetScale() * 1000.0;
    MovingCloseUp object(FarTarget(), time->GetJulianDay(), closeUp);
    for (bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        GetScenePreferences().animate = animate;
        scene->SetTrackedObject(nullptr, false, false, false);
        scene->GetProjector().SetScale(closeUp / 1000.0, true);
        ASSERT_TRUE(object.DoSelectionCommand(kContextZoomToObject, scene, situation.get()));
        EXPECT_EQ(scene->GetProjector().GetScale(), closeUp);
        for (int tick = 0; tick < 3; ++tick) {
            TCartesian direction;
            object.GetDirection(situation.get(), direction, 0.0);
            EXPECT_LT(AngleBetweenDirections(GazeDirection(), direction), scene->GetProjector().GetRadiansPerPixel())
                << "tick " << tick;
            time->SetJulianDay(time->GetJulianDay() + 0.01, false);
            scene->DrawNow();
        }
    }
}

TEST_F(SceneViewChanges, GoHomeResetsTheView) {
    GetScenePreferences().homeAltitude = 15.0;
    GetScenePreferences().homeAzimuth = 90.0;
    situation->GetLocalizer()->SetMode(4806);
    scene->SetTrackedObject(std::make_unique<TSpotSelection>(FarTarget()), false, false, false);
    TSpotSelection spot(FarTarget());
    situation->SetSelection(&spot);
    scene->GetProjector().SetScale(scene->GetProjector().GetScale() * 30.0, true);
    scene->GoHome(false);
    EXPECT_EQ(situation->GetLocalizer()->GetMode(), 4805);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    EXPECT_FALSE(situation->HasSelection());
    EXPECT_NEAR(scene->GetProjector().GetScale(), scene->GetProjector().GetPaneScale(), 1e-9);
    const TSpherical gaze = LocalGaze();
    EXPECT_NEAR(gaze.latitude, 15.0 * kDegree, 1e-9);
    EXPECT_NEAR(gaze.longitude, 90.0 * kDegree, 1e-9);
}

// ---- keys and commands ----

TEST_F(SceneViewChanges, TheFlipCommandsToggleAndMarkTheProjection) {
    struct FlipCase {
        CommandT from;
        CommandT command;
        CommandT to;
        int32_t kind;
    };
    const FlipCase cases[] = {
        {5812, 5814, 5809, kProjectionMirrorLeftRight}, {5809, 5814, 5812, kProjectionFlat},
        {5810, 5814, 5811, kProjectionMirrorBoth},      {5811, 5814, 5810, kProjectionMirrorTopBottom},
        {5812, 5815, 5810, kProjectionMirrorTopBottom}, {5809, 5815, 5811, kProjectionMirrorBoth},
    };
    caelix_test::MessageRecorder heard;
    scene->LBroadcaster::AttachListener(&heard);
    for (const FlipCase& c : cases) {
        scene->HandleCommand(c.from, nullptr);
        scene->HandleCommand(c.command, nullptr);
        EXPECT_EQ(scene->GetProjectionCommand(), c.to) << c.from << " " << c.command;
        EXPECT_EQ(scene->GetProjector().GetKind(), c.kind);
        bool enabled = false;
        bool usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        scene->GetCommandStatus(c.to, enabled, usesMark, mark, text);
        EXPECT_EQ(mark, 18);
    }
    // Kinds without a projector, or the kind in force, change nothing.
    heard.numbers.clear();
    const int32_t kind = scene->GetProjector().GetKind();
    scene->HandleCommand(4801, nullptr);
    scene->SetProjection(kind, 0.0, 0.0, 500.0);
    EXPECT_EQ(heard.Count(msg_ProjectorReplaced), 0);
    EXPECT_EQ(scene->GetProjector().GetKind(), kind);
}

}  // namespace
