// Multi-panel views from a compiled layout: panels built from their layouts when first
// shown, kept (hidden) or deleted when another comes forward, entries added and removed
// around the current one, switch messages from a broadcaster, and layouts that fail.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "framework/views/multi_panel_view.h"

namespace {

constexpr int16_t kPanelsLayout = 29987;
constexpr int32_t kSwitch = 7700;

class MultiPanelViewTest : public control_test::ControlLayoutTest {
protected:
    MultiPanelViewTest() : ControlLayoutTest(kPanelsLayout) {}
    void SetUp() override {
        RegisterFrameworkClasses();   // panels are read with the program's registry
        ControlLayoutTest::SetUp();
        panels = Find<LMultiPanelView>("mpv4");
        ASSERT_NE(panels, nullptr);
    }
    static bool Shown(LPane* pane) { return pane != nullptr && pane->IsVisible(); }
    // The panels that exist, in the view's list, and which of them show.
    int ShownCount() const {
        int shown = 0;
        for (uint16_t i = 1; i <= panels->GetPanelCount(); ++i) shown += Shown(panels->PanelAt(i)) ? 1 : 0;
        return shown;
    }

    LMultiPanelView* panels = nullptr;
};

TEST_F(MultiPanelViewTest, TheInitialIndexIsClampedAndZeroShowsNothing) {
    // Four entries and an initial index of 9: the last, whose layout is missing, shows nothing.
    EXPECT_EQ(panels->GetPanelCount(), 4);
    EXPECT_EQ(panels->GetCurrentIndex(), 4);
    EXPECT_EQ(panels->PanelAt(4), nullptr);
    EXPECT_EQ(panels->PanelAt(1), nullptr) << "panels are built when first shown";
    auto* none = Find<LMultiPanelView>("mpv0");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetCurrentIndex(), 0);
    EXPECT_EQ(none->PanelAt(1), nullptr);
    EXPECT_EQ(none->PanelAt(2), nullptr);
}

TEST_F(MultiPanelViewTest, PanelsAreBuiltOnDemandAndKeptWithTheirState) {
    panels->BringPanelForward(1, false);
    LPane* first = panels->PanelAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(first->GetSuperView(), panels);
    ASSERT_NE(first->FindPaneWithId(FourCC("one ")), nullptr);
    first->FindPaneWithId(FourCC("one "))->SetUserValue(42);   // something the user left there
    panels->BringPanelForward(2, false);
    LPane* second = panels->PanelAt(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(ShownCount(), 1);
    panels->BringPanelForward(1, false);
    EXPECT_EQ(panels->PanelAt(1), first) << "the same panel comes back";
    EXPECT_EQ(first->FindPaneWithId(FourCC("one "))->GetUserValue(), 42);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
}

// Built ahead of their turn, the panels wait hidden: only the current one shows (the finder
// indicator dialogs built all three places and showed them over one another).
TEST_F(MultiPanelViewTest, PanelsBuiltAheadWaitHiddenBehindTheCurrentOne) {
    panels->BringPanelForward(1, false);
    panels->BuildAllPanels();
    ASSERT_NE(panels->PanelAt(2), nullptr);
    EXPECT_TRUE(Shown(panels->PanelAt(1)));
    EXPECT_FALSE(Shown(panels->PanelAt(2)));
    EXPECT_EQ(ShownCount(), 1);
    panels->BringPanelForward(2, false);
    EXPECT_TRUE(Shown(panels->PanelAt(2)));
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(MultiPanelViewTest, SwitchingWithDeleteOldRebuildsThePanelOnReturn) {
    panels->BringPanelForward(2, false);
    panels->PanelAt(2)->SetUserValue(7);
    panels->BringPanelForward(1, true);
    EXPECT_EQ(panels->PanelAt(2), nullptr);
    EXPECT_EQ(panels->FindPaneWithId(FourCC("two ")), nullptr) << "deleted with its panes";
    panels->BringPanelForward(2, false);
    ASSERT_NE(panels->PanelAt(2), nullptr);
    EXPECT_EQ(panels->PanelAt(2)->GetUserValue(), 0) << "a fresh panel from the layout";
    EXPECT_NE(panels->FindPaneWithId(FourCC("two ")), nullptr);
}

TEST_F(MultiPanelViewTest, SwitchingRepaintsTheViewAtOnceButNotForTheCurrentPanel) {
    // The view's erase attachment paints it blue whenever the view is drawn.
    const RECT all{0, 0, 400, 300};
    caelix_test::PaintWindowArea(host->Window(), all, RGB(255, 0, 0));
    panels->BringPanelForward(1, false);
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 100, 100), RGB(0, 0, 255));
    caelix_test::PaintWindowArea(host->Window(), all, RGB(255, 0, 0));
    panels->BringPanelForward(1, false);
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
    panels->BringPanelForward(7, false);   // past the end: ignored too
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
}

TEST_F(MultiPanelViewTest, EmptyAndFailingEntriesHideTheOldPanelAndStayUsable) {
    panels->BringPanelForward(1, false);
    LPane* first = panels->PanelAt(1);
    panels->BringPanelForward(3, false);   // no layout, no pane
    EXPECT_EQ(panels->GetCurrentIndex(), 3);
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(ShownCount(), 0);
    panels->BringPanelForward(4, false);   // a layout that is not there
    EXPECT_EQ(panels->BuildPanel(4), nullptr);
    EXPECT_EQ(panels->BuildPanel(3), nullptr);
    EXPECT_EQ(panels->BuildPanel(0), nullptr);
    EXPECT_EQ(panels->BuildPanel(5), nullptr);
    // A caller's pane takes the empty entry and, being current, shows.
    panels->BringPanelForward(3, false);
    auto* own = new LView(pane_test::MakePaneRecord(FourCC("own "), 0, 0, 50, 50, false), ViewRecord{});
    own->MoveIntoView(panels, false);
    panels->ReplacePanelEntry(0, own, 3, false);
    EXPECT_TRUE(own->GetVisibleState() != triState_Off);
    EXPECT_EQ(panels->PanelAt(3), own);
    panels->BringPanelForward(0, false);   // index 0: nothing shown
    EXPECT_EQ(ShownCount(), 0);
}

TEST_F(MultiPanelViewTest, AddingAndRemovingEntriesKeepsTheSamePanelCurrent) {
    panels->BringPanelForward(2, false);
    LPane* second = panels->PanelAt(2);
    panels->AddPanelLayout(29988, nullptr, 1);
    EXPECT_EQ(panels->GetCurrentIndex(), 3);
    EXPECT_EQ(panels->PanelAt(3), second);
    panels->AddPanelLayout(29989, nullptr, 60);   // past the end: appended
    EXPECT_EQ(panels->GetPanelCount(), 6);
    EXPECT_EQ(panels->GetCurrentIndex(), 3);
    EXPECT_EQ(panels->RemovePanel(1), nullptr);   // never built
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    EXPECT_EQ(panels->PanelAt(2), second);
    EXPECT_EQ(panels->RemovePanel(9), nullptr);
    EXPECT_EQ(panels->GetPanelCount(), 5);
    EXPECT_EQ(panels->RemovePanel(2), second);    // the current one: nothing is current now
    EXPECT_EQ(panels->GetCurrentIndex(), 0);
    EXPECT_EQ(second->GetSuperView(), panels) << "the caller decides what becomes of it";
    delete second;
}

// A broadcaster superview: a view that also announces.
class AnnouncingView : public LView, public LBroadcaster {
public:
    AnnouncingView() : LView(pane_test::MakePaneRecord(FourCC("anno"), 0, 0, 300, 200), ViewRecord{}) {}
};

TEST_F(MultiPanelViewTest, AListeningViewSwitchesOnItsSuperviewsSwitchMessageOnly) {
    panels->BringPanelForward(1, false);
    AnnouncingView announcer;
    announcer.AttachListener(panels);
    TMessage other(kSwitch + 1, 2);
    announcer.SendToListeners(&other);
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
    TMessage toSecond(kSwitch, 2);
    announcer.SendToListeners(&toSecond);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    EXPECT_TRUE(Shown(panels->PanelAt(2)));
    TMessage toNone(kSwitch, 0);
    announcer.SendToListeners(&toNone);
    EXPECT_EQ(panels->GetCurrentIndex(), 0);
    EXPECT_EQ(ShownCount(), 0);
}

}  // namespace
