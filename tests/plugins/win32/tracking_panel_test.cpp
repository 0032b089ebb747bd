// The heads-up display's tracking panel in the running program: its list of rows by title
// with the edition's ticks, the delay controls greyed with their switch, and the colour and
// style controls changing the display's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/controls/colour_swatches.h"
#include "framework/controls/popup_button.h"
#include "panels/browser/data_browser.h"
#include "plugins/hud/hud_plugin.h"
#include "plugins/views/chooser_item.h"
#include "plugins/views/tracking_panel.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr int16_t kTrackingWindowLayout = 3171;

class TrackingPanel : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_NE(gHUDPlugin, nullptr);
        window = LWindow::CreateFromLayout(kTrackingWindowLayout, nullptr);
        ASSERT_NE(window, nullptr);
        window->ShowPane();
        caelix_test::PumpPending();
        browser = dynamic_cast<TDataBrowser*>(window->FindPaneWithId(PaneIDT(FourCC("InfA"))));
        ASSERT_NE(browser, nullptr);
    }
    void TearDown() override {
        delete window;
        ProgramRun::TearDown();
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

    LWindow* window = nullptr;
    TDataBrowser* browser = nullptr;
};

TEST_F(TrackingPanel, ListsEveryRowByTitleWithTheEditionsTicks) {
    const TChooserList& list = gHUDPlugin->GetChooserList();
    ASSERT_EQ(browser->CountRows(browser->GetRows(), false), 74u);
    uint32_t ticked = 0, expected = 0;
    for (const auto& atom : list) expected += atom->IsChosen() ? 1 : 0;
    const TChooserAtom* previous = nullptr;
    for (uint32_t i = 1; i <= 74; ++i) {
        auto* row = dynamic_cast<TChooserItem*>(browser->RowAt(i));
        ASSERT_NE(row, nullptr) << i;
        if (previous != nullptr) EXPECT_LE(TInfoAtomTitleComparator::CompareElements(previous, &row->GetAtom()), 0) << i;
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
