// The monitor of what lies under the pointer in the running program, with the real pointer
// moved over a sky window and away from it, and a sink in place of the plug-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/mouse/win32/object_under_mouse.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "scene/pane/scene.h"
#include "scene/selection/spot_selection.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

struct Heard {
    bool hasObject;
    bool spot;
    TScene* scene;
    bool changed;
};
std::vector<Heard> gHeard;

void Record(TSelection* selection, TScene* scene, bool changed) {
    gHeard.push_back({selection != nullptr, dynamic_cast<TSpotSelection*>(selection) != nullptr, scene, changed});
}

class ObjectUnderMouse : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_FALSE(Docs().empty());
        ASSERT_NE(gCursor, nullptr);
        // The test ticks the monitor itself.
        gCursor->StopTimer();
        scene = Docs()[0]->GetScene();
        ASSERT_NE(scene, nullptr);
        // After the start: the plug-in manager installs its own receiver there.
        TPluginEventReceiver sink;
        sink.objectUnderMouse = Record;
        receiver.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::eventReceiver,
                         sink);
        gHeard.clear();
        GetCursorPos(&mSavedPointer);
        caelix_test::PumpPending();
    }
    void TearDown() override {
        receiver.reset();
        SetCursorPos(mSavedPointer.x, mSavedPointer.y);
        ProgramRun::TearDown();
    }
    // The pointer on the pane point of the scene.
    void PointAt(int h, int v) {
        const QDRect r = scene->GetClientScreenRect();
        // Waits until the display has the pointer there: a late report of an earlier move
        // could otherwise put it back before the tick reads it. Reports still queued (the
        // last test's pointer among them) are handled first, then the pointer is set again.
        const POINT to{r.left + h, r.top + v};
        caelix_test::MovePointer(to);
        caelix_test::PumpPending();
        caelix_test::MovePointer(to);
    }
    // The middle of the part of the pane that lies on the screen: the window may reach past
    // a small screen's edge, where the system would clamp the pointer.
    POINT VisibleMiddle() const {
        int16_t width = 0, height = 0;
        scene->GetFrameSize(width, height);
        const QDRect r = scene->GetClientScreenRect();
        const int right = std::min<int>(width, GetSystemMetrics(SM_CXSCREEN) - r.left);
        const int bottom = std::min<int>(height, GetSystemMetrics(SM_CYSCREEN) - r.top);
        const int left = std::max(0, -r.left), top = std::max(0, -r.top);
        return POINT{(left + right) / 2, (top + bottom) / 2};
    }
    // A point on the screen beside the pane: past a small screen's edge the system would
    // clamp the pointer back onto the pane.
    POINT OffThePane() const {
        const QDRect r = scene->GetClientScreenRect();
        const POINT candidates[] = {{r.right + 40, r.bottom + 40}, {r.left - 40, r.top - 40},
                                    {r.right + 40, r.top - 40},    {r.left - 40, r.bottom + 40},
                                    {r.left + 10, r.top - 5}};
        const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
        for (const POINT& p : candidates) {
            if (p.x >= 0 && p.y >= 0 && p.x < cx && p.y < cy) return p;
        }
        ADD_FAILURE() << "the pane covers the whole screen";
        return candidates[0];
    }
    TScene* scene = nullptr;
    POINT mSavedPointer{};
    std::optional<TScopedField<TPluginsBridgeServices, TPluginEventReceiver>> receiver;
};

TEST_F(ObjectUnderMouse, OutsideEverySceneNoObjectIsAChangeEachTick) {
    caelix_test::MovePointer(OffThePane());
    gCursor->Tick(nullptr);
    gCursor->Tick(nullptr);
    ASSERT_EQ(gHeard.size(), 2u);
    for (const Heard& h : gHeard) {
        EXPECT_FALSE(h.hasObject);
        EXPECT_EQ(h.scene, nullptr);
        EXPECT_TRUE(h.changed);
    }
}

TEST_F(ObjectUnderMouse, OverTheSkyTheSceneAndItsObjectAreReported) {
    const POINT middle = VisibleMiddle();
    PointAt(middle.x, middle.y);
    gCursor->Tick(nullptr);
    ASSERT_EQ(gHeard.size(), 1u);
    EXPECT_TRUE(gHeard[0].hasObject);
    EXPECT_EQ(gHeard[0].scene, scene);
    EXPECT_NE(gCursor->GetHeldObject(), nullptr);
    // Unmoved, the same object is not a change.
    gCursor->Tick(nullptr);
    ASSERT_EQ(gHeard.size(), 2u);
    EXPECT_FALSE(gHeard[1].changed);
    EXPECT_EQ(gHeard[1].spot, gHeard[0].spot);
    // In the scene's own coordinates: the window holds bars beside the scene.
    QDRect frame;
    scene->GetFrameRectInWindow(frame);
    const FPoint pane = gCursor->GetPanePoint();
    EXPECT_NEAR(pane.h, middle.x - frame.left, 1.0);
    EXPECT_NEAR(pane.v, middle.y - frame.top, 1.0);
}

TEST_F(ObjectUnderMouse, TheHeldObjectGoesWithItsDocument) {
    const POINT middle = VisibleMiddle();
    PointAt(middle.x, middle.y);
    gCursor->Tick(nullptr);
    ASSERT_NE(gCursor->GetHeldObject(), nullptr);
    application->NewDocument();   // the program stays open when the first document closes
    delete Docs()[0];
    EXPECT_EQ(gCursor->GetHeldObject(), nullptr);
}

}  // namespace
