// The side tab strip of a document's sky window in the running program: the edition's
// panels with their scene, the strip closed at first, a panel shown by its tab with the
// keyboard on it, the window's command that hides and shows the whole strip, and no bare strip
// in an edition without panels.
#include <gtest/gtest.h>

#include "app/product/product.h"
#include "app/windows/sky_window.h"
#include "framework/app/dialog_keys.h"
#include "framework/views/multi_panel_view.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/sky_window_run.h"

namespace {

using namespace program_test;

class SkyWindowPanels : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
        ASSERT_NE(strip, nullptr);
    }
    int16_t Width(LPane* pane) const {
        int16_t width = 0, height = 0;
        pane->CopyFrameSize(width, height);
        return width;
    }

    TSceneTabs* strip = nullptr;
};

TEST_F(SkyWindowPanels, TheEditionsPanelsAreAddedAndTheStripStartsClosed) {
    EXPECT_TRUE(strip->IsClosed());
    EXPECT_EQ(Width(strip), 25);
    std::vector<std::string> titles;
    for (int32_t i = 1; i <= strip->CountTabs(); ++i) {
        LStr255 title;
        ASSERT_TRUE(strip->GetTabTitle(title, i));
        titles.push_back(Text(title));
    }
    // No movies folder beside the program: no movies panel.
    EXPECT_EQ(titles, (std::vector<std::string>{"Find", "Options", "Planner", "Info", "Indicators"}));
    LMultiPanelView* panels = strip->FindMultiPanelView();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->GetPanelCount(), 5);
    for (uint16_t i = 1; i <= 5; ++i) {
        auto* panel = dynamic_cast<TPanel*>(panels->PanelAt(i));
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->GetAssociatedScene(), window->GetScene()) << i;
        EXPECT_EQ(panel->GetTab(), strip->GetTabButton(i)) << i;
    }
    EXPECT_EQ(strip->GetCurrentTab(), strip->GetTabButton(1));
    EXPECT_EQ(strip->GetTabButton(1)->GetSmallestWidth(), 120);
    EXPECT_EQ(strip->GetTabButton(2)->GetLargestWidth(), 500);
}

TEST_F(SkyWindowPanels, APanelFoundByItsTitleOpensTheStripAndTakesTheKeyboard) {
    TVerticalTabButton* options = strip->FindTabByTitle(LStr255("Options"));
    ASSERT_NE(options, nullptr);
    strip->SelectTab(options, true, false);
    strip->Open(false);
    EXPECT_FALSE(strip->IsClosed());
    EXPECT_EQ(Width(strip), options->GetPanelWidth() + 25);
    LMultiPanelView* panels = strip->FindMultiPanelView();
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    auto* panel = dynamic_cast<TPanel*>(panels->PanelAt(2));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(LCommander::GetTarget(), panel->AsCommander());
    strip->Close(false);
    EXPECT_EQ(LCommander::GetTarget(), static_cast<LCommander*>(window->GetScene()));
}

// F6 as the main loop takes it turns an open strip to its next panel, which takes the keys; a
// closed strip is left alone. Turning goes round both ways.
TEST_F(SkyWindowPanels, F6TurnsAnOpenStripToItsNextPanelAndRoundBothWays) {
    HWND sky = window->GetWindowHandle();
    SetActiveWindow(sky);
    SetFocus(sky);
    MSG f6{};
    f6.hwnd = sky;
    f6.message = WM_KEYDOWN;
    f6.wParam = VK_F6;
    ASSERT_TRUE(strip->IsClosed());
    EXPECT_FALSE(OfferToDialogKeys(f6));
    EXPECT_EQ(strip->CurrentTabIndex(), 1);

    strip->Open(false);
    LMultiPanelView* panels = strip->FindMultiPanelView();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(GetActiveWindow(), sky);
    EXPECT_TRUE(OfferToDialogKeys(f6));
    EXPECT_EQ(strip->CurrentTabIndex(), 2);
    auto* second = dynamic_cast<TPanel*>(panels->PanelAt(2));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(LCommander::GetTarget(), second->AsCommander());

    const int32_t count = strip->CountTabs();
    EXPECT_EQ(strip->TurnPanel(true), panels->PanelAt(1));
    EXPECT_EQ(strip->TurnPanel(true), panels->PanelAt(uint16_t(count)));
    EXPECT_EQ(strip->CurrentTabIndex(), count);
    EXPECT_EQ(strip->TurnPanel(false), panels->PanelAt(1));
    strip->Close(false);
    EXPECT_EQ(strip->TurnPanel(false), nullptr);
}

TEST_F(SkyWindowPanels, TheShowAllControlsCommandHidesAndShowsTheStrip) {
    ASSERT_TRUE(strip->IsVisible());
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_FALSE(strip->IsVisible());
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_TRUE(strip->IsVisible());
}

// Every edition's sky window: the strip shows only with tabs in it, and the sky begins where
// the strip ends (or at the content's left edge without it), so no bare strip stands beside
// the sky. The Tavisk edition has no side panels and its strip stood empty; the Orlin
// edition's window has no strip at all.
class SkyWindowStripEditions : public ProgramRun, public testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition(GetParam(), false);
        ProgramRun::SetUp();
        StartSkyWindow(window);
    }
    void TearDown() override {
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    TSkyWindow* window = nullptr;
};

TEST_P(SkyWindowStripEditions, NoBareStripStandsBesideTheSky) {
    ASSERT_NE(window, nullptr);
    auto* strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
    if (strip == nullptr) return;
    auto* scene = dynamic_cast<LPane*>(window->GetScene());
    ASSERT_NE(scene, nullptr);
    QDRect stripFrame{}, sceneFrame{};
    strip->GetFrameRectInWindow(stripFrame);
    scene->GetFrameRectInWindow(sceneFrame);
    const bool shown = strip->GetVisibleState() == triState_On;
    EXPECT_EQ(shown, strip->CountTabs() > 0) << strip->CountTabs() << " tabs";
    EXPECT_EQ(sceneFrame.left, shown ? stripFrame.right : stripFrame.left);
    // Showing all controls again keeps an empty strip hidden.
    if (strip->CountTabs() > 0) return;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
        EXPECT_FALSE(strip->IsVisible()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SkyWindowStripEditions, testing::Values('y', 'j', 'd', 'p', 't'));

}  // namespace
