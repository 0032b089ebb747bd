// Snapping a dragged window to the screen's edges and to other windows.
#include "framework/windows/window_snap.h"
#include "toolbox/win32/system_events.h"
#include "window_test_fixture.h"
#include <memory>

namespace {

using namespace window_test;

// Top, left, bottom, right: 1024 wide and 768 high.
constexpr QDRect kScreen{0, 0, 768, 1024};

QDRect Rect(int top, int left, int bottom, int right) {
    return QDRect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// An offset is the target edge minus the moving edge. The nearest one is returned even when it is
// far beyond the 10 passed in: a right edge at 700 gives 1024 - 700 = 324. A caller must therefore
// check the distance itself.
TEST(WindowSnapArithmetic, NearestEdgeWinsAndTiesKeepTheFirst) {
    const SnapNeighbour other{Rect(100, 300, 400, 600), Rect(130, 304, 396, 596), 0};
    const SnapNeighbour noContent{Rect(100, 300, 400, 600), Rect(130, 304, 131, 596), 0};
    // With 16 for scroll bars the inner targets are 396 - 16 + 1 = 381 and 596 - 16 + 1 = 581, so
    // edges at 382 and 582 each move by -1.
    const SnapNeighbour scrolled{Rect(100, 300, 400, 600), Rect(130, 304, 396, 596), 16};
    struct Case {
        const char* what;
        QDRect moving;
        std::vector<SnapNeighbour> neighbours;
        int dv, dh;
    } cases[] = {
        {"screen edges only", Rect(5, 1010, 105, 1017), {}, -5, 7},
        {"bottom-right screen edge", Rect(660, 500, 765, 700), {}, 3, 324},
        {"below the neighbour: its bottom to our top", Rect(403, 602, 500, 800), {other}, -3, -2},
        {"content top beats frame top", Rect(128, 605, 300, 800), {other}, 2, -5},
        {"no frame-bottom candidate for an empty content", Rect(403, 602, 500, 800), {noContent}, -100, -2},
        {"our bottom on its top, our right on its left", Rect(10, 100, 96, 297), {other}, 4, 3},
        {"far away neighbour is ignored", Rect(300, 700, 500, 900), {other}, 268, 124},
        {"scroll bars inside the content", Rect(200, 450, 382, 582), {scrolled}, -1, -1},
    };
    for (const Case& c : cases) {
        QDPoint d = BestSnapOffsets(c.moving, kScreen, c.neighbours, 10);
        EXPECT_EQ(d.v, c.dv) << c.what;
        EXPECT_EQ(d.h, c.dh) << c.what;
    }
}

// Stands in for the keyboard, so the test does not depend on which keys are really held.
bool ShiftDown(int key) { return key == VK_SHIFT; }

class WindowSnapTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        app = std::make_unique<LApplication>();
        ApplicationWindowSettings() = WindowSettings{true, 10, 0};
    }
    void TearDown() override {
        // The key source and the settings are global. Both are put back here, which runs even
        // after a failed assertion, so later tests do not inherit them.
        SetKeyDownSource(nullptr);
        ApplicationWindowSettings() = WindowSettings{};
        app.reset();
        WindowFixture::TearDown();
    }
    std::unique_ptr<LApplication> app;
};

TEST_F(WindowSnapTest, MovingNearTheLeftEdgeLandsOnItUnlessShiftIsHeld) {
    LWindow* w = Make(kRegular);
    HWND native = w->GetWindowHandle();
    // Left 6 is within the 10 set in SetUp. SWP_NOSIZE makes the two zeros after the position
    // irrelevant.
    SetWindowPos(native, nullptr, 6, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The drag began where the cursor is now: the moving frame is the window's own.
    QDPoint cursor;
    GetGlobalMousePoint(cursor);
    gToolboxEventRecord.where = cursor;
    RECT frame{};
    GetWindowRect(native, &frame);
    const QDRect screen = GetMainScreenBounds();
    // Top and bottom must be out of reach of the screen's edges, or a vertical snap would break
    // the check that top stays put.
    ASSERT_GT(frame.top - screen.top, 10);
    ASSERT_GT(screen.bottom - frame.bottom, 10);

    // WM_MOVING changes the rectangle in place, so each try starts from a fresh copy. With the
    // screen's left at 0, a left of 6 becomes 0 and right drops by 6 too, keeping the width.
    RECT proposed = frame;
    EXPECT_EQ(SendMessageA(native, WM_MOVING, 0, LPARAM(&proposed)), 0);
    EXPECT_EQ(proposed.left, screen.left);
    EXPECT_EQ(proposed.right - proposed.left, frame.right - frame.left);
    EXPECT_EQ(proposed.top, frame.top);

    SetKeyDownSource(ShiftDown);
    proposed = frame;
    SendMessageA(native, WM_MOVING, 0, LPARAM(&proposed));
    EXPECT_EQ(proposed.left, frame.left);

    // A modal window never snaps.
    SetKeyDownSource(nullptr);
    // Shift is up again by now, so only the modal attribute can be what stops the snap.
    w->SetAttribute(windAttr_Modal, true);
    proposed = frame;
    SendMessageA(native, WM_MOVING, 0, LPARAM(&proposed));
    EXPECT_EQ(proposed.left, frame.left);
    w->SetAttribute(windAttr_Modal, false);
}

}  // namespace
