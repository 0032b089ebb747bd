// The planet options dialog (5104) and the two planet options windows (5107 trails, 5108
// the small bodies' colours) over a real scene: each opens with its panes filled from the
// set and the handler's preferences, each pane's change applies at once and redraws, the
// dependent panes follow their switches, OK keeps the changes as one undo step and Cancel
// puts the set back.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/messaging/command_status.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/real_range_control.h"
#include "panels/neo_slider.h"
#include "scene/options/win32/options_dialog.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/surface/planet_mapper.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

// Each test opens its dialog over a live scene with two handlers added: the quiet stars and a
// TPlanetLH. The handler list owns both, and planets is only a borrowed pointer into it. Three
// places hold what the panes change: the layer's option set, the handler's preferences, and the
// surface contrast, which is static in TPlanetMapper and so outlives a test.
class PlanetOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<planet_layer_test::QuietStarsLH>(), false);
        // The raw pointer has to be taken before the move, since the unique_ptr is empty once the
        // list has the handler.
        auto made = std::make_unique<TPlanetLH>();
        planets = made.get();
        handlers.AddHandler(std::move(made), false);
    }
    void SetUp() override {
        // The contrast is saved before anything else runs, so TearDown has a true value to put
        // back even when the base set-up fails.
        savedContrast = TPlanetMapper::GetSurfaceContrast();
        OptionsDialogTest::SetUp();
        // A fatal failure inside the base SetUp returns only from that function. Without this
        // check the next line would go on to use a host that may not have been made.
        if (HasFatalFailure()) return;
        ShowWindow(host->Window(), SW_SHOW);
    }
    void TearDown() override {
        OptionsDialogTest::TearDown();
        // Restored after the base teardown, so this is the last write and the next test starts
        // from the contrast that this one found.
        TPlanetMapper::SetSurfaceContrast(savedContrast);
    }

    // The layer and its set are looked up again at every call, so a check after OK, Cancel or Undo
    // reads what the layer holds at that moment.
    TPlanetOptions& Set() {
        auto* layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
        EXPECT_NE(layer, nullptr);
        return *layer->GetPlanetOptionSet();
    }
    TSolarSystemPreferences& Preferences() { return planets->GetPreferences(); }
    template <class T>
    static T* Pane(TOptionsDialog* dialog, PaneIDT id) {
        return dynamic_cast<T*>(dialog->FindPaneWithId(id));
    }
    // A missing pane, or one of another class, gives -999, which no test expects, so the
    // comparison fails with a plain message and no null pointer is followed.
    static double High(TOptionsDialog* dialog, PaneIDT id) {
        auto* slider = Pane<LRealRangeControl>(dialog, id);
        return slider != nullptr ? slider->GetHighValue() : -999.0;
    }
    // The colour starts as (1, 2, 3), which no test expects. If the pane is missing or is no
    // swatch, that value comes back and the comparison fails.
    static TRGBColor Swatch(TOptionsDialog* dialog, PaneIDT id) {
        TRGBColor colour(1, 2, 3);
        if (auto* swatch = Pane<LColourSwatchBase>(dialog, id)) swatch->GetSwatchColour(colour);
        return colour;
    }
    // A missing pane counts as disabled, so only a true result also shows that the pane exists.
    static bool Enabled(TOptionsDialog* dialog, PaneIDT id) {
        LPane* pane = dialog->FindPaneWithId(id);
        return pane != nullptr && pane->IsEnabled();
    }
    // A slider's thumb let go at the value, as a user's release does.
    static void Slide(TOptionsDialog* dialog, PaneIDT id, double value) {
        auto* slider = Pane<TNeoSlider>(dialog, id);
        ASSERT_NE(slider, nullptr) << id;
        // The value must be set before it is announced, because AnnounceValue takes no argument.
        // The ASSERT above leaves only this helper; the calling test runs on.
        slider->SetHighValue(value, true);
        slider->AnnounceValue();
    }
    // A box's value set as a click sets it (the globe detail box is a cluster's title).
    static void Check(TOptionsDialog* dialog, PaneIDT id, int32_t value) {
        LPane* pane = dialog->FindPaneWithId(id);
        ASSERT_NE(pane, nullptr) << id;
        // The value goes in through LPane, so this also works for 20510, which the layout test
        // looks up as an LBroadcaster and not as an LControl.
        pane->SetNumericValue(value);
    }
    // The message goes straight to the dialog, with no button involved. After OK or Cancel the
    // tests expect no open dialog, so the pointer passed in must not be used again.
    static void Press(TOptionsDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
    }
    // The scene drawn, so that a change's full redraw shows as pending.
    void Settle() {
        // Drawing clears the pending flag. A pending redraw seen later can then only come from
        // what the test did after this call.
        scene->DrawNow();
        ASSERT_FALSE(scene->IsFullRedrawPending());
    }

    TPlanetLH* planets = nullptr;
    double savedContrast = 0.4;
};

// Every pane of the set stands in one of its three layouts, of the class that shows it.
TEST_F(PlanetOptionsDialog, EveryPaneStandsInOneOfTheThreeLayouts) {
    // Each kind names the class that the pane is cast to below. kGroup and kView share the final
    // branch and need only be an LView.
    enum Kind { kControl, kSlider, kSwatch, kField, kGroup, kView, kBroadcaster };
    const struct {
        PaneIDT id;
        Kind kind;
    } panes[] = {
        {20500, kControl}, {20505, kGroup},   {20510, kBroadcaster}, {20511, kControl}, {20512, kControl},
        {20513, kControl}, {20514, kControl}, {20515, kControl}, {20517, kControl}, {20518, kControl},
        {20523, kControl}, {20524, kControl}, {20529, kControl}, {20530, kControl}, {20531, kControl},
        {20532, kControl}, {20533, kControl}, {20534, kField},   {20535, kSwatch},  {20536, kSwatch},
        {20537, kSwatch},  {20538, kSwatch},  {20539, kSwatch},  {20540, kSwatch},  {20541, kSwatch},
        {20542, kSwatch},  {20543, kSwatch},  {20544, kSwatch},  {20546, kSlider},  {20547, kSlider},
        {20548, kSlider},  {20549, kSlider},  {20550, kControl}, {20551, kControl}, {20552, kControl},
        {20553, kControl}, {20554, kControl}, {20555, kControl}, {20556, kView},    {20557, kControl},
        {20558, kControl},
    };
    // A multiset keeps repeats, so a pane that stands in two of the layouts shows a count of 2,
    // where a plain set would hide it.
    std::multiset<PaneIDT> found;
    for (int32_t command : {cmd_PlanetOptions, cmd_PlanetPathOptions, cmd_PlanetSecondOptions}) {
        TOptionsDialog* dialog = RunCommand(command);
        ASSERT_NE(dialog, nullptr) << command;
        for (const auto& p : panes) {
            LPane* pane = dialog->FindPaneWithId(p.id);
            // Absence from one layout is no failure, as each pane belongs to just one of them. The
            // counts after the loop catch a pane that was found nowhere.
            if (pane == nullptr) continue;
            found.insert(p.id);
            const bool right = p.kind == kControl   ? dynamic_cast<LControl*>(pane) != nullptr
                               : p.kind == kSlider ? dynamic_cast<TNeoSlider*>(pane) != nullptr
                               : p.kind == kSwatch ? dynamic_cast<LColourSwatchBase*>(pane) != nullptr
                               : p.kind == kField  ? dynamic_cast<LEditText*>(pane) != nullptr
                               : p.kind == kBroadcaster ? dynamic_cast<LBroadcaster*>(pane) != nullptr
                                                        : dynamic_cast<LView*>(pane) != nullptr;
            EXPECT_TRUE(right) << p.id;
        }
        // Each dialog is closed before the next command runs, so the next lookup cannot find the
        // panes of the previous one.
        Press(dialog, msg_Cancel);
        ASSERT_EQ(OpenDialog(), nullptr);
    }
    for (const auto& p : panes) EXPECT_EQ(found.count(p.id), 1u) << p.id;
    // The globe group holds the panes of the globe's grid and axis.
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    auto* group = Pane<LView>(dialog, 20505);
    ASSERT_NE(group, nullptr);
    // The search starts at the group and not at the dialog, which shows that these panes are
    // nested in it. That nesting is what lets the detail box enable or disable them together.
    for (PaneIDT id : {20511, 20512, 20513, 20514, 20515}) EXPECT_NE(group->FindPaneWithId(id), nullptr) << id;
}

// The set, the preferences and the contrast are changed before any dialog opens, because the panes
// are filled on opening. Where it matters the values differ from the starting ones: trailLabelStep
// is 25 and not 10, showTargets is true and not false. A pane that merely showed its default would
// fail.
TEST_F(PlanetOptionsDialog, EachCommandOpensItsDialogFilledFromTheSet) {
    TPlanetOptions& set = Set();
    set.labelType6Bodies = false;
    set.showTargets = true;
    set.alternateTextures = true;
    set.savedFlag18 = false;
    set.gridLines = false;
    set.gridLabels = true;
    set.surfaceDetail = true;
    set.hideDarkSide = true;
    set.pointBrightnessOffset = -120;
    set.darkSideBrightness = 0.5;
    set.trailDots = false;
    set.trailTimesInUT = true;
    set.streamOnlyFlag = true;
    set.trailLabelStep = 25;
    set.skyTrailColour = TRGBColor(0x1000, 0x2000, 0x3000);
    set.savedColour24 = TRGBColor(0x4000, 0x5000, 0x6000);
    set.showNameLabels = false;
    set.alternateLabels = true;
    Preferences().enlargeMoon = false;
    Preferences().glareMode = 3;
    Preferences().suppressBodyLabels = true;
    Preferences().trailLength = 1234;
    Preferences().asteroidSecondColour = TRGBColor(0x0101, 0x0202, 0x0303);
    TPlanetMapper::SetSurfaceContrast(0.75);

    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    // Panes whose setting was not touched above, such as 20500, 20514 and 20060, show the starting
    // state. Box 20558 has the opposite sense to its flag: hideDarkSide is true, so it reads 0. Of
    // the radio buttons 20550 to 20552, names off with alternate labels on selects 20551.
    const struct {
        PaneIDT id;
        int32_t value;
    } shown[] = {{20500, 1}, {20553, 0}, {20554, 1}, {20517, 1}, {20518, 1}, {20557, 0}, {20510, 1},
                 {20511, 0}, {20512, 1}, {20513, 1}, {20514, 1}, {20515, 1}, {20558, 0}, {20523, 0},
                 {20524, 3}, {20555, 1}, {20550, 0}, {20551, 1}, {20552, 0}, {20060, 0}};
    for (const auto& s : shown) EXPECT_EQ(Value(dialog, s.id), s.value) << s.id;
    EXPECT_DOUBLE_EQ(High(dialog, 20548), -120.0);
    EXPECT_DOUBLE_EQ(High(dialog, 20547), 0.5);
    EXPECT_DOUBLE_EQ(High(dialog, 20546), 0.75);
    EXPECT_FALSE(Enabled(dialog, 20547));   // the dark side is hidden
    EXPECT_TRUE(Enabled(dialog, 20505));
    EXPECT_EQ(Swatch(dialog, 20064), TRGBColor(0xF0F0, 0x6464, 0x4848));
    Press(dialog, msg_Cancel);

    dialog = RunCommand(cmd_PlanetPathOptions);
    ASSERT_NE(dialog, nullptr);
    for (const auto& s : {std::pair<PaneIDT, int32_t>{20529, 0}, {20530, 1}, {20531, 1}, {20532, 1}, {20533, 1},
                          {20534, 25}})
        EXPECT_EQ(Value(dialog, s.first), s.second) << s.first;
    EXPECT_DOUBLE_EQ(High(dialog, 20549), 1234.0);
    EXPECT_EQ(Swatch(dialog, 20541), TRGBColor(0x1000, 0x2000, 0x3000));
    // Neither this colour nor that of 20542 was changed above, so these two lines check the
    // starting colours of the set.
    EXPECT_EQ(Swatch(dialog, 20543), TRGBColor(0x0000, 0xCCCC, 0x0000));
    EXPECT_EQ(Swatch(dialog, 20544), TRGBColor(0x4000, 0x5000, 0x6000));
    EXPECT_EQ(Swatch(dialog, 20542), TRGBColor(0x8585, 0x2121, 0x0000));
    Press(dialog, msg_Cancel);

    dialog = RunCommand(cmd_PlanetSecondOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Swatch(dialog, 20540), TRGBColor(0x0101, 0x0202, 0x0303));
    // Compared with the preference itself and not a fixed colour, so this checks the link between
    // pane and preference whatever the default is.
    EXPECT_EQ(Swatch(dialog, 20535), Preferences().satelliteOrbitColour);
    EXPECT_EQ(Swatch(dialog, 20537), Preferences().cometOrbitColour);
}

// No pane is touched in this test: opening the dialog is enough to write to the set. With both
// flags off no radio button would match, so names are turned on, and the set then agrees with the
// button that is shown.
TEST_F(PlanetOptionsDialog, BothLabelStylesOffShowNamesOnlyAndTurnNamesOn) {
    Set().showNameLabels = false;
    Set().alternateLabels = false;
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 20550), 1);
    EXPECT_EQ(Value(dialog, 20551), 0);
    EXPECT_EQ(Value(dialog, 20552), 0);
    EXPECT_TRUE(Set().showNameLabels);
    EXPECT_FALSE(Set().alternateLabels);
}

// A change through each kind of pane reaches the set (or the preference) and redraws.
TEST_F(PlanetOptionsDialog, EachPaneChangesTheSetAtOnceAndRedraws) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    TPlanetOptions& set = Set();
    const struct {
        PaneIDT id;
        int32_t value;
        // A pointer to member lets one loop check a different flag for each row.
        bool TPlanetOptions::*field;
        bool expected;
    } boxes[] = {{20553, 0, &TPlanetOptions::labelType6Bodies, false},
                 {20554, 0, &TPlanetOptions::labelFaintPlanets, false},
                 {20517, 1, &TPlanetOptions::showTargets, true},
                 {20518, 1, &TPlanetOptions::alternateTextures, true},
                 {20557, 0, &TPlanetOptions::savedFlag18, false},
                 {20510, 1, &TPlanetOptions::surfaceDetail, true},
                 {20511, 0, &TPlanetOptions::gridLines, false},
                 {20512, 1, &TPlanetOptions::gridLabels, true},
                 {20513, 0, &TPlanetOptions::primeMeridian, false},
                 {20514, 0, &TPlanetOptions::equator, false},
                 {20515, 0, &TPlanetOptions::rotationAxis, false},
                 {20558, 0, &TPlanetOptions::hideDarkSide, true},
                 {20552, 1, &TPlanetOptions::alternateLabels, true},
                 {20550, 1, &TPlanetOptions::alternateLabels, false},
                 {20551, 1, &TPlanetOptions::showNameLabels, false}};
    // The order of the rows matters. 20510 comes before 20511 to 20515, so the globe group is
    // enabled when its panes change. 20552 comes before 20550, so that button is not already on
    // when its turn comes and its row is a real change.
    for (const auto& b : boxes) {
        // Settled for every row, so that the redraw seen below belongs to this row and not to an
        // earlier one.
        Settle();
        Check(dialog, b.id, b.value);
        EXPECT_EQ(set.*b.field, b.expected) << b.id;
        EXPECT_TRUE(scene->IsFullRedrawPending()) << b.id;
    }
    // One radio button is on, and its style alone is set.
    EXPECT_EQ(Value(dialog, 20550), 0);
    EXPECT_EQ(Value(dialog, 20552), 0);
    EXPECT_TRUE(set.alternateLabels);

    // Sliders: the thumb's value, truncated towards zero where the setting is whole.
    Settle();
    // -45.9 must give -45, where rounding down would give -46. Likewise 123.7 below gives 123,
    // where rounding to the nearest would give 124.
    Slide(dialog, 20548, -45.9);
    EXPECT_EQ(set.pointBrightnessOffset, -45);
    EXPECT_TRUE(scene->IsFullRedrawPending());
    Slide(dialog, 20548, 123.7);
    EXPECT_EQ(set.pointBrightnessOffset, 123);
    // The row for 20558 left the dark side hidden, which disables slider 20547. The box is
    // switched back on before that slider is moved.
    Control(dialog, 20558)->SetNumericValue(1);
    Slide(dialog, 20547, 0.25);
    EXPECT_DOUBLE_EQ(set.darkSideBrightness, 0.25);
    Settle();
    Slide(dialog, 20546, 0.6);
    // The contrast lives in TPlanetMapper and not in the set, so it is read from there.
    EXPECT_DOUBLE_EQ(TPlanetMapper::GetSurfaceContrast(), 0.6);
    EXPECT_TRUE(scene->IsFullRedrawPending());

    // The handler's preferences.
    Settle();
    Control(dialog, 20523)->SetNumericValue(0);
    EXPECT_FALSE(Preferences().enlargeMoon);
    EXPECT_TRUE(scene->IsFullRedrawPending());
    Control(dialog, 20524)->SetNumericValue(1);
    EXPECT_EQ(Preferences().glareMode, 1);
    Control(dialog, 20555)->SetNumericValue(1);
    EXPECT_TRUE(Preferences().suppressBodyLabels);
}

TEST_F(PlanetOptionsDialog, TheTrailAndColourWindowsChangeTheSetAndThePreferences) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetPathOptions);
    ASSERT_NE(dialog, nullptr);
    TPlanetOptions& set = Set();
    Settle();
    Control(dialog, 20530)->SetNumericValue(0);
    EXPECT_FALSE(set.trailLines);
    EXPECT_TRUE(scene->IsFullRedrawPending());
    Control(dialog, 20532)->SetNumericValue(1);
    EXPECT_TRUE(set.trailTimesInUT);
    Control(dialog, 20533)->SetNumericValue(1);
    EXPECT_TRUE(set.streamOnlyFlag);
    Control(dialog, 20534)->SetNumericValue(3);
    EXPECT_EQ(set.trailLabelStep, 3);
    // The trail length is whole and loses its fraction like the brightness offset: 777.9 gives
    // 777. It belongs to the handler's preferences, while the step above belongs to the set.
    Slide(dialog, 20549, 777.9);
    EXPECT_EQ(Preferences().trailLength, 777);
    Settle();
    Pane<LColourSwatchBase>(dialog, 20543)->SetSwatchColour(TRGBColor(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(set.localTrailColour, TRGBColor(0x1111, 0x2222, 0x3333));
    EXPECT_TRUE(scene->IsFullRedrawPending());
    Pane<LColourSwatchBase>(dialog, 20542)->SetSwatchColour(TRGBColor(0x4444, 0x5555, 0x6666));
    EXPECT_EQ(set.savedColour26, TRGBColor(0x4444, 0x5555, 0x6666));
    // OK closes the trail window, so that the second command starts with no dialog open.
    Press(dialog, msg_OK);

    dialog = RunCommand(cmd_PlanetSecondOptions);
    ASSERT_NE(dialog, nullptr);
    Settle();
    Pane<LColourSwatchBase>(dialog, 20538)->SetSwatchColour(TRGBColor(0x7777, 0x8888, 0x9999));
    EXPECT_EQ(Preferences().cometSecondColour, TRGBColor(0x7777, 0x8888, 0x9999));
    EXPECT_TRUE(scene->IsFullRedrawPending());
}

TEST_F(PlanetOptionsDialog, TheDarkSideBoxEnablesItsSlider) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    // The slider must start enabled, or its disabled state below would prove nothing. The box
    // means that the dark side is shown: 0 sets hideDarkSide and disables the slider, 1 does the
    // reverse.
    ASSERT_TRUE(Enabled(dialog, 20547));
    Control(dialog, 20558)->SetNumericValue(0);
    EXPECT_TRUE(Set().hideDarkSide);
    EXPECT_FALSE(Enabled(dialog, 20547));
    Control(dialog, 20558)->SetNumericValue(1);
    EXPECT_FALSE(Set().hideDarkSide);
    EXPECT_TRUE(Enabled(dialog, 20547));
}

TEST_F(PlanetOptionsDialog, TheGlobeDetailBoxEnablesTheGlobeGroup) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Enabled(dialog, 20505));   // off by default
    // 20511 is switched by no box of its own here. It reads as disabled because the group around
    // it is.
    EXPECT_FALSE(Enabled(dialog, 20511));
    Check(dialog, 20510, 1);
    EXPECT_TRUE(Set().surfaceDetail);
    EXPECT_TRUE(Enabled(dialog, 20505));
    EXPECT_TRUE(Enabled(dialog, 20511));
    Check(dialog, 20510, 0);
    EXPECT_FALSE(Enabled(dialog, 20505));
    EXPECT_FALSE(Enabled(dialog, 20515));
}

TEST_F(PlanetOptionsDialog, TheLabelPanesChangeTheLabelPart) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    TPlanetOptions& set = Set();
    // The menu counts its items from 1 and the style from 0, so an item is the style plus one:
    // style 3 shows as item 4, and choosing item 2 below gives style 1.
    EXPECT_EQ(Value(dialog, 20062), 4);   // bold italic
    Settle();
    Control(dialog, 20060)->SetNumericValue(1);
    EXPECT_TRUE(set.AreLabelsShown());
    EXPECT_TRUE(scene->IsFullRedrawPending());
    Control(dialog, 20062)->SetNumericValue(2);
    EXPECT_EQ(set.GetTextStyle().style, 1);
    Pane<LColourSwatchBase>(dialog, 20065)->SetSwatchColour(TRGBColor(0x1234, 0x5678, 0x9ABC));
    EXPECT_EQ(set.GetSecondLabelColour(), TRGBColor(0x1234, 0x5678, 0x9ABC));
}

// The four changes touch different parts: a flag, the switch of the whole set, the label part and
// a slider. One Undo must take back all of them. If each change were a step of its own, the first
// Undo would only return the slider to 0.
TEST_F(PlanetOptionsDialog, OKKeepsEveryChangeAsOneUndoStep) {
    TOptionsDialog* dialog = RunCommand(cmd_PlanetOptions);
    ASSERT_NE(dialog, nullptr);
    Control(dialog, 20517)->SetNumericValue(1);
    Control(dialog, 20500)->SetNumericValue(0);
    Control(dialog, 20060)->SetNumericValue(1);
    Slide(dialog, 20548, 200.0);
    // Checked before OK, so that the same values afterwards show that OK kept them.
    ASSERT_TRUE(Set().showTargets);
    ASSERT_FALSE(Set().IsEnabled());
    Press(dialog, msg_OK);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Set().showTargets);
    EXPECT_FALSE(Set().IsEnabled());
    EXPECT_EQ(Set().pointBrightnessOffset, 200);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Set().showTargets);
    EXPECT_TRUE(Set().IsEnabled());
    EXPECT_FALSE(Set().AreLabelsShown());
    EXPECT_EQ(Set().pointBrightnessOffset, 0);
    // One Redo brings the changes back together, as one Undo removed them.
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_TRUE(Set().showTargets);
    EXPECT_EQ(Set().pointBrightnessOffset, 200);
}

TEST_F(PlanetOptionsDialog, CancelPutsTheSetBack) {
    for (int32_t command : {cmd_PlanetOptions, cmd_PlanetPathOptions}) {
        TOptionsDialog* dialog = RunCommand(command);
        ASSERT_NE(dialog, nullptr);
        if (command == cmd_PlanetOptions) {
            Control(dialog, 20514)->SetNumericValue(0);
            Control(dialog, 20558)->SetNumericValue(0);
            Slide(dialog, 20547, 0.9);
            // The change must have reached the set first; otherwise Cancel would have nothing to
            // put back and the checks below would pass for no reason.
            ASSERT_FALSE(Set().equator);
            ASSERT_TRUE(Set().hideDarkSide);
        } else {
            Control(dialog, 20531)->SetNumericValue(0);
            Control(dialog, 20534)->SetNumericValue(7);
            ASSERT_FALSE(Set().trailDates);
        }
        Press(dialog, msg_Cancel);
        EXPECT_EQ(OpenDialog(), nullptr);
        // Both rounds check the fields of both windows against their starting values, so a Cancel
        // in the trail window must also leave the globe settings alone. For example the step goes
        // from 10 to 7 and back to 10.
        EXPECT_TRUE(Set().equator);
        EXPECT_FALSE(Set().hideDarkSide);
        EXPECT_DOUBLE_EQ(Set().darkSideBrightness, 1.0 / 31.0);
        EXPECT_TRUE(Set().trailDates);
        EXPECT_EQ(Set().trailLabelStep, 10);
    }
}

}  // namespace
