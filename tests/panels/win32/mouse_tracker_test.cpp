// The mouse tracker over a real framework window: one pointer-left and one pointer-entered
// when the pointer crosses from a pane to its sibling, moves inside a pane, nothing but a
// pointer-left off the program's windows; and a popup dialog that hides, not closes, when
// another window becomes active.
#include "framework/layout/class_registry.h"
#include "panels/calendar/mouse_tracker.h"
#include "panels/calendar/popup_dialog.h"
#include "panels/tabs/panel_registrations.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_fixture.h"
#include "tests/support/win32/pointer_moves.h"

namespace {

using window_test::kRegular;

class HoverProbe : public LView {
public:
    HoverProbe(std::vector<std::string>& log, std::string name, const PaneRecord& pane)
        : LView(pane, ViewRecord{}), mLog(log), mName(std::move(name)) {}
    void PointerEntered(QDPoint, const ToolboxEventRecord&) override { mLog.push_back(mName + ".enter"); }
    void PointerLeft() override { mLog.push_back(mName + ".left"); }
    void PointerMovedInside(QDPoint, const ToolboxEventRecord&) override { mLog.push_back(mName + ".move"); }

private:
    std::vector<std::string>& mLog;
    std::string mName;
};

class MouseTrackerTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window = Make(kRegular);
        ASSERT_NE(window, nullptr);
        LPane::SetDefaultSuperView(window);
        left = new HoverProbe(log, "a", pane_test::MakePaneRecord(0, 10, 10, 60, 40));
        LPane::SetDefaultSuperView(window);
        right = new HoverProbe(log, "b", pane_test::MakePaneRecord(0, 70, 10, 60, 40));
        LPane::SetDefaultSuperView(nullptr);
        left->CompleteCreation();
        right->CompleteCreation();
        window->ShowPane();
        caelix_test::PumpPending();
        LPane::SetPaneUnderPointer(nullptr);
    }
    void TearDown() override {
        LPane::SetPaneUnderPointer(nullptr);
        WindowFixture::TearDown();
    }
    // The pointer at a point of the window's content, then one tick of the tracker.
    void PointAt(int x, int y) {
        POINT p{x, y};
        ClientToScreen(window->GetWindowHandle(), &p);
        caelix_test::MovePointer(p);
        tracker.Tick(nullptr);
    }

    std::vector<std::string> log;
    LWindow* window = nullptr;
    HoverProbe* left = nullptr;
    HoverProbe* right = nullptr;
    LMouseTracker tracker;
};

TEST_F(MouseTrackerTest, CrossingToASiblingLeavesOneAndEntersTheOther) {
    PointAt(20, 20);
    PointAt(25, 22);
    PointAt(80, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.move", "a.left", "b.enter"}));
    EXPECT_EQ(LPane::GetPaneUnderPointer(), right);
}

TEST_F(MouseTrackerTest, LeavingTheProgramsWindowsForgetsThePane) {
    PointAt(20, 20);
    RECT frame{};
    GetWindowRect(window->GetWindowHandle(), &frame);
    // Below and right of the window, on the desktop.
    caelix_test::MovePointer(POINT{frame.right + 40, frame.bottom + 40});
    tracker.Tick(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.left"}));
    EXPECT_EQ(LPane::GetPaneUnderPointer(), nullptr);
    tracker.Tick(nullptr);
    EXPECT_EQ(log.size(), 2u);
    // A high-level event changes nothing, wherever the pointer is.
    LPane::SetPaneUnderPointer(right);
    log.clear();
    POINT p{20, 20};
    ClientToScreen(window->GetWindowHandle(), &p);
    caelix_test::MovePointer(p);
    ToolboxEventRecord high;
    high.what = 23;
    tracker.Tick(&high);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(LPane::GetPaneUnderPointer(), right);
}

TEST_F(MouseTrackerTest, APaneThatGoesIsForgottenBeforeTheNextTick) {
    PointAt(20, 20);
    delete left;
    left = nullptr;
    EXPECT_EQ(LPane::GetPaneUnderPointer(), nullptr);
    PointAt(80, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "b.enter"}));
}

TEST_F(MouseTrackerTest, APopupDialogHidesWhenAnotherWindowIsActivated) {
    RegisterPanelClasses();
    LWindow* popup = LWindow::CreateFromLayout(29997, nullptr);
    ASSERT_NE(dynamic_cast<CPopupDialog*>(popup), nullptr);
    popup->ShowPane();
    SetActiveWindow(popup->GetWindowHandle());
    caelix_test::PumpPending();
    ASSERT_TRUE(IsWindowVisible(popup->GetWindowHandle()));
    SetActiveWindow(window->GetWindowHandle());
    caelix_test::PumpPending();
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(IsWindowVisible(popup->GetWindowHandle()));
    // Hidden, not closed: it is still a window of the program and shows again.
    EXPECT_EQ(LWindow::FindByNativeHandle(popup->GetWindowHandle()), popup);
    popup->ShowPane();
    EXPECT_TRUE(IsWindowVisible(popup->GetWindowHandle()));
}

}  // namespace
