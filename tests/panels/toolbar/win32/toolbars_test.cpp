// The toolbars on a test window: the slide by the toolbar's own height with its follower, in
// steps when the slide-panels preference is on; the time toolbar against the side tab strip;
// the telescope status display's lines; the panels view that grows to its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/text/angle_text.h"
#include "foundation/values/application_settings.h"
#include "framework/layout/class_registry.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "panels/status/status_pane.h"
#include "panels/tabs/animated_multi_panel_view.h"
#include "panels/tabs/panel_registrations.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/toolbar/toolbar_view.h"
#include "panels/toolbar/win32/scene_toolbar.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "toolbox/result_codes.h"
#include "foundation/core/lstring_test_support.h"

namespace {

constexpr int16_t kSlideLayout = 29866;
constexpr int16_t kTimeToolbarLayout = 29867;
constexpr int16_t kStatusLayout = 29868;
constexpr int16_t kStripLayout = 29993;
constexpr int16_t kPagedToolbarLayout = 29870;

class SlideSettings : public TApplicationSettings {
public:
    bool GetSlidePanels() const override { return slide; }
    bool slide = false;
};

// Notes each step call with the toolbar's top at that moment.
class CountingToolbar : public TToolbarView {
public:
    explicit CountingToolbar(LStream* stream) : TToolbarView(stream) {}
    void SlideStep() override {
        int32_t left = 0, top = 0;
        CopyFrameLocation(left, top);
        stepTops.push_back(top);
    }
    std::vector<int32_t> stepTops;
};

std::unique_ptr<LayoutObject> MakeCounting(LStream& stream) { return std::make_unique<CountingToolbar>(&stream); }

int32_t Top(const LPane* pane) {
    int32_t left = 0, top = 0;
    pane->CopyFrameLocation(left, top);
    return top;
}
int32_t Left(const LPane* pane) {
    int32_t left = 0, top = 0;
    pane->CopyFrameLocation(left, top);
    return left;
}
int16_t Height(const LPane* pane) {
    int16_t width = 0, height = 0;
    pane->CopyFrameSize(width, height);
    return height;
}
int16_t Width(const LPane* pane) {
    int16_t width = 0, height = 0;
    pane->CopyFrameSize(width, height);
    return width;
}
using caelix_test::Text;

class ToolbarsTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses();
        RegisterPanelClasses();
        mSaved = &ApplicationSettings();
        test_support::SwapApplicationSettings(&settings);
    }
    void TearDown() override {
        test_support::SwapApplicationSettings(mSaved);
        RegisterPanelClasses();
        PaneTest::TearDown();
    }
    CountingToolbar* MakeSlidingToolbar() {
        RegisterLayoutClass(kToolbarViewClassID, MakeCounting);
        LPane* holder = CreatePaneFromLayout(kSlideLayout, host.get(), nullptr);
        auto* toolbar = holder != nullptr ? dynamic_cast<CountingToolbar*>(holder->FindPaneWithId(FourCC("Tool"))) : nullptr;
        follower = holder != nullptr ? holder->FindPaneWithId(FourCC("Folw")) : nullptr;
        return toolbar;
    }

    SlideSettings settings;
    LPane* follower = nullptr;
    const TApplicationSettings* mSaved = nullptr;
};

TEST_F(ToolbarsTest, WithThePreferenceOnTheToolbarSlidesInStepsOfItsUnit) {
    settings.slide = true;
    CountingToolbar* toolbar = MakeSlidingToolbar();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(follower, nullptr);
    toolbar->ToggleSlide();
    // 28 pixels at unit 8: 8, 8, 8 and the last 4; a step call after each but the last.
    EXPECT_EQ(toolbar->stepTops, (std::vector<int32_t>{-8, -16, -24}));
    EXPECT_FALSE(toolbar->IsVisible());
    EXPECT_EQ(Top(toolbar), -28);
    EXPECT_EQ(Top(follower), 0);
    EXPECT_EQ(Height(follower), 228);
    toolbar->stepTops.clear();
    toolbar->ToggleSlide();
    EXPECT_EQ(toolbar->stepTops, (std::vector<int32_t>{-20, -12, -4}));
    EXPECT_TRUE(toolbar->IsVisible());
    EXPECT_EQ(Top(toolbar), 0);
    EXPECT_EQ(Top(follower), 28);
    EXPECT_EQ(Height(follower), 200);
}

TEST_F(ToolbarsTest, WithThePreferenceOffItMovesOnceByItsHeight) {
    CountingToolbar* toolbar = MakeSlidingToolbar();
    ASSERT_NE(toolbar, nullptr);
    toolbar->ToggleSlide();
    EXPECT_TRUE(toolbar->stepTops.empty());
    EXPECT_EQ(Top(toolbar), -28);
    EXPECT_EQ(Top(follower), 0);
    EXPECT_EQ(Height(follower), 228);
}

TEST_F(ToolbarsTest, TheTimeToolbarKeepsItsLeftEdgeOnTheStripAndItsCentreGroupCentred) {
    auto* strip = dynamic_cast<TSceneTabs*>(CreatePaneFromLayout(kStripLayout, host.get(), nullptr));
    auto* toolbar = dynamic_cast<TTimeToolbar*>(CreatePaneFromLayout(kTimeToolbarLayout, host.get(), nullptr));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(toolbar, nullptr);
    LPane* centre = toolbar->FindPaneWithId(FourCC("Cent"));
    ASSERT_NE(centre, nullptr);
    TMessage changed(23241, 0, reinterpret_cast<intptr_t>(strip));
    toolbar->ReceiveMessage(&changed);
    EXPECT_EQ(Left(toolbar), 325);
    EXPECT_EQ(Width(toolbar), 275);
    QDRect c;
    centre->GetFrameRectInWindow(c);
    EXPECT_EQ(c.left, 325 + 250 - 162);
    // A hidden strip counts as no width: the toolbar's left edge goes to the strip's left.
    strip->HidePane();
    toolbar->ReceiveMessage(&changed);
    EXPECT_EQ(Left(toolbar), 0);
    EXPECT_EQ(Width(toolbar), 600);
    centre->GetFrameRectInWindow(c);
    EXPECT_EQ(c.left, 250);
    // The strip's own message number is not a frame change.
    TMessage tab(FourCC("TabP"), 0, reinterpret_cast<intptr_t>(strip));
    strip->ShowPane();
    toolbar->ReceiveMessage(&tab);
    EXPECT_EQ(Left(toolbar), 0);
}

// A control the strip pushes past the toolbar's right edge hides rather than shows cut, and
// comes back once there is room for the whole of it; one hidden by its owner stays hidden.
TEST_F(ToolbarsTest, TheTimeToolbarShowsOnlyWholeControls) {
    auto* strip = dynamic_cast<TSceneTabs*>(CreatePaneFromLayout(kStripLayout, host.get(), nullptr));
    auto* toolbar = dynamic_cast<TTimeToolbar*>(CreatePaneFromLayout(kTimeToolbarLayout, host.get(), nullptr));
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(toolbar, nullptr);
    LPane* last = toolbar->FindPaneWithId(FourCC("Last"));
    LPane* centre = toolbar->FindPaneWithId(FourCC("Cent"));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_NE(last->GetVisibleState(), triState_Off);   // 530..590 of 600: whole
    TMessage changed(23241, 0, reinterpret_cast<intptr_t>(strip));
    toolbar->ReceiveMessage(&changed);   // the strip's 325 pixels push it to 855..915
    EXPECT_EQ(last->GetVisibleState(), triState_Off);
    EXPECT_NE(centre->GetVisibleState(), triState_Off);   // the centre group stays centred, shown
    strip->HidePane();
    toolbar->ReceiveMessage(&changed);
    EXPECT_NE(last->GetVisibleState(), triState_Off);
    // Hidden by someone else: a resize that leaves room does not show it.
    last->HidePane();
    toolbar->GrowFrameBy(10, 0, false);
    EXPECT_EQ(last->GetVisibleState(), triState_Off);
}

// A row too narrow for its controls shows its chevron at its end, and the chevron turns the
// row page by page (each control whole on one of them) and back to the first; a resize that
// leaves room for the whole row hides the chevron and shows every control in its place.
TEST_F(ToolbarsTest, TheChevronTurnsARowTooNarrowForItsControls) {
    auto* toolbar = dynamic_cast<TTimeToolbar*>(CreatePaneFromLayout(kPagedToolbarLayout, host.get(), nullptr));
    ASSERT_NE(toolbar, nullptr);
    LPane* chevron = toolbar->FindPaneWithId(FourCC("More"));
    ASSERT_NE(chevron, nullptr);
    // The controls 'ctlA' to 'ctlD' by their last letter.
    const auto control = [&](char letter) { return toolbar->FindPaneWithId(PaneIDT(FourCC("ctl@") + (letter - '@'))); };
    const auto shown = [&] {
        std::string ids;
        for (char letter : {'A', 'B', 'C', 'D'})
            if (control(letter)->GetVisibleState() != triState_Off) ids += letter;
        return ids;
    };
    const auto inside = [&](char letter) {
        QDRect r{}, frame{};
        control(letter)->GetFrameRectInWindow(r);
        chevron->GetFrameRectInWindow(frame);
        return r.left >= 0 && r.right <= frame.left;
    };
    EXPECT_NE(chevron->GetVisibleState(), triState_Off);
    EXPECT_EQ(shown(), "AB");
    EXPECT_EQ(Left(chevron) + Width(chevron), 300 - 2);
    TMessage turn(int32_t(FourCC("More")), 0, reinterpret_cast<intptr_t>(chevron));
    toolbar->ReceiveMessage(&turn);
    EXPECT_EQ(shown(), "CD");
    EXPECT_TRUE(inside('C') && inside('D'));
    EXPECT_EQ(Left(control('C')), 4);
    toolbar->ReceiveMessage(&turn);
    EXPECT_EQ(shown(), "AB");
    EXPECT_EQ(Left(control('A')), 4);
    // Wide enough: no chevron, every control where the layout put it.
    toolbar->ReceiveMessage(&turn);
    toolbar->GrowFrameBy(100, 0, false);
    EXPECT_EQ(chevron->GetVisibleState(), triState_Off);
    EXPECT_EQ(shown(), "ABCD");
    EXPECT_EQ(Left(control('D')), 286);
}

TEST_F(ToolbarsTest, TheStatusDisplayShowsTheReportedAnglesAndNoPositionForNonsense) {
    LPane* holder = CreatePaneFromLayout(kStatusLayout, host.get(), nullptr);
    ASSERT_NE(holder, nullptr);
    auto* status = dynamic_cast<TStatusPane*>(holder->FindPaneWithId(FourCC("Stat")));
    ASSERT_NE(status, nullptr);
    // Without the telescope plug-in it starts with items 3 and 4.
    EXPECT_EQ(Text(status->GetStatusText()), Text(LStr255(10158, 3)));
    EXPECT_EQ(Text(status->GetDetailText()), Text(LStr255(10158, 4)));
    status->SetStatus(LStr255("Tracking").PStringPtr(), LStr255("Slewing done").PStringPtr(), -0.5, std::numbers::pi / 2);
    LStr255 first, second, want;
    status->GetCoordinateLines(first, second);
    FormatAngleForStyle(2 * std::numbers::pi - 0.5, want, true);
    EXPECT_EQ(Text(first), Text(LStr255(10158, 7)) + " " + Text(want));
    FormatDeclinationForStyle(std::numbers::pi / 2, want, true);
    EXPECT_EQ(Text(second), Text(LStr255(10158, 8)) + " " + Text(want));
    EXPECT_EQ(Text(status->GetStatusText()), "Tracking");
    // A null text keeps both; a NaN angle shows no position.
    status->SetStatus(nullptr, LStr255("x").PStringPtr(), std::nan(""), 0.3);
    EXPECT_EQ(Text(status->GetStatusText()), "Tracking");
    EXPECT_EQ(Text(status->GetDetailText()), "Slewing done");
    status->GetCoordinateLines(first, second);
    EXPECT_EQ(Text(first), Text(LStr255(10158, 7)) + " " + Text(LStr255(10158, 9)));
    EXPECT_EQ(Text(second), Text(LStr255(10158, 8)) + " " + Text(LStr255(10158, 9)));
}

TEST_F(ToolbarsTest, ThePanelsViewGrowsItsSuperviewUntilThePanelFits) {
    LPane* holder = CreatePaneFromLayout(kStatusLayout, host.get(), nullptr);
    ASSERT_NE(holder, nullptr);
    auto* panels = dynamic_cast<TAnimatedMultiPanelView*>(holder->FindPaneWithId(FourCC("aMuP")));
    ASSERT_NE(panels, nullptr);
    panels->BringPanelForward(1, false);
    LPane* panel = panels->PanelAt(1);
    ASSERT_NE(panel, nullptr);
    // Superview 100, view 80, panel 105: the superview ends at 125 and the view at 105.
    EXPECT_EQ(Height(holder), 125);
    EXPECT_EQ(Height(panels), 105);
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(ToolbarsTest, AHiddenPanelsViewShowsItsPanelWithoutResizing) {
    LPane* holder = CreatePaneFromLayout(kStatusLayout, host.get(), nullptr);
    ASSERT_NE(holder, nullptr);
    auto* panels = dynamic_cast<TAnimatedMultiPanelView*>(holder->FindPaneWithId(FourCC("aMuP")));
    ASSERT_NE(panels, nullptr);
    panels->HidePane();
    panels->BringPanelForward(1, false);
    EXPECT_EQ(Height(holder), 100);
    EXPECT_NE(panels->PanelAt(1), nullptr);
}

}  // namespace
