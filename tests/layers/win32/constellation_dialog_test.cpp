// The constellation dialogs over a real scene, opened by the options command and by the
// auto-identify row, and driven by their own controls: the panes show the set, each control
// changes it at once (the slider's value truncated, the popup choosing a set), the
// auto-identify box enables its panel, and Cancel puts everything back.
#include <gtest/gtest.h>

#include <memory>

#include "panels/neo_slider.h"
#include "app/program/program_classes.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/menus/menu_bar.h"
#include "foundation/values/value_list.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_option_rows.h"
#include "location/planet_location.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/support/test_environment.h"

namespace {

// Drives the constellation dialogs against the layer of a real situation, comparing what the
// controls show with the layer's option set and the global highlight preference. The figure sets
// are loaded once for the suite, while every test gets a set reset to its defaults. The base
// fixture's SetUp has to run first, because Set() finds the layer through the situation. The
// highlight is global and would outlast a test, so it is saved as the handlers are added and
// written back in TearDown. The menu test at the end uses no fixture and builds its own figure
// sets.
class ConstellationDialog : public scene_test::OptionsDialogTest {
protected:
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
        SetConstellationDI(std::move(di));
    }
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    void AddHandlers() override {
        saved = ConstellationHighlight();
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        handlers.AddHandler(std::make_unique<TConstellationLH>(), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    void SetUp() override {
        OptionsDialogTest::SetUp();
        // After a fatal failure in the base there may be no situation for Set() to look in.
        if (HasFatalFailure()) return;
        Set().ResetToDefaults();
    }
    void TearDown() override {
        OptionsDialogTest::TearDown();
        ConstellationHighlight() = saved;
    }
    TConstellationOptions& Set() {
        // The cast is unchecked, so the layer of this kind must be a TConstellationLayer. The
        // reference is to the layer's own options, not a copy.
        return static_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))->Options();
    }

    TConstellationHighlight saved;
};

TEST_F(ConstellationDialog, ThePanesShowTheSetAndEachControlChangesIt) {
    // Both values are set before the dialog opens, so its panes have to read them from the set.
    Set().SetBoundariesShown(true);
    Set().SetIntensity(20000);
    ASSERT_TRUE(situation->GetOptionsList().HandleCommand(situation.get(), cmd_ConstellationOptions));
    TOptionsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Control(dialog, 20002)->GetNumericValue(), 1);
    EXPECT_EQ(Control(dialog, 20013)->GetNumericValue(), 0);
    auto* slider = dynamic_cast<LRealRangeControl*>(dialog->FindPaneWithId(20004));
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->GetHighValue(), 20000);
    const int32_t defaultPosition = Control(dialog, 20001)->GetNumericValue();
    // Popup positions start at 1 while set ids start at kFirstFigureSetId, so the first set is at
    // position 1.
    EXPECT_EQ(uint32_t(defaultPosition), GetConstellationDI()->GetDefaultFigureSet() - kFirstFigureSetId + 1);

    // Points at the set inside the layer, so the checks below see changes made while the dialog is
    // still open, before OK or Cancel.
    TConstellationOptions* edited = &Set();
    Control(dialog, 20013)->SetNumericValue(1);
    EXPECT_TRUE(edited->AreFiguresShown());
    // The fraction .9 tells truncating from rounding: 12345 is expected, where rounding would give
    // 12346.
    slider->SetHighValue(12345.9, true);
    dynamic_cast<TNeoSlider*>(slider)->AnnounceValue();   // as a user's release does
    EXPECT_EQ(edited->GetIntensity(), 12345) << "the slider's value truncated";
    const int32_t rey = int32_t(GetConstellationDI()->GetAlternateFigureSet() - kFirstFigureSetId + 1);
    Control(dialog, 20001)->SetNumericValue(rey);
    EXPECT_TRUE(edited->IsAlternateFigureSetCurrent());
    Control(dialog, 20010)->SetNumericValue(1);
    EXPECT_TRUE(ConstellationHighlight().boundary) << "a highlight preference, not the set";
    dynamic_cast<LColourSwatchBase*>(dialog->FindPaneWithId(20005))->SetSwatchColour(TRGBColor(1, 2, 3));
    EXPECT_EQ(edited->GetBoundaryColour(), TRGBColor(1, 2, 3));

    TMessage cancel(msg_Cancel);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    // The set is fetched again through the situation. Figures were off at opening and the
    // intensity was 20000, so neither the box's 1 nor the slider's 12345 may remain.
    EXPECT_FALSE(Set().AreFiguresShown());
    EXPECT_EQ(Set().GetIntensity(), 20000);
}

TEST_F(ConstellationDialog, TheAutoIdentifyRowOpensItsDialogWhoseBoxEnablesItsPanel) {
    std::vector<std::unique_ptr<TOptionItem>> rows;
    AddConstellationOptionItems(Set(), situation.get(), TConstellationOptions::kOptionsGroup, rows);
    // Stops the test before rows[4], the fifth and last row, is indexed.
    ASSERT_EQ(rows.size(), 5u);
    rows[4]->DoGo();
    TOptionsDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->FindPaneWithId(20008), nullptr) << "layout 1141";
    // Pane 20002 is a box of the options dialog, so its absence shows that a different dialog
    // opened.
    EXPECT_EQ(dialog->FindPaneWithId(20002), nullptr);
    EXPECT_FALSE(dialog->FindPaneWithId(20022)->IsEnabled());
    Control(dialog, 20008)->SetNumericValue(1);
    EXPECT_TRUE(dialog->FindPaneWithId(20022)->IsEnabled());
    TMessage ok(msg_OK);
    dialog->ReceiveMessage(&ok);
    EXPECT_TRUE(Set().IsAutoIdentifyOn());
}

// The constellation menu lists each set once under its command; a set whose id lies past the
// last set command gets no item, and an '&' in a name is shown, not taken as a mnemonic.
TEST(ConstellationMenus, EverySetWithinTheCommandsGetsOneItem) {
    TConstellationDI di;
    for (int i = 0; i < 32; ++i) {
        TValueList list(nullptr);
        // The temporary std::string lives until the end of the full statement, so the pointer from
        // c_str() stays valid during the call.
        list.SetString(LStr255(10117, 11), LStr255(i == 0 ? "Rock & Roll" : ("Set " + std::to_string(i)).c_str()), false);
        auto set = std::make_unique<TAsterismGroup>();
        set->ReadFromValueList(&list, nullptr);
        di.AddFigureSet(std::move(set));
    }
    // Ids follow the order of adding: 32 sets starting at 6013 end at 6013 + 31 = 6044, one past
    // the last set command.
    ASSERT_EQ(di.GetFigureSets().back()->GetId(), 6044);
    LMenuBar bar(130);
    di.AddFigureSetMenuItems();
    // The second call must add nothing; the distance between items is checked below.
    di.AddFigureSetMenuItems();
    LMenu* menu = nullptr;
    // NextMenu steps on from the menu it is given, beginning with null. A position of 0 means that
    // the menu lacks the command.
    for (LMenu* m = nullptr; bar.NextMenu(m);)
        if (m->PositionOfCommand(cmd_ConstellationFigures) != 0) menu = m;
    ASSERT_NE(menu, nullptr);
    const int16_t first = menu->PositionOfCommand(6013);
    ASSERT_NE(first, 0);
    LStr255 text;
    menu->GetItemText(first, text);
    // Windows menus show a doubled ampersand as one, so the stored item text has two where the
    // set's name has one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "Rock && Roll");
    EXPECT_NE(menu->PositionOfCommand(6043), 0);
    EXPECT_EQ(menu->PositionOfCommand(6044), 0) << "past the last set command";
    // Sets 6013 to 6043 make 31 items in a row, so first and last are 30 apart. A set repeated
    // between them would widen the gap.
    EXPECT_EQ(menu->PositionOfCommand(6043) - first, 30) << "each set once";
}

}  // namespace
