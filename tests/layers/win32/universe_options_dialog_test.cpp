// The galaxies' options page over a real scene: its panes show the set, its sliders, boxes,
// name buttons and highlight popup change it at once (the label count truncated, the popup
// bringing the list of its kind forward, the window box enabling its slider), 'All' lets
// every id of the current kind through, the lists hold the shared attributes, and Cancel
// puts everything back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "app/program/program_classes.h"
#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/multi_panel_view.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/attributes/state_list_view.h"
#include "layers/universe3d/universe_options.h"
#include "location/planet_location.h"
#include "panels/neo_slider.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/framework/win32/control_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"

namespace universe_options_dialog_test {

PaneIDT Id(const char (&code)[5]) { return FourCC(code); }

class UniverseLayer : public TLayer {
public:
    UniverseLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        auto options = std::make_unique<T3dOptions>(kUniverseLayerKind);
        options->ResetToDefaults();
        SetOptions(std::move(options));
    }
    void Draw(TScene*, intptr_t, bool) override {}
};

// Its handler keeps the two sets the options dialog snapshots, as the program's does.
class UniverseLH : public scene_test::MadeLayerLH<UniverseLayer, kUniverseLayerKind> {
public:
    UniverseLH() {
        SetOptionSets(std::make_unique<T3dOptions>(kUniverseLayerKind), std::make_unique<T3dOptions>(kUniverseLayerKind));
    }
};

class UniverseOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        ClearAttributeLists();
        for (int i = 1; i <= 3; ++i) {
            LStr255 name("Group ");
            name.AppendLong(i);
            auto* group = new TNembraAttribute(i, name);
            gGroupList.AddItem(group);
        }
        auto* type = new TNembraAttribute(5, LStr255("Sc"));
        gTypeList.AddItem(type);
        // A situation without stars ends the program.
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        handlers.AddHandler(std::make_unique<UniverseLH>(), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    void TearDown() override {
        OptionsDialogTest::TearDown();
        ClearAttributeLists();
    }
    T3dOptions& Set() { return static_cast<T3dOptions&>(*situation->FindLayer(kUniverseLayerKind)->GetOptions()); }
    TOptionsDialog* Open() {
        Set().RunDialog(situation.get(), Set().GetDialogId());
        return OpenDialog();
    }
    static LPane* Pane(TOptionsDialog* dialog, PaneIDT id) { return dialog->FindPaneWithId(id); }
    static TNeoSlider* Slider(TOptionsDialog* dialog, int32_t id) {
        return dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(PaneIDT(id)));
    }
    // The slider moved to the values and let go, as a user's release announces it.
    static void Slide(TNeoSlider* slider, double high) {
        slider->SetHighValue(high, true);
        slider->AnnounceValue();
    }
    static uint16_t PanelShown(TOptionsDialog* dialog) {
        return dynamic_cast<LMultiPanelView*>(dialog->FindPaneWithId(Id("MuPa")))->GetCurrentIndex();
    }
};

TEST_F(UniverseOptionsDialog, ThePanesShowTheSetWithTheListOfItsHighlightForward) {
    Set().greatestLabelCount = 20;
    Set().nameStyle = kShowName;
    Set().imageSwitch = false;
    Set().GetFilter().highlightMode = T3dObjectArrayFilter::kByType;
    Set().GetFilter().brightest = -21.5;
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(Slider(dialog, 21218)->GetHighValue(), 20.0);
    EXPECT_DOUBLE_EQ(Slider(dialog, 21234)->GetLowValue(), -21.5);
    EXPECT_EQ(Control(dialog, Id("PrfT"))->GetNumericValue(), 1);
    EXPECT_EQ(Control(dialog, Id("PrfC"))->GetNumericValue(), 0);
    EXPECT_EQ(Pane(dialog, Id("Imag"))->GetNumericValue(), 0);
    EXPECT_EQ(Control(dialog, Id("HiKi"))->GetNumericValue(), 5);
    EXPECT_EQ(PanelShown(dialog), 5) << "filling the dialog with mode 5 brings panel 5 forward";
    EXPECT_FALSE(Pane(dialog, Id("mCut"))->IsEnabled()) << "the window is off";
    // Every list was built and holds its attributes.
    for (const PaneIDT id : {Id("AtLi"), Id("AtFn"), Id("AtFa"), Id("AtGr"), Id("AtTy")})
        ASSERT_NE(Pane(dialog, id), nullptr) << id;
    uint32_t rows = 0, columns = 0;
    dynamic_cast<TStateListView*>(Pane(dialog, Id("AtGr")))->GetTableSize(rows, columns);
    EXPECT_EQ(rows, 3u);
    dynamic_cast<TStateListView*>(Pane(dialog, Id("AtTy")))->GetTableSize(rows, columns);
    EXPECT_EQ(rows, 1u);
}

TEST_F(UniverseOptionsDialog, EachControlChangesTheSetAtOnceAndCancelPutsItBack) {
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    control_test::Recorder heard;
    T3dOptions* edited = &Set();
    edited->AttachListener(&heard);
    const auto changes = [&] {
        size_t n = 0;
        for (const auto& h : heard.heard) n += h.number == msg_OptionsEnabledChanged ? 1 : 0;
        return n;
    };

    Slide(Slider(dialog, 21218), 12.9);
    EXPECT_EQ(edited->greatestLabelCount, 12) << "the slider's value truncated";
    EXPECT_EQ(changes(), 1u);
    Slide(Slider(dialog, 21230), 4.0);
    EXPECT_DOUBLE_EQ(edited->magnitudeOffset, 4.0);
    EXPECT_DOUBLE_EQ(edited->GetMagnitudeOffsetFactor(), 1.6111111111111112);
    Slide(Slider(dialog, 'gBri'), 7.5);
    EXPECT_DOUBLE_EQ(edited->brightness, 7.5);
    EXPECT_EQ(changes(), 2u) << "the brightness slider broadcasts nothing";

    Control(dialog, 21233)->SetNumericValue(1);
    EXPECT_TRUE(edited->GetFilter().windowOn);
    EXPECT_TRUE(Pane(dialog, Id("mCut"))->IsEnabled());
    Control(dialog, Id("HiKi"))->SetNumericValue(2);
    EXPECT_EQ(edited->GetFilter().highlightMode, 2);
    EXPECT_EQ(PanelShown(dialog), 2);
    Control(dialog, Id("PrfP"))->SetNumericValue(1);
    EXPECT_EQ(edited->nameStyle, kShowCatalogueNumber) << "the other buttons' value 0 changes nothing";
    Control(dialog, 21237)->SetNumericValue(1);
    EXPECT_TRUE(edited->originCube);
    Control(dialog, Id("fBrN"))->SetNumericValue(0);
    EXPECT_FALSE(edited->attributeNames);

    // 'All' with groups highlighted lets every group through and leaves the other lists.
    Control(dialog, Id("HiKi"))->SetNumericValue(4);
    edited->GetFilter().groups.SetState(2, true);
    edited->GetFilter().filaments.SetState(7, true);
    Control(dialog, Id("AllO"))->AnnounceValue();
    EXPECT_TRUE(edited->GetFilter().groups.IsAllOn());
    EXPECT_FALSE(edited->GetFilter().filaments.IsAllOn());
    edited->DetachListener(&heard);

    TMessage cancel(msg_Cancel);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_DOUBLE_EQ(Set().magnitudeOffset, -1.5);
    EXPECT_FALSE(Set().originCube);
    EXPECT_FALSE(Set().GetFilter().windowOn);
    EXPECT_EQ(Set().GetFilter().highlightMode, T3dObjectArrayFilter::kByFilament);
}

// The situation's sets are what its document saves: a change through their panes is a
// change of the document, as the "Cube around the origin" box of a document's panel is.
TEST_F(UniverseOptionsDialog, AChangeThroughThePanesMarksTheSituationChanged) {
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"cube box", [&] { Control(dialog, 21237)->SetNumericValue(1); }},
        {"label count slider", [&] { Slide(Slider(dialog, 21218), 9.0); }},
        {"brightness slider", [&] { Slide(Slider(dialog, 'gBri'), 6.5); }},
        {"attribute names box", [&] { Control(dialog, Id("fBrN"))->SetNumericValue(0); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        situation->SetModified(false);
        change();
        EXPECT_TRUE(situation->IsModified());
    }
}

}  // namespace universe_options_dialog_test
