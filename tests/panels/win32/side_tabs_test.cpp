// The side tab strip on a test window: opening and closing, tabs and their pane ids, tab
// clicks, slides in steps with their broadcasts, the panels view's own slides, the sash,
// saved states, removed tabs, added panels and the keyboard target.
#include "foundation/values/application_settings.h"
#include "framework/layout/class_registry.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "panels/finder/finder_panel_classes.h"
#include "panels/movies/movie_cache.h"
#include "panels/movies/win32/movies_panel.h"
#include "panels/tabs/panel_registrations.h"
#include "planner/planner/planner_registrations.h"
#include "panels/tabs/panel_views.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"
#include "panels/tabs/vertical_tab_button.h"
#include "support/message_recorder.h"
#include "tests/panels/movies/win32/test_movies.h"
#include "tests/panels/win32/browser_test_support.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/test_environment.h"
#include "tests/support/win32/pointer_moves.h"
#include "tests/support/win32/window_pixels.h"
#include "toolbox/problem_log.h"
#include "toolbox/win32/system_events.h"
#include <algorithm>
#include <windows.h>

namespace {

// Each test makes a strip from a layout inside the host window, fills it with bare tabs or whole
// panels, and works it by direct calls or by made-up clicks and drags. A clicked tab tells the
// strip, which sets its value and width and has the panels view show the panel of the same index,
// counted from 1. Listeners record the broadcasts and the frame at each change. The application
// settings are global, so the fixture installs its own before the strip is made and puts the
// former ones back at the end.
constexpr int16_t kStripLayout = 29993;
constexpr int16_t kWidePanel = 29994;     // 300 wide
constexpr int16_t kNarrowPanel = 29995;   // 220 wide
constexpr int16_t kNoPanel = 29996;

// The preference starts off, so widths and panels are in their final place as soon as a call
// returns; a test that wants steps turns it on itself.
class SlideSettings : public TApplicationSettings {
public:
    bool GetSlidePanels() const override { return slide; }
    bool slide = false;
};

// Notes the strip's messages with its left edge at each frame change.
class StripWatcher : public LListener {
public:
    explicit StripWatcher(LPane* strip) : mStrip(strip) {}
    void ReceiveMessage(TMessage* message) override {
        numbers.push_back(message->GetNumber());
        // The frame is sampled for this message alone, so lefts and widths stay parallel to each
        // other while numbers is usually longer.
        if (message->GetNumber() != msg_SidePanelsChanged) return;
        int32_t left = 0, top = 0;
        mStrip->CopyFrameLocation(left, top);
        int16_t width = 0, height = 0;
        mStrip->CopyFrameSize(width, height);
        lefts.push_back(left);
        widths.push_back(width);
    }
    std::vector<int32_t> numbers;
    std::vector<int32_t> lefts;
    std::vector<int32_t> widths;

private:
    LPane* mStrip;
};

class SideTabsTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses();
        RegisterPanelClasses();
        // The former settings must be noted before the swap, because afterwards
        // ApplicationSettings returns the fixture's own.
        mSavedSettings = &ApplicationSettings();
        test_support::SwapApplicationSettings(&settings);
        strip = dynamic_cast<TSceneTabs*>(CreatePaneFromLayout(kStripLayout, host.get(), nullptr));
        ASSERT_NE(strip, nullptr);
        panels = dynamic_cast<TMultiPanelViewAssociatedWithScene*>(strip->FindMultiPanelView());
        ASSERT_NE(panels, nullptr);
        // The range starts as 1 to 1 and grows with the tabs: the first test finds a maximum of 2
        // after adding two panels.
        strip->SetMinimumValue(1);
        strip->SetMaximumValue(1);
    }
    void TearDown() override {
        // The fixture's settings die with it, so the global must not keep pointing at them after
        // the test.
        test_support::SwapApplicationSettings(mSavedSettings);   // the program's own, where a test installed them
        PaneTest::TearDown();
    }
    int16_t Width(LPane* pane) const {
        int16_t width = 0, height = 0;
        pane->CopyFrameSize(width, height);
        return width;
    }
    int32_t Left(LPane* pane) const {
        int32_t left = 0, top = 0;
        pane->CopyFrameLocation(left, top);
        return left;
    }
    // The true passed after the width makes the tab use the width and limits given here. With
    // false, as in the test of added panels, the tab takes all three from the panel's layout
    // instead.
    TPanel* AddPanel(int16_t layout, const char* title, uint16_t width = 300, uint16_t smallest = 120,
                     uint16_t largest = 500) {
        return strip->AddPanel(nullptr, strip, layout, nullptr, LStr255(title), kNoHelp, width, true, smallest, largest,
                               kNoHelp, kNoHelp);
    }
    // A press and release inside a tab, the button up at once.
    void ClickTab(TVerticalTabButton* tab) {
        // This must outlive HandleLeftMouseDown below, which asks for the button's state while it
        // tracks the press.
        const browser_test::HeldAlong up({});
        QDRect frame;
        tab->GetFrameRectLocal(frame);
        // QDPoint holds the vertical coordinate first, hence top before left.
        QDPoint p{int16_t(frame.top + 5), int16_t(frame.left + 5)};
        tab->LocalPointToWindow(p);
        // Each click is stamped 1000 later than the one before, so two clicks on the same tab are
        // not close together in time.
        SMouseDownEvent click = pane_test::MakeClick(p.h, p.v, ++mClicks * 1000);
        tab->HandleLeftMouseDown(click);
    }

    SlideSettings settings;
    TSceneTabs* strip = nullptr;
    TMultiPanelViewAssociatedWithScene* panels = nullptr;
    uint32_t mClicks = 0;
    const TApplicationSettings* mSavedSettings = nullptr;
};

// The strip's width is 25 pixels, which remain when it is closed, plus the width of the current
// tab's panel: 25 closed, 25 + 300 = 325 with the first panel and 25 + 220 = 245 with the second.
TEST_F(SideTabsTest, TheFirstPanelIsSelectedAndTheStripOpensToItsWidth) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 220);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(strip->CountTabs(), 2);
    EXPECT_EQ(strip->GetNumericValue(), 1);
    EXPECT_EQ(strip->GetMaximumValue(), 2);
    EXPECT_EQ(strip->GetCurrentTab(), first->GetTab());
    EXPECT_TRUE(first->GetTab()->IsSelected());
    EXPECT_FALSE(second->GetTab()->IsSelected());
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
    EXPECT_TRUE(first->IsVisible());
    strip->Close(false);
    EXPECT_TRUE(strip->IsClosed());
    EXPECT_EQ(Width(strip), 25);
    EXPECT_FALSE(panels->IsVisible());
    strip->Open(false);
    EXPECT_FALSE(strip->IsClosed());
    EXPECT_EQ(Width(strip), 325);
    EXPECT_EQ(Width(panels), 300);
    // Choosing the narrower panel's tab brings the strip to its width.
    strip->SelectTab(second->GetTab(), true, false);
    EXPECT_EQ(Width(strip), 245);
    EXPECT_EQ(strip->GetNumericValue(), 2);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
}

// The panels added after the first stay hidden: opening the strip shows the current one
// only, not the others over it.
TEST_F(SideTabsTest, OnlyTheCurrentPanelShowsWhenTheStripOpens) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 220);
    TPanel* third = AddPanel(kWidePanel, "Third");
    ASSERT_NE(third, nullptr);
    strip->Close(false);
    strip->Open(false);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(third->IsVisible());
    // The third panel is as wide as the first, so no width changes here and visibility alone is
    // tested.
    strip->SelectTab(third->GetTab(), true, false);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(third->IsVisible());
}

TEST_F(SideTabsTest, TheValueIsClampedAndAnUnchangedValueBroadcastsNothing) {
    for (int i = 1; i <= 6; ++i) strip->AddTab(LStr255("Tab"), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    caelix_test::MessageRecorder heard;
    strip->AttachListener(&heard);
    struct Case {
        int32_t asked, value;
    };
    // With six tabs the value is held between 1 and 6, and the current tab must follow it. The
    // last case leaves the value at 1, which the check for an unchanged value below depends on.
    for (const Case& c : {Case{0, 1}, Case{9, 6}, Case{4, 4}, Case{-3, 1}}) {
        strip->SetNumericValue(c.asked);
        EXPECT_EQ(strip->GetNumericValue(), c.value) << c.asked;
        EXPECT_EQ(strip->CurrentTabIndex(), c.value) << c.asked;
    }
    // The cases above did change the value and were announced, so those messages are dropped
    // before the count.
    heard.numbers.clear();
    strip->SetNumericValue(1);
    // The strip announces a new value under its own pane id, so that is the number to look for.
    EXPECT_EQ(heard.Count(strip->GetPaneID()), 0);
    strip->DetachListener(&heard);
}

TEST_F(SideTabsTest, ClickingATabSelectsItAndClickingTheSelectedOneClosesOrOpens) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 220);
    caelix_test::MessageRecorder fromTab;
    second->GetTab()->AttachListener(&fromTab);
    ClickTab(second->GetTab());
    // The release is announced first, then the tab's value message, which is its pane id and makes
    // the strip select it. A tab that is already selected sends msg_SelectedTabReleased in place
    // of the second.
    EXPECT_EQ(fromTab.numbers, (std::vector<int32_t>{msg_TabReleased, second->GetTab()->GetPaneID()}));
    EXPECT_EQ(strip->GetCurrentTab(), second->GetTab());
    EXPECT_FALSE(first->GetTab()->IsSelected());
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    fromTab.numbers.clear();
    ClickTab(second->GetTab());   // the selected tab: 23232 then 23231, and the strip closes
    EXPECT_EQ(fromTab.numbers, (std::vector<int32_t>{msg_TabReleased, msg_SelectedTabReleased}));
    EXPECT_TRUE(strip->IsClosed());
    // The tab is still the selected one although the strip is closed, so the same click now opens
    // it.
    ClickTab(second->GetTab());
    EXPECT_FALSE(strip->IsClosed());
    // Another tab of a closed strip opens it at that tab's width.
    strip->Close(false);
    ClickTab(first->GetTab());
    EXPECT_FALSE(strip->IsClosed());
    EXPECT_EQ(Width(strip), 325);
    second->GetTab()->DetachListener(&fromTab);
}

TEST_F(SideTabsTest, OpeningBy25PixelsStepsTenTenAndFiveWithItsBroadcasts) {
    // A tab without a panel is enough, since the strip takes its width from the tab: 25 + 25 = 50
    // when open.
    strip->AddTab(LStr255("Thin"), kNoHelp, true, 25, true, 10, 400, kNoHelp, kNoHelp);
    strip->Close(false);
    settings.slide = true;
    StripWatcher watcher(strip);
    strip->AttachListener(&watcher);
    // Set-up and the calls above may have painted already; only the paints of the slide count.
    host->paintNowCalls = 0;
    strip->Open(true);
    // Scene drawing is suspended before the first move. Each of the two full steps reports its
    // frame and then has the scene drawn; the last 5 pixels are reported only after drawing has
    // been resumed, which is why paintNowCalls is 2 and not 3.
    EXPECT_EQ(watcher.numbers, (std::vector<int32_t>{msg_SuspendSceneDrawing, msg_SidePanelsChanged,
                                                      msg_ResumeSceneAndDraw, msg_SidePanelsChanged,
                                                      msg_ResumeSceneAndDraw, msg_ResumeSceneDrawing,
                                                      msg_SidePanelsChanged}));
    // The strip slides in from the left: after 10 of the 25 pixels 15 are still outside, after 20
    // there are 5, then none.
    EXPECT_EQ(watcher.lefts, (std::vector<int32_t>{-15, -5, 0}));
    EXPECT_EQ(host->paintNowCalls, 2);
    EXPECT_EQ(Width(strip), 50);
    // The same width again sends nothing at all; without animation only 23241.
    watcher.numbers.clear();
    strip->SlideToWidth(true, 50);
    EXPECT_TRUE(watcher.numbers.empty());
    strip->SlideToWidth(false, 80);
    EXPECT_EQ(watcher.numbers, (std::vector<int32_t>{msg_SidePanelsChanged}));
    strip->DetachListener(&watcher);
}

TEST_F(SideTabsTest, AWidthChangeSlidesThePanelsInStepWithTheStrip) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 270);
    settings.slide = true;
    StripWatcher watcher(strip);
    strip->AttachListener(&watcher);
    strip->SelectTab(second->GetTab(), true, false);   // 300 to 270: 3333, three 3334 steps, 3335
    EXPECT_EQ(std::count(watcher.numbers.begin(), watcher.numbers.end(), msg_TabSlideStart), 1);
    // The strip narrows from 325 to 295 by way of 315 and 305, which makes three frame changes but
    // two step messages.
    EXPECT_EQ(std::count(watcher.numbers.begin(), watcher.numbers.end(), msg_TabSlideStep), 2);
    // The strip's pane id comes last, so a listener that reacts to the new value finds the slide
    // already finished.
    EXPECT_EQ(watcher.numbers.back(), strip->GetPaneID());   // the value follows the slide
    EXPECT_EQ(watcher.widths, (std::vector<int32_t>{315, 305, 295}));
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    EXPECT_FALSE(panels->IsSliding());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(Width(second), 270);
    EXPECT_EQ(Left(second), Left(panels));
    EXPECT_EQ(Left(first), Left(panels));   // back where it started, hidden
    strip->DetachListener(&watcher);
}

TEST_F(SideTabsTest, ThePanelsViewSlidesNinetyFivePixelsInNineStepsAndAFive) {
    AddPanel(kWidePanel, "First");
    AddPanel(kWidePanel, "Second");
    // The view's width is the distance a panel has to slide: 95 is nine steps of 10 and a
    // remainder of 5.
    panels->SetFrameSize(95, 300, false);
    settings.slide = true;
    host->paintNowCalls = 0;
    panels->BringPanelForward(2, false);
    // The nine full steps are painted at once; the remaining 5 pixels put the panels in place
    // without a paint of their own.
    EXPECT_EQ(host->paintNowCalls, 9);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    EXPECT_EQ(Left(panels->PanelAt(2)), Left(panels));
    // The panel that slid out is moved back to the view's left edge once hidden, so it is in place
    // the next time it is shown.
    EXPECT_EQ(Left(panels->PanelAt(1)), Left(panels));
    EXPECT_FALSE(panels->PanelAt(1)->IsVisible());
    // Without the preference the switch is at once.
    settings.slide = false;
    host->paintNowCalls = 0;
    panels->BringPanelForward(1, false);
    EXPECT_EQ(host->paintNowCalls, 0);
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
}

TEST_F(SideTabsTest, SlideMessagesOutOfOrderAreIgnored) {
    AddPanel(kWidePanel, "First");
    AddPanel(kWidePanel, "Second");
    const int32_t firstLeft = Left(panels->PanelAt(1));
    TMessage step(msg_TabSlideStep), end(msg_TabSlideEnd);
    // No start message has come, so neither a step nor an end may move a panel.
    panels->ReceiveMessage(&step);
    panels->ReceiveMessage(&end);
    EXPECT_EQ(Left(panels->PanelAt(1)), firstLeft);
    // Panel 1 is already current, 3 lies past the two panels and -1 before the first, so none of
    // them may start a slide.
    for (int16_t index : {int16_t(1), int16_t(3), int16_t(-1)}) {
        TTabSlideMessage start(index, strip, 20);
        panels->ReceiveMessage(&start);
        EXPECT_FALSE(panels->IsSliding()) << index;
    }
    // During a slide a plain request to switch is ignored.
    TTabSlideMessage start(2, strip, 20);
    panels->ReceiveMessage(&start);
    ASSERT_TRUE(panels->IsSliding());
    // The slide to panel 2 is under way but not over, so the current index is still 1 after this
    // call.
    panels->BringPanelForward(2, false);
    EXPECT_EQ(panels->GetCurrentIndex(), 1);
    // The end message alone completes the switch: no step was sent during this slide, yet panel 2
    // becomes current.
    panels->ReceiveMessage(&end);
    EXPECT_FALSE(panels->IsSliding());
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
}

TEST_F(SideTabsTest, TheSashDragIsClampedToTheTabsLimitsAndKept) {
    TPanel* first = AddPanel(kWidePanel, "First", 300, 150, 350);
    QDRect sash;
    strip->GetSashRect(sash);
    // The pointer's path is given in screen coordinates, whereas the press in the drag helper
    // below stays in window coordinates.
    auto screen = [&](int16_t h) {
        QDPoint p{int16_t(sash.top + 40), h};
        strip->LocalPointToWindow(p);
        POINT s{p.h, p.v};
        ClientToScreen(host->Window(), &s);
        return s;
    };
    const int16_t start = int16_t(sash.left + 2);
    auto drag = [&](int16_t from, std::vector<POINT> path, uint32_t when) {
        // The path is in force only while this object lives, so it is made before the press and
        // kept until the strip has finished tracking.
        const browser_test::HeldAlong held(std::move(path));
        QDPoint press{int16_t(sash.top + 40), from};
        strip->LocalPointToWindow(press);
        SMouseDownEvent click = pane_test::MakeClick(press.h, press.v, when);
        strip->HandleLeftMouseDown(click);
    };
    // The pointer passes both limits in one drag: 300 - 200 = 100 is under the smallest width of
    // 150, and the final 300 + 300 = 600 is cut to the largest, 350, giving a strip of 25 + 350 =
    // 375.
    drag(start, {screen(int16_t(start - 200)), screen(int16_t(start + 20)), screen(int16_t(start + 300))}, 1000);
    EXPECT_EQ(first->GetTab()->GetPanelWidth(), 350);
    EXPECT_EQ(Width(strip), 375);
    // Far to the left: the smallest width.
    strip->GetSashRect(sash);
    // From 350 the pointer goes 202 pixels left, which would leave 148, so the limit of 150
    // applies and the strip ends at 175.
    drag(int16_t(sash.left + 2), {screen(int16_t(sash.left - 200))}, 5000);
    EXPECT_EQ(first->GetTab()->GetPanelWidth(), 150);
    EXPECT_EQ(Width(strip), 175);
}

// RestoreState has three outcomes here: in an open strip it selects the saved tab, a closed strip
// is opened with its current tab kept, and after a click on a tab there is nothing left to
// restore.
TEST_F(SideTabsTest, RestoreStateReturnsToTheSavedTabUnlessTheUserClicked) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 220);
    strip->SaveState();
    strip->SelectTab(second->GetTab(), true, false);
    strip->RestoreState();
    EXPECT_EQ(strip->GetCurrentTab(), first->GetTab());
    // Closed in the meantime: only reopened, the tab left as it is.
    strip->SaveState();
    strip->SelectTab(second->GetTab(), true, false);
    strip->Close(false);
    strip->RestoreState();
    EXPECT_FALSE(strip->IsClosed());
    EXPECT_EQ(strip->GetCurrentTab(), second->GetTab());
    // A click on a tab forgets the saved state.
    strip->SaveState();
    // The second tab is the selected one at this point, so the click selects the first instead of
    // closing the strip.
    ClickTab(first->GetTab());
    EXPECT_EQ(strip->GetSavedTab(), nullptr);
    strip->SelectTab(second->GetTab(), true, false);
    strip->RestoreState();
    EXPECT_EQ(strip->GetCurrentTab(), second->GetTab());
}

TEST_F(SideTabsTest, RemovedTabsLeaveNoCurrentOrSavedTabBehind) {
    for (const char* title : {"One", "Two", "Three"})
        strip->AddTab(LStr255(title), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    strip->SetMaximumValue(3);
    strip->SelectTabIndex(3, false);
    strip->SaveState();
    strip->RemoveTab(3);   // the selected last tab, also the saved one
    EXPECT_EQ(strip->CountTabs(), 2);
    // The removed tab was the last one, so the selection moves to the tab that is last now.
    EXPECT_EQ(strip->CurrentTabIndex(), 2);
    // The saved tab is held as a pointer. If removal did not clear it, RestoreState would go on to
    // use a button that no longer belongs to the strip.
    EXPECT_EQ(strip->GetSavedTab(), nullptr);
    strip->RestoreState();   // nothing saved any more: nothing happens
    EXPECT_EQ(strip->CurrentTabIndex(), 2);
    EXPECT_EQ(strip->FindTabIndexByTitle(LStr255("Two")), 2);
    // Tab 2 is saved here so that RemoveAllTabs has both a current and a saved tab to clear.
    strip->SaveState();
    strip->RemoveAllTabs();
    EXPECT_EQ(strip->CountTabs(), 0);
    EXPECT_EQ(strip->GetCurrentTab(), nullptr);
    EXPECT_EQ(strip->GetSavedTab(), nullptr);
    strip->RestoreState();
    strip->AddTab(LStr255("Only"), kNoHelp, true, 200, true, 100, 400, kNoHelp, kNoHelp);
    // No neighbour is left to take over the selection, so there must be no current tab at all.
    strip->RemoveTab(1);
    EXPECT_EQ(strip->GetCurrentTab(), nullptr);
}

TEST_F(SideTabsTest, PaneIDsAreTbAndANumberAndStayUniquePastNinetyNine) {
    struct Case {
        int number;
        PaneIDT id;
    };
    // A pane id is four characters: after the letters there is room for two digits, and a single
    // digit is padded with a space. Numbers beyond 99 therefore cannot be written this way and
    // need another means of staying unique.
    for (const Case& c : {Case{7, FourCC("tb7 ")}, Case{42, FourCC("tb42")}}) {
        strip->ResetButtonNumbers();
        // Six calls before MakeButtonPaneID give number 7 and 41 give 42, so the first id after a
        // reset carries number 1.
        for (int i = 1; i < c.number; ++i) strip->NextButtonNumber();
        PaneIDT id = 0;
        strip->MakeButtonPaneID(id);
        EXPECT_EQ(id, c.id);
    }
    strip->ResetButtonNumbers();
    strip->AddTab(LStr255("A"), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    strip->AddTab(LStr255("B"), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    while (strip->GetButtonNumber() < 99) strip->NextButtonNumber();
    strip->AddTab(LStr255("C"), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    // Inserted at the front, D makes the order D, A, B, C, so tab 3, clicked at the end, is B.
    strip->InsertTab(LStr255("D"), kNoHelp, 1, 200, true, 100, 400);
    std::vector<PaneIDT> ids;
    for (int32_t i = 1; i <= strip->CountTabs(); ++i) {
        TVerticalTabButton* tab = strip->GetTabButton(i);
        ids.push_back(tab->GetPaneID());
        // The strip recognises a clicked tab by this message, so the two must change together
        // whenever a tab gets a new id.
        EXPECT_EQ(tab->GetValueMessage(), tab->GetPaneID());
    }
    // std::unique drops only neighbouring duplicates, so the ids have to be sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(strip->FindTabIndexByTitle(LStr255("D")), 1);
    // A renumbered tab still selects its panel when clicked.
    ClickTab(strip->GetTabButton(3));
    EXPECT_EQ(strip->CurrentTabIndex(), 3);
}

TEST_F(SideTabsTest, AddedPanelsTakeWidthsAndALayoutWithoutPanelAddsNoTab) {
    TPanel* narrow = AddPanel(kNarrowPanel, "Narrow", 30);
    ASSERT_NE(narrow, nullptr);
    // The 30 asked for is too narrow and is raised to 100.
    EXPECT_EQ(narrow->GetTab()->GetPanelWidth(), 100);
    // With false the three 9999s are ignored: the width and both limits all come from the layout's
    // 220, so this panel has one possible width.
    TPanel* own = strip->AddPanel(nullptr, strip, kNarrowPanel, nullptr, LStr255("Own"), kNoHelp, 9999, false, 9999,
                                  9999, kNoHelp, kNoHelp);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetTab()->GetPanelWidth(), 220);
    EXPECT_EQ(own->GetTab()->GetSmallestWidth(), 220);
    EXPECT_EQ(own->GetTab()->GetLargestWidth(), 220);
    EXPECT_EQ(Width(own), Width(panels));   // fitted to the view by its anchors
    std::vector<std::string> problems;
    // The sink writes to a local vector by reference, so the former sink has to be back in place
    // before the vector goes.
    const ProblemSink saved = SetProblemSink([&](std::string_view text) { problems.emplace_back(text); });
    // The failure must be reported once and leave tabs and panels matched: the two counts below
    // stay at 2, so index n still means the same panel in both.
    EXPECT_EQ(AddPanel(kNoPanel, "None"), nullptr);
    SetProblemSink(saved);
    EXPECT_EQ(strip->CountTabs(), 2);
    EXPECT_EQ(panels->GetPanelCount(), 2);
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(SideTabsTest, TheKeyboardTargetFollowsTheShowingPanel) {
    TPanel* first = AddPanel(kWidePanel, "First");
    TPanel* second = AddPanel(kNarrowPanel, "Second", 220);
    LCommander fallback;
    strip->SetFallbackCommander(&fallback);
    strip->Open(false);
    EXPECT_EQ(LCommander::GetTarget(), first->AsCommander());
    strip->SetNumericValue(2);
    EXPECT_EQ(LCommander::GetTarget(), second->AsCommander());
    strip->Close(false);
    // A closed strip shows no panel to type into, so the target goes to the fallback; opening it
    // again returns the target to the second panel, which stayed current.
    EXPECT_EQ(LCommander::GetTarget(), &fallback);
    strip->Open(false);
    EXPECT_EQ(LCommander::GetTarget(), second->AsCommander());
    strip->HidePane();
    // A hidden strip counts like a closed one here, even though it was left open.
    EXPECT_EQ(strip->CurrentPanelCommander(), &fallback);
    EXPECT_EQ(LCommander::GetTarget(), &fallback);
    strip->ShowPane();
    EXPECT_EQ(LCommander::GetTarget(), second->AsCommander());
    // The fallback is a local object, so the strip is made to point elsewhere before it is
    // destroyed. Closing then moves the target from the second panel to the strip itself.
    strip->SetFallbackCommander(strip);
    strip->Close(false);
}

TEST_F(SideTabsTest, TheSashShowsItsColoursAndGripOnTheScreen) {
    AddPanel(kWidePanel, "First");
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    QDRect sash;
    strip->GetSashRect(sash);
    // The first argument counts columns from the sash's left edge; the second is a row in the
    // strip's own coordinates.
    auto pixel = [&](int16_t dh, int16_t v) {
        QDPoint p{v, int16_t(sash.left + dh)};
        strip->LocalPointToWindow(p);
        return caelix_test::WindowPixel(host->Window(), p.h, p.v);
    };
    const int16_t middle = int16_t((sash.bottom - sash.top) / 2);
    EXPECT_EQ(pixel(0, 60), caelix_test::DrawnColour(0x0C0C, 0x5454, 0xB1B1));
    EXPECT_EQ(pixel(1, 60), caelix_test::DrawnColour(0xA5A5, 0xC4C4, 0xE6E6));
    EXPECT_EQ(pixel(4, 60), caelix_test::DrawnColour(0x9C9C, 0xCFCF, 0xFFFF));
    // Columns 2 and 3 are read at half the sash's height, where the grip is drawn.
    EXPECT_EQ(pixel(2, middle), caelix_test::DrawnColour(0x8080, 0x8080, 0x8080));   // the grip
    EXPECT_EQ(pixel(3, middle), caelix_test::DrawnColour(0xAAAA, 0xAAAA, 0xAAAA));
}

}  // namespace

namespace {

TEST_F(SideTabsTest, ATabTitleIsWhiteWhileHeldAndHalfWayToWhiteWhenDisabled) {
    strip->AddTab(LStr255("Held"), kNoHelp, true, 200, true, 100, 400, kNoHelp, kNoHelp);
    strip->AddTab(LStr255("Other"), kNoHelp, false, 200, true, 100, 400, kNoHelp, kNoHelp);
    TVerticalTabButton* selected = strip->GetTabButton(1);
    TVerticalTabButton* other = strip->GetTabButton(2);
    auto channels = [](const TRGBColor& c) { return std::vector<int>{c.Red(), c.Green(), c.Blue()}; };
    other->SetHilite(true);
    // Holding the tab makes the title white whether or not it is selected; this one is not.
    EXPECT_EQ(channels(other->TitleColour()), (std::vector<int>{0xFFFF, 0xFFFF, 0xFFFF}));
    other->SetHilite(false);
    EXPECT_EQ(channels(selected->TitleColour()), (std::vector<int>{0, 0, 0}));
    selected->DisablePane();
    // Half way from black to white is 0xFFFF / 2, rounded down: 65535 / 2 = 32767, or 0x7FFF.
    EXPECT_EQ(channels(selected->TitleColour()), (std::vector<int>{0x7FFF, 0x7FFF, 0x7FFF}));
}

}  // namespace

namespace {

// The points of a shown panel, every second one, that stay in the mark painted under it
// (the panel's native controls, which paint themselves later, left out).
int UnpaintedPoints(HWND window, TPanel* panel) {
    // The mark only works as long as no panel draws in this colour, since a point painted in it
    // would be counted as missed.
    const COLORREF mark = RGB(255, 0, 255);
    QDRect frame;
    // A panel without a frame in the window gives -1, so a caller that expects 0 fails instead of
    // passing with nothing examined.
    if (!panel->GetFrameRectInWindow(frame)) return -1;
    // The mark goes on the window before the panel draws, so whatever keeps this colour was not
    // covered by DrawPane.
    caelix_test::PaintWindowArea(window, RECT{frame.left, frame.top, frame.right, frame.bottom}, mark);
    panel->DrawPane(nullptr, true, true);
    std::vector<RECT> natives;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // A hidden control covers nothing, so the panel has to paint the area under it and the
        // points there are counted.
        if (!IsWindowVisible(child)) continue;
        RECT r{};
        GetWindowRect(child, &r);
        // GetWindowRect answers in screen coordinates; the rectangle is converted as two points,
        // its corners, into the window's own.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        natives.push_back(r);
    }
    int marked = 0;
    for (int y = frame.top; y < frame.bottom; y += 2)
        for (int x = frame.left; x < frame.right; x += 2) {
            const POINT p{x, y};
            if (std::any_of(natives.begin(), natives.end(), [&](const RECT& r) { return PtInRect(&r, p); })) continue;
            marked += caelix_test::WindowPixel(window, x, y) == mark ? 1 : 0;
        }
    return marked;
}

// Every side panel of the sky window paints all of its area before its contents: nothing of
// what stood there before (the panel shown before it) shows through its gaps.
TEST_F(SideTabsTest, EverySkyWindowPanelPaintsItsWholeArea) {
    // The fixture registers only the framework and panel classes. These two sets have to be known
    // before the layouts in the loop are created.
    RegisterPlannerClasses();
    RegisterFinderPanelClasses();
    // Find, movies, options, the planners, the indicators, information and the telescope.
    for (int16_t layout : {903, 908, 910, 913, 914, 915, 916, 918, 905}) {
        TPanel* panel = AddPanel(layout, "Panel");
        ASSERT_NE(panel, nullptr) << layout;
        // Selecting without animation makes the panel the visible one at its final width, so its
        // whole area can be read at once.
        strip->SelectTab(panel->GetTab(), true, false);
        ASSERT_TRUE(panel->IsVisible()) << layout;
        EXPECT_EQ(UnpaintedPoints(host->Window(), panel), 0) << "layout " << layout;
    }
}

// With a movie listed, the movies panel paints its row, the poster's sides and what is below
// the row as well as the panel's empty area.
TEST_F(SideTabsTest, TheMoviesPanelPaintsItsWholeAreaWithAMovieListed) {
    const std::string folder = caelix_test::MakeScratchFolder("side-tabs-movie");
    ASSERT_TRUE(media_test::WriteTestMovie(folder + "Sky.avi", 160, 120, 4, 2.0, [](int, int, int) { return 0x2040C0u; }));
    // The cache is global. Movies left in it by earlier work would add rows, and the test needs
    // exactly the one scanned below.
    DeleteMovieCache();
    // The folder is scanned before the panel is made; the row count checked further down shows
    // that the movie reached the browser, so the paint check is not run on an empty list.
    GetMovieCache().ScanFolder(folder);
    TPanel* panel = AddPanel(908, "Movies");
    ASSERT_NE(panel, nullptr);
    strip->SelectTab(panel->GetTab(), true, false);
    auto* browser = dynamic_cast<TMovieBrowser*>(panel->FindPaneWithId(kMovieBrowserClassID));
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->GetRows().GetCount(), 1u);
    EXPECT_EQ(UnpaintedPoints(host->Window(), panel), 0);
    // The scratch movie must not stay listed for the tests that run later in this process.
    DeleteMovieCache();
}

}  // namespace
