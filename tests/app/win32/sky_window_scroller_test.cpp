// The scroll bars of a document's sky window in the running program: they start outside
// the window, Show Scrollbars slides them in and out in small steps and remembers the
// choice, a click on an arrow turns the view by a fifteenth of the field, the horizontal
// bar shows 360 less the longitude, a thumb drag is one step that Undo takes back, and
// the scroller keeps its left edge on the side strip's right edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/preferences/preferences.h"
#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/localizer.h"
#include "framework/controls/scroll_bar.h"
#include "panels/tabs/scene_tabs.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_scroller.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"
#include "tests/scene/scene_test_support.h"
#include "toolbox/sound.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

// The scene's frame size after each resize it announces.
class ResizeWatch : public LListener {
public:
    explicit ResizeWatch(TScene* scene) : mScene(scene) { scene->AttachListener(this); }
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() != msg_ScenePaneResized) return;
        int16_t width = 0, height = 0;
        mScene->GetFrameSize(width, height);
        widths.push_back(width);
        heights.push_back(height);
    }
    std::vector<int16_t> widths, heights;

private:
    TScene* mScene;
};

std::vector<int16_t> Differences(int16_t start, const std::vector<int16_t>& sizes) {
    std::vector<int16_t> steps;
    for (int16_t size : sizes) {
        steps.push_back(int16_t(size - start));
        start = size;
    }
    return steps;
}

using scene_test::PlacedObject;

std::vector<int16_t> gSounds;
void RecordSound(int16_t id) { gSounds.push_back(id); }

double Angle(const TCartesian& a, const TCartesian& b) {
    return std::acos(std::clamp(TCartesian::Dot(a, b) / (a.Length() * b.Length()), -1.0, 1.0));
}

SCROLLBARINFO BarInfo(LScrollBar* bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(bar->GetOwnNativeWindow(), OBJID_CLIENT, &info);
    return info;
}

// A press and release of the left button on the bar's window (client coordinates), with
// the pointer moved to `to` in between, as the user's hand does it.
void PressOnBar(LScrollBar* bar, POINT at, POINT to) {
    HWND window = bar->GetOwnNativeWindow();
    if (to.x != at.x || to.y != at.y) PostMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    caelix_test::PumpPending();
}

class SkyWindowScroller : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        scroller = dynamic_cast<TSceneScroller*>(window->FindPaneWithId(kSceneScrollerPaneID));
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scroller, nullptr);
        frame = situation->GetLocalizer()->CurrentFrame();
    }
    void ShowBars() {
        ASSERT_FALSE(scroller->AreBarsShown());
        ASSERT_TRUE(scene->DispatchCommand(cmd_ShowScrollBars, nullptr));
        ASSERT_TRUE(scroller->AreBarsShown());
    }
    std::string StatusText(bool& enabled) {
        bool usesMark = true;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        enabled = false;
        scene->QueryCommandStatus(cmd_ShowScrollBars, enabled, usesMark, mark, text);
        EXPECT_FALSE(usesMark);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    QDRect WindowFrame(LPane* pane) {
        QDRect r;
        pane->GetFrameRectInWindow(r);
        return r;
    }
    double Latitude() { return scene->GetProjector().GetGaze().latitude; }
    double Longitude() { return scene->GetProjector().GetGaze().longitude; }
    void ClickUpArrow() {
        LScrollBar* bar = scroller->GetVerticalBar();
        const SCROLLBARINFO info = BarInfo(bar);
        const POINT upArrow{(info.rcScrollBar.right - info.rcScrollBar.left) / 2, info.dxyLineButton / 2};
        PressOnBar(bar, upArrow, upArrow);
    }
    TCartesian GazeJ2000() {
        TCartesian direction;
        scene->GetProjector().GetGazeInFrame(kFrameJ2000, direction);
        return direction;
    }
    void Undo() { situation->DispatchCommand(cmd_Undo, nullptr); }
    void Redo() { situation->DispatchCommand(cmd_Redo, nullptr); }

    TSceneScroller* scroller = nullptr;
    int32_t frame = 0;
};

TEST_F(SkyWindowScroller, TheSceneSitsInItsScrollerBetweenItAndTheSituationWithTheBarsOutside) {
    EXPECT_EQ(scroller->GetScene(), scene);
    EXPECT_EQ(scroller->GetScrolledView(), scene);
    EXPECT_EQ(scene->GetSuperCommander(), scroller);
    EXPECT_EQ(scroller->GetSuperCommander(), situation);
    // The preference is off by default: the bars lie beyond the window's right and the
    // scene's bottom, and are hidden.
    EXPECT_FALSE(ApplicationPreferences().mShowScrollBars);
    EXPECT_FALSE(scroller->AreBarsShown());
    EXPECT_FALSE(scroller->GetVerticalBar()->IsVisible());
    EXPECT_FALSE(scroller->GetHorizontalBar()->IsVisible());
    const QDRect root = WindowFrame(window);
    EXPECT_EQ(WindowFrame(scroller).right, root.right + 15);
    EXPECT_EQ(WindowFrame(scene).right, root.right);
    EXPECT_FALSE(window->HasAttribute(windAttr_SizeBox));
}

TEST_F(SkyWindowScroller, ShowScrollbarsSlidesTheBarsInByTwoPixelsAtATimeAndBackOutTheSameWay) {
    bool enabled = false;
    EXPECT_EQ(StatusText(enabled), "Show &Scroll Bars");
    EXPECT_TRUE(enabled);
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    {
        ResizeWatch watch(scene);
        ShowBars();
        const std::vector<int16_t> in{-2, -2, -2, -2, -2, -2, -2, -1};
        EXPECT_EQ(Differences(width, watch.widths), in);
        EXPECT_EQ(Differences(height, watch.heights), in);
    }
    EXPECT_TRUE(ApplicationPreferences().mShowScrollBars);
    EXPECT_TRUE(scroller->GetVerticalBar()->IsVisible());
    EXPECT_TRUE(scroller->GetHorizontalBar()->IsVisible());
    EXPECT_TRUE(window->HasAttribute(windAttr_SizeBox));
    EXPECT_EQ(WindowFrame(scroller).right, WindowFrame(window).right);
    EXPECT_EQ(StatusText(enabled), "Hide &Scroll Bars");

    int16_t shownWidth = 0, shownHeight = 0;
    scene->GetFrameSize(shownWidth, shownHeight);
    EXPECT_EQ(shownWidth, width - 15);
    {
        ResizeWatch watch(scene);
        ASSERT_TRUE(scene->DispatchCommand(cmd_ShowScrollBars, nullptr));
        const std::vector<int16_t> out{2, 2, 2, 2, 2, 2, 2, 1};
        EXPECT_EQ(Differences(shownWidth, watch.widths), out);
        EXPECT_EQ(Differences(shownHeight, watch.heights), out);
    }
    EXPECT_FALSE(ApplicationPreferences().mShowScrollBars);
    EXPECT_FALSE(scroller->GetVerticalBar()->IsVisible());
    EXPECT_FALSE(window->HasAttribute(windAttr_SizeBox));
    EXPECT_EQ(StatusText(enabled), "Show &Scroll Bars");
}

TEST_F(SkyWindowScroller, AFixedSizeSceneCannotShowItsBars) {
    situation->GetOptions().sceneSizeFlag = true;
    bool enabled = true;
    StatusText(enabled);
    EXPECT_FALSE(enabled);
    situation->GetOptions().sceneSizeFlag = false;
    StatusText(enabled);
    EXPECT_TRUE(enabled);
}

TEST_F(SkyWindowScroller, AClickOnAnArrowTurnsTheViewByAFifteenthOfTheVerticalFieldAsOneStep) {
    ShowBars();
    scene->GetProjector().SetGazeLatitude(frame, 10.0 * kDegree, false);
    scene->GetProjector().SetGazeLongitude(frame, 200.0 * kDegree, true);
    LScrollBar* bar = scroller->GetVerticalBar();
    EXPECT_EQ(bar->GetNumericValue(), -10);
    const double field = scene->GetFieldOfViewExtents(true).vertical;
    ASSERT_GT(field, 0.0);
    const SCROLLBARINFO info = BarInfo(bar);
    const int width = info.rcScrollBar.right - info.rcScrollBar.left;
    const POINT upArrow{width / 2, info.dxyLineButton / 2};
    gSounds.clear();
    {
        SetSoundPlayer(&RecordSound);
        struct Restore {
            ~Restore() { SetSoundPlayer(nullptr); }
        } restore;
        PressOnBar(bar, upArrow, upArrow);
    }
    // The scroll sound once as the bar is taken, however many notices the press sends.
    EXPECT_EQ(gSounds, std::vector<int16_t>{9053});
    EXPECT_NEAR(Latitude(), 10.0 * kDegree + field / 15.0, 1e-9);
    EXPECT_EQ(bar->GetNumericValue(), -int32_t(std::trunc(Latitude() / kDegree)));
    EXPECT_NEAR(Longitude(), 200.0 * kDegree, 1e-9);
    EXPECT_TRUE(situation->IsModified());

    const int height = info.rcScrollBar.bottom - info.rcScrollBar.top;
    const POINT downArrow{width / 2, height - info.dxyLineButton / 2};
    PressOnBar(bar, downArrow, downArrow);
    EXPECT_NEAR(Latitude(), 10.0 * kDegree, 1e-9);
    // Each click is its own step: one Undo takes back only the second.
    Undo();
    EXPECT_NEAR(Latitude(), 10.0 * kDegree + field / 15.0, 1e-9);
    Undo();
    EXPECT_NEAR(Latitude(), 10.0 * kDegree, 1e-9);
    EXPECT_NEAR(Longitude(), 200.0 * kDegree, 1e-9);
}

TEST_F(SkyWindowScroller, TheHorizontalBarShowsThreeSixtyLessTheLongitude) {
    ShowBars();
    LScrollBar* bar = scroller->GetHorizontalBar();
    EXPECT_EQ(bar->GetMinValue(), 0);
    EXPECT_EQ(bar->GetMaxValue(), 360);
    scene->GetProjector().SetGazeLongitude(frame, 100.5 * kDegree, true);
    EXPECT_EQ(bar->GetNumericValue(), 260);
    // Eastwards, the thumb moves left.
    scene->GetProjector().SetGazeLongitude(frame, 120.0 * kDegree, true);
    EXPECT_EQ(bar->GetNumericValue(), 240);
    // A click on the right arrow turns the view west by a fifteenth of the horizontal field.
    const double field = scene->GetFieldOfViewExtents(true).horizontal;
    const SCROLLBARINFO info = BarInfo(bar);
    const POINT rightArrow{info.rcScrollBar.right - info.rcScrollBar.left - info.dxyLineButton / 2,
                           (info.rcScrollBar.bottom - info.rcScrollBar.top) / 2};
    PressOnBar(bar, rightArrow, rightArrow);
    EXPECT_NEAR(Longitude(), 120.0 * kDegree - field / 15.0, 1e-9);
    EXPECT_EQ(bar->GetNumericValue(), 360 - int32_t(std::trunc(Longitude() / kDegree)));
}

TEST_F(SkyWindowScroller, AThumbDragIsOneStepThatUndoTakesBackAndRedoBringsAgain) {
    ShowBars();
    scene->GetProjector().SetGazeLatitude(frame, 30.0 * kDegree, false);
    scene->GetProjector().SetGazeLongitude(frame, 45.0 * kDegree, true);
    LScrollBar* bar = scroller->GetVerticalBar();
    ASSERT_EQ(bar->GetNumericValue(), -30);
    const SCROLLBARINFO info = BarInfo(bar);
    const int width = info.rcScrollBar.right - info.rcScrollBar.left;
    const int thumb = (info.xyThumbTop + info.xyThumbBottom) / 2;
    const int height = info.rcScrollBar.bottom - info.rcScrollBar.top;
    // Down the bar by a third of its length: the view drops below where it was.
    PressOnBar(bar, POINT{width / 2, thumb}, POINT{width / 2, std::min(thumb + height / 3, height - 20)});
    const int32_t value = bar->GetNumericValue();
    EXPECT_GT(value, -30);
    EXPECT_NEAR(Latitude(), -value * kDegree, 1e-9);
    EXPECT_NEAR(Longitude(), 45.0 * kDegree, 1e-9);

    Undo();
    EXPECT_NEAR(Latitude(), 30.0 * kDegree, 1e-9);
    EXPECT_EQ(bar->GetNumericValue(), -30);
    Redo();
    EXPECT_NEAR(Latitude(), -value * kDegree, 1e-9);
    EXPECT_EQ(bar->GetNumericValue(), value);
}

// A bar taken and let go where it was turns nothing: no undo step (an "Undo Scroll" that
// changed nothing) and no change to save.
TEST_F(SkyWindowScroller, ABarTakenAndLetGoWithoutMovingLeavesNoStep) {
    ShowBars();
    scene->GetProjector().SetGazeLatitude(frame, 30.0 * kDegree, false);
    scene->GetProjector().SetGazeLongitude(frame, 45.0 * kDegree, true);
    ClickUpArrow();   // a step undone: Redo stands ready
    const double turned = Latitude();
    Undo();
    ASSERT_NEAR(Latitude(), 30.0 * kDegree, 1e-9);
    LScrollBar* bar = scroller->GetVerticalBar();
    const SCROLLBARINFO info = BarInfo(bar);
    const POINT thumb{(info.rcScrollBar.right - info.rcScrollBar.left) / 2, (info.xyThumbTop + info.xyThumbBottom) / 2};
    situation->SetModified(false);
    PressOnBar(bar, thumb, thumb);
    EXPECT_NEAR(Latitude(), 30.0 * kDegree, 1e-9);
    EXPECT_FALSE(situation->IsModified());
    Redo();   // still there: no empty step took its place
    EXPECT_NEAR(Latitude(), turned, 1e-9);
}

TEST_F(SkyWindowScroller, ABarStopsFollowingAnObjectAndUndoFollowsItAgain) {
    ShowBars();
    const TCartesian altair(0.7, -0.6, 0.15);
    scene->RestoreTrackedObject(std::make_unique<PlacedObject>(9, "Altair", altair));
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    ASSERT_LT(Angle(GazeJ2000(), altair), 1e-6);
    ClickUpArrow();
    // Turned by hand, the view no longer follows (a frame would pull it back otherwise).
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    scene->DrawNow();
    EXPECT_GT(Angle(GazeJ2000(), altair), 1e-3);
    Undo();
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    EXPECT_EQ(static_cast<const scene_test::TestSelection*>(scene->GetTrackedObject())->GetName(), "Altair");
    EXPECT_LT(Angle(GazeJ2000(), altair), 1e-6);
}

TEST_F(SkyWindowScroller, TheBarsFollowTheViewThroughANewProjector) {
    ShowBars();
    scene->SetProjectionCommand(5810);
    scene->ApplyProjectionCommand();
    ASSERT_EQ(scene->GetProjector().GetKind(), kProjectionMirrorTopBottom);
    scene->GetProjector().SetGazeLatitude(frame, -40.5 * kDegree, false);
    scene->GetProjector().SetGazeLongitude(frame, 10.0 * kDegree, true);
    EXPECT_EQ(scroller->GetVerticalBar()->GetNumericValue(), 40);
    EXPECT_EQ(scroller->GetHorizontalBar()->GetNumericValue(), 350);
    // And the bars still turn the new projector's view.
    const double field = scene->GetFieldOfViewExtents(true).vertical;
    ClickUpArrow();
    EXPECT_NEAR(Latitude(), -40.5 * kDegree + field / 15.0, 1e-9);
}

TEST_F(SkyWindowScroller, TheScrollerStartsAtTheSideStripsRightEdgeAndAtItsLeftWhenItIsHidden) {
    auto* strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->IsVisible());
    const int16_t right = WindowFrame(scroller).right;
    EXPECT_EQ(WindowFrame(scroller).left, WindowFrame(strip).right);
    strip->HidePane();
    EXPECT_EQ(WindowFrame(scroller).left, WindowFrame(strip).left);
    EXPECT_EQ(WindowFrame(scroller).right, right);
    strip->ShowPane();
    EXPECT_EQ(WindowFrame(scroller).left, WindowFrame(strip).right);
    EXPECT_EQ(WindowFrame(scroller).right, right);
}

}  // namespace
