// The comet, asteroid and satellite options dialogs over a real scene of a situation with the
// program's solar-system handler: each set's dialog command opens its own layout filled from
// the set, every pane (the set's own and its label view's) changes the set at once and redraws
// the scene, OK keeps the changes as one undo step and Cancel puts them back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/messaging/command_status.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "location/planet_location.h"
#include "panels/neo_slider.h"
#include "panels/rows/option_rows.h"
#include "panels/widgets/font_popup.h"
#include "scene/options/win32/options_dialog.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/planet_layer.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tools/common/planet_handler_list.h"
#include "tests/support/test_environment.h"

namespace {

constexpr PaneIDT kLabelsBox = 20060;
constexpr PaneIDT kLabelFontPopup = 20061;
constexpr PaneIDT kLabelColourSwatch = 20064;

// One set's dialog: its commands and panes, and how its own settings are reached.
struct SetCase {
    const char* name;
    int32_t dialogCommand;
    int32_t labelsCommand;
    PaneIDT onOffPane;
    PaneIDT labelsPane;
    PaneIDT faintBox;
    PaneIDT slider;
    double slid;          // a value the slider is moved to
    int32_t truncated;    // what the set takes of it
    std::function<TSolarSystemOptions*(TPlanetLayer&)> set;
    std::function<bool&(TSolarSystemOptions&)> faint;
    std::function<int32_t(TSolarSystemOptions&)> sliderField;
    std::function<void(TSolarSystemOptions&, int32_t)> setSliderField;
};

std::vector<SetCase> Cases() {
    return {
        {"comets", 5106, 5126, 20800, 20820, 20810, 20819, 30000.9, 30000,
         [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetCometOptions(); },
         [](TSolarSystemOptions& s) -> bool& { return static_cast<TCometOptions&>(s).labelFaintComets; },
         [](TSolarSystemOptions& s) { return static_cast<TCometOptions&>(s).tailBrightness; },
         [](TSolarSystemOptions& s, int32_t v) { static_cast<TCometOptions&>(s).tailBrightness = v; }},
        {"asteroids", 5100, 5128, 20600, 20612, 20611, 20610, -150.7, -150,
         [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetAsteroidOptions(); },
         [](TSolarSystemOptions& s) -> bool& { return static_cast<TAsteroidOptions&>(s).labelFaintAsteroids; },
         [](TSolarSystemOptions& s) { return int32_t(static_cast<TAsteroidOptions&>(s).pointBrightnessOffset); },
         [](TSolarSystemOptions& s, int32_t v) { static_cast<TAsteroidOptions&>(s).pointBrightnessOffset = int16_t(v); }},
        {"satellites", 5109, 5127, 20700, 20712, 20710, 20701, 420.6, 420,
         [](TPlanetLayer& l) -> TSolarSystemOptions* { return l.GetSatelliteOptions(); },
         [](TSolarSystemOptions& s) -> bool& { return static_cast<TSatelliteOptions&>(s).labelFaintSatellites; },
         [](TSolarSystemOptions& s) { return int32_t(static_cast<TSatelliteOptions&>(s).pointBrightnessOffset); },
         [](TSolarSystemOptions& s, int32_t v) { static_cast<TSatelliteOptions&>(s).pointBrightnessOffset = int16_t(v); }},
    };
}


class MinorBodyOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    // The program's solar-system handler over the built-in "Planets" file, and the star
    // kind every situation needs.
    void AddHandlers() override {
        BuildFontMenu();   // the program builds it before its first window
        ASSERT_TRUE(planet_handler_list::FillPlanetHandlersFromFile(handlers, planetsFile, caelix_test::BuiltInPlanetsPath()));
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }

    TSolarSystemOptions& Set(const SetCase& c) {
        auto* layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
        EXPECT_NE(layer, nullptr);
        return *c.set(*layer);
    }
    static TNeoSlider* Slider(TOptionsDialog* dialog, PaneIDT id) {
        return dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(id));
    }
    // The slider moved to the value and let go, as a user's release announces it.
    static void Slide(TNeoSlider* slider, double value) {
        slider->SetHighValue(value, true);
        slider->AnnounceValue();
    }
    // A pane of the set's label view.
    template <class T>
    static T* LabelPane(TOptionsDialog* dialog, const SetCase& c, PaneIDT id) {
        LPane* view = dialog->FindPaneWithId(c.labelsPane);
        auto* labels = dynamic_cast<LView*>(view);
        return labels != nullptr ? dynamic_cast<T*>(labels->FindPaneWithId(id)) : nullptr;
    }
    static void Press(TOptionsDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
    }
    bool UndoOffered() {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        situation->QueryCommandStatus(cmd_Undo, enabled, usesMark, mark, text);
        return enabled;
    }
    // A frame drawn, so that a change's redraw shows as a pending full redraw.
    void DrawFrame() {
        scene->DrawNow();
        ASSERT_FALSE(scene->IsFullRedrawPending());
    }

    std::vector<unsigned char> planetsFile;
};

TEST_F(MinorBodyOptionsDialog, EachCommandOpensItsOwnLayoutFilledFromTheSet) {
    for (const SetCase& c : Cases()) {
        TSolarSystemOptions& set = Set(c);
        set.SetEnabled(false);
        set.SetLabelsShown(true);
        set.SetLabelColour(TRGBColor(0x1111, 0x2222, 0x3333));
        set.GetTextStyle().SetName(LStr255("Liberation Serif"));
        c.faint(set) = true;
        c.setSliderField(set, 321);
        TOptionsDialog* dialog = RunCommand(c.dialogCommand);
        ASSERT_NE(dialog, nullptr) << c.name;
        for (const SetCase& other : Cases())
            EXPECT_EQ(dialog->FindPaneWithId(other.onOffPane) != nullptr, other.onOffPane == c.onOffPane)
                << c.name << ": only its own layout";
        EXPECT_EQ(Control(dialog, c.onOffPane)->GetNumericValue(), 0) << c.name;
        EXPECT_EQ(Control(dialog, c.faintBox)->GetNumericValue(), 1) << c.name;
        ASSERT_NE(Slider(dialog, c.slider), nullptr) << c.name;
        EXPECT_DOUBLE_EQ(Slider(dialog, c.slider)->GetHighValue(), 321.0) << c.name;
        auto* labels = LabelPane<LControl>(dialog, c, kLabelsBox);
        ASSERT_NE(labels, nullptr) << c.name;
        EXPECT_EQ(labels->GetNumericValue(), 1) << c.name;
        auto* swatch = LabelPane<LColourSwatchBase>(dialog, c, kLabelColourSwatch);
        ASSERT_NE(swatch, nullptr) << c.name;
        TRGBColor shownColour;
        swatch->GetSwatchColour(shownColour);
        EXPECT_EQ(shownColour, TRGBColor(0x1111, 0x2222, 0x3333)) << c.name;
        auto* fonts = LabelPane<TFontPopup>(dialog, c, kLabelFontPopup);
        ASSERT_NE(fonts, nullptr) << c.name;
        LStr255 shown;
        fonts->GetItemText(int16_t(fonts->GetNumericValue()), shown);
        EXPECT_EQ(ToStdString(shown), "Liberation Serif") << c.name;
        Press(dialog, msg_Cancel);
        EXPECT_EQ(OpenDialog(), nullptr) << c.name;
    }
}

TEST_F(MinorBodyOptionsDialog, EachPaneChangesTheSetAndRedrawsAndCancelPutsItBack) {
    for (const SetCase& c : Cases()) {
        TOptionsDialog* dialog = RunCommand(c.dialogCommand);
        ASSERT_NE(dialog, nullptr) << c.name;
        TSolarSystemOptions& set = Set(c);
        const int32_t before = c.sliderField(set);
        const std::vector<std::function<void()>> changes = {
            [&] { Control(dialog, c.faintBox)->SetNumericValue(1); },
            [&] { Slide(Slider(dialog, c.slider), c.slid); },
            [&] { LabelPane<LControl>(dialog, c, kLabelsBox)->SetNumericValue(1); },
            [&] { LabelPane<LColourSwatchBase>(dialog, c, kLabelColourSwatch)->SetSwatchColour(TRGBColor(1, 2, 3)); },
            [&] {
                auto* fonts = LabelPane<TFontPopup>(dialog, c, kLabelFontPopup);
                fonts->SelectFontByName(LStr255("Liberation Serif"));
                const int32_t serif = fonts->GetNumericValue();
                fonts->SelectFontByName(LStr255("Liberation Sans"));
                fonts->SetNumericValue(serif);
            },
            [&] { Control(dialog, c.onOffPane)->SetNumericValue(0); },
        };
        for (size_t i = 0; i < changes.size(); ++i) {
            DrawFrame();
            changes[i]();
            EXPECT_TRUE(scene->IsFullRedrawPending()) << c.name << ": change " << i;
        }
        EXPECT_TRUE(c.faint(set)) << c.name;
        EXPECT_EQ(c.sliderField(set), c.truncated) << c.name << ": the slider's value truncated";
        EXPECT_TRUE(set.AreLabelsShown()) << c.name;
        EXPECT_EQ(set.GetLabelColour(), TRGBColor(1, 2, 3)) << c.name;
        EXPECT_EQ(ToStdString(set.GetTextStyle().name), "Liberation Serif") << c.name;
        EXPECT_FALSE(set.IsEnabled()) << c.name;

        Press(dialog, msg_Cancel);
        EXPECT_EQ(OpenDialog(), nullptr) << c.name;
        TSolarSystemOptions& after = Set(c);
        EXPECT_FALSE(c.faint(after)) << c.name;
        EXPECT_EQ(c.sliderField(after), before) << c.name;
        EXPECT_FALSE(after.AreLabelsShown()) << c.name;
        EXPECT_TRUE(after.IsEnabled()) << c.name;
        EXPECT_FALSE(UndoOffered()) << c.name << ": Cancel leaves no undo step";
    }
}

TEST_F(MinorBodyOptionsDialog, OKKeepsTheChangesAsOneUndoStep) {
    for (const SetCase& c : Cases()) {
        TOptionsDialog* dialog = RunCommand(c.dialogCommand);
        ASSERT_NE(dialog, nullptr) << c.name;
        const int32_t before = c.sliderField(Set(c));
        Control(dialog, c.faintBox)->SetNumericValue(1);
        Slide(Slider(dialog, c.slider), c.slid);
        LabelPane<LControl>(dialog, c, kLabelsBox)->SetNumericValue(1);
        Press(dialog, msg_OK);
        EXPECT_EQ(OpenDialog(), nullptr) << c.name;
        EXPECT_TRUE(c.faint(Set(c))) << c.name;
        EXPECT_EQ(c.sliderField(Set(c)), c.truncated) << c.name;
        EXPECT_TRUE(Set(c).AreLabelsShown()) << c.name;

        situation->DispatchCommand(cmd_Undo, nullptr);
        EXPECT_FALSE(c.faint(Set(c))) << c.name << ": one step takes back every change";
        EXPECT_EQ(c.sliderField(Set(c)), before) << c.name;
        EXPECT_FALSE(Set(c).AreLabelsShown()) << c.name;
        EXPECT_FALSE(UndoOffered()) << c.name << ": no step before it";
        situation->DispatchCommand(cmd_Redo, nullptr);
        EXPECT_TRUE(c.faint(Set(c))) << c.name;
        EXPECT_EQ(c.sliderField(Set(c)), c.truncated) << c.name;
        situation->DispatchCommand(cmd_Undo, nullptr);
    }
}

TEST_F(MinorBodyOptionsDialog, TheOptionsBrowserRowsGoEntryOpensTheSameDialog) {
    for (const SetCase& c : Cases()) {
        std::vector<std::unique_ptr<TOptionItem>> rows;
        MakeOptionItems(Set(c), situation.get(), kSolarOptionsGroup, rows);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        ASSERT_TRUE(rows[0]->HasGoEntry()) << c.name;
        rows[0]->DoGo();
        TOptionsDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_NE(dialog->FindPaneWithId(c.onOffPane), nullptr) << c.name;
        EXPECT_NE(dialog->FindPaneWithId(c.slider), nullptr) << c.name;
        Press(dialog, msg_Cancel);
    }
}

TEST_F(MinorBodyOptionsDialog, TheTailPicturesBoxEnablesTheirGroup) {
    const SetCase comets = Cases()[0];
    static_cast<TCometOptions&>(Set(comets)).showTailPictures = false;
    TOptionsDialog* dialog = RunCommand(comets.dialogCommand);
    ASSERT_NE(dialog, nullptr);
    LPane* group = dialog->FindPaneWithId(TCometOptions::kPicturePanesGroup);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Control(dialog, TCometOptions::kTailPicturesPane)->GetNumericValue(), 0);
    EXPECT_FALSE(group->IsEnabled()) << "filled from a set without pictures";
    Control(dialog, TCometOptions::kTailPicturesPane)->SetNumericValue(1);
    EXPECT_TRUE(static_cast<TCometOptions&>(Set(comets)).showTailPictures);
    EXPECT_TRUE(group->IsEnabled());
    Control(dialog, TCometOptions::kTailPicturesPane)->SetNumericValue(0);
    EXPECT_FALSE(static_cast<TCometOptions&>(Set(comets)).showTailPictures);
    EXPECT_FALSE(group->IsEnabled());
}

}  // namespace
