// The heads-up display's tracking panel in the running program, opened as a panel of the
// preferences window: its list of rows by title with the edition's ticks, the delay controls
// greyed with their switch, the colour and style controls changing the display's settings,
// and the window growing with it while it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/preferences/gl_preferences.h"
#include "app/preferences/preferences.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panes.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/popup_button.h"
#include "framework/views/multi_panel_view.h"
#include "panels/browser/data_browser.h"
#include "plugins/hud/hud_plugin.h"
#include "plugins/views/chooser_item.h"
#include "plugins/views/tracking_panel.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// The edition without professional features: the display's panel is the fifth, OpenGL's the sixth.
constexpr int32_t kTrackingPanelIndex = 5;
constexpr int32_t kOpenGLPanelIndex = 6;

class TrackingPanel : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        SetGLPrefsFileForTesting(mRoot + "Caelix.ini");
        Start();
        ASSERT_NE(gHUDPlugin, nullptr);
        ASSERT_TRUE(application->HandleCommand(cmd_Preferences, nullptr));
        caelix_test::PumpPending();
        window = GetPreferenceDialog();
        ASSERT_NE(window, nullptr);
        Choose(kTrackingPanelIndex);
        browser = dynamic_cast<TDataBrowser*>(window->FindPaneWithId(PaneIDT(FourCC("InfA"))));
        ASSERT_NE(browser, nullptr);
    }
    void TearDown() override {
        // The window closes on the first panel: the program keeps the last one for the run.
        if (TPreferenceDialog* open = GetPreferenceDialog()) {
            window = open;
            Choose(1);
            open->PerformClose();
        }
        SetGLPrefsFileForTesting("");
        ProgramRun::TearDown();
    }
    void Choose(int32_t panel) {
        auto* chooser = dynamic_cast<LControl*>(window->FindPaneWithId(kPaneChooser));
        ASSERT_NE(chooser, nullptr);
        chooser->SetNumericValue(panel);
        caelix_test::PumpPending();
    }
    LPane* ShownPanel() {
        auto* panels = dynamic_cast<LMultiPanelView*>(window->FindPaneWithId(kPanePanels));
        return panels != nullptr ? panels->PanelAt(panels->GetCurrentIndex()) : nullptr;
    }
    bool HasSizingBorder() const {
        return (GetWindowLongPtrA(window->GetWindowHandle(), GWL_STYLE) & WS_THICKFRAME) != 0;
    }
    int16_t MinimumWidth() const {
        QDRect limits;
        window->GetSizeLimits(limits);
        return limits.left;
    }
    template <class T>
    T* Find(const char (&id)[5]) {
        return dynamic_cast<T*>(window->FindPaneWithId(PaneIDT(FourCC(id))));
    }
    void Click(const char (&id)[5]) {
        LPane* pane = window->FindPaneWithId(PaneIDT(FourCC(id)));
        ASSERT_NE(pane, nullptr) << id;
        PostMessageA(pane->GetNativeWindow(), BM_CLICK, 0, 0);
        caelix_test::PumpPending();
    }

    TPreferenceDialog* window = nullptr;
    TDataBrowser* browser = nullptr;
};

TEST_F(TrackingPanel, ItsPanelGrowsWithThePreferencesWindowAndTheOthersDoNot) {
    LPane* panel = ShownPanel();
    ASSERT_NE(dynamic_cast<TTrackingPanel*>(panel), nullptr);
    EXPECT_TRUE(panel->IsVisible());
    int16_t width = 0, height = 0;
    panel->CopyFrameSize(width, height);
    EXPECT_EQ(height, ApplicationPreferences().mTrackedPanelHeight);
    RECT client{};
    GetClientRect(window->GetWindowHandle(), &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height + 50);
    EXPECT_TRUE(HasSizingBorder());
    EXPECT_EQ(MinimumWidth(), 390);
    // The window made taller, the panel follows it.
    window->ResizeContentTo(int16_t(width + 40), int16_t(height + 90));
    caelix_test::PumpPending();
    int16_t grownWidth = 0, grownHeight = 0;
    panel->CopyFrameSize(grownWidth, grownHeight);
    EXPECT_EQ(grownWidth, width + 40);
    EXPECT_EQ(grownHeight, height + 40);

    Choose(kOpenGLPanelIndex);
    EXPECT_EQ(dynamic_cast<TTrackingPanel*>(ShownPanel()), nullptr);
    EXPECT_FALSE(HasSizingBorder());
    EXPECT_EQ(MinimumWidth(), 100);
    // Closed, the window keeps the panel's height for the next opening.
    Choose(1);
    window->PerformClose();
    EXPECT_EQ(ApplicationPreferences().mTrackedPanelHeight, height + 40);
}

TEST_F(TrackingPanel, ListsEveryRowByTitleWithTheEditionsTicks) {
    const TChooserList& list = gHUDPlugin->GetChooserList();
    ASSERT_EQ(browser->CountRows(browser->GetRows(), false), 74u);
    uint32_t ticked = 0, expected = 0;
    for (const auto& atom : list) expected += atom->IsChosen() ? 1 : 0;
    const TChooserAtom* previous = nullptr;
    for (uint32_t i = 1; i <= 74; ++i) {
        auto* row = dynamic_cast<TChooserItem*>(browser->RowAt(i));
        ASSERT_NE(row, nullptr) << i;
        if (previous != nullptr) {
            EXPECT_LE(TInfoAtomTitleComparator::CompareElements(previous, &row->GetAtom()), 0) << i;
        }
        previous = &row->GetAtom();
        ticked += row->GetCellBoolean(kChooserCheckColumn) ? 1 : 0;
    }
    EXPECT_EQ(ticked, expected);
    EXPECT_GE(ticked, 22u);
    // The display keeps its list in id order.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->GetId() < b->GetId(); }));

    // A tick goes straight into the display's atom.
    auto* first = dynamic_cast<TChooserItem*>(browser->RowAt(1));
    const bool was = first->GetAtom().IsChosen();
    first->SetCellBoolean(kChooserCheckColumn, !was);
    EXPECT_EQ(first->GetAtom().IsChosen(), !was);
    const auto shared = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.get() == &first->GetAtom(); });
    EXPECT_NE(shared, list.end());
}

TEST_F(TrackingPanel, TheDelaySwitchGreysItsControlsAndTheKeysChooseTheirOwn) {
    THUDSettings& settings = gHUDPlugin->GetSettings();
    ASSERT_TRUE(settings.showAfterDelay);
    LPane* group = window->FindPaneWithId(PaneIDT(FourCC("DeDi")));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsEnabled());
    EXPECT_FALSE(window->FindPaneWithId(PaneIDT(FourCC("Opti")))->IsVisible());
    Click("ShDe");
    EXPECT_FALSE(settings.showAfterDelay);
    EXPECT_FALSE(group->IsEnabled());
    Click("ShDe");
    EXPECT_TRUE(settings.showAfterDelay);
    EXPECT_TRUE(group->IsEnabled());

    const bool shift = settings.shiftRequired;
    Click("Shif");
    EXPECT_EQ(settings.shiftRequired, !shift);
    const bool corner = settings.corner;
    Click("Corn");
    EXPECT_EQ(settings.corner, !corner);
    EXPECT_EQ(gHUDPlugin->GetStyle().corner, !corner);
}

TEST_F(TrackingPanel, TheValueColourDarkensTheTitlesAndTheStylePopupSetsTheFontsStyle) {
    auto* swatch = Find<LColourSwatchBase>("NamC");
    ASSERT_NE(swatch, nullptr);
    swatch->SetSwatchColour(TRGBColor(0x8000, 0x4000, 0x2000));
    swatch->AnnounceValue();
    EXPECT_EQ(gHUDPlugin->GetSettings().valueColour, TRGBColor(0x8000, 0x4000, 0x2000));
    EXPECT_EQ(gHUDPlugin->GetStyle().titleColour, TRGBColor(0x4000, 0x2000, 0x1000));

    auto* style = Find<LPopupButton>("Styl");
    ASSERT_NE(style, nullptr);
    for (int32_t item : {2, 4, 1}) {
        style->SetNumericValue(item);
        caelix_test::PumpPending();
        EXPECT_EQ(gHUDPlugin->GetStyle().font.GetStyle(), item - 1) << item;
    }
}

}  // namespace
