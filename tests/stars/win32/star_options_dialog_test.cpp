// The star options dialog over a real scene, opened by the star options' own command: its
// panes show the set, each pane's change applies at once, OK keeps every change as one undo
// step and Cancel puts them all back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/preferences/preferences.h"
#include "app/program/program_classes.h"
#include "foundation/messaging/command_status.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "panels/neo_slider.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/scene/win32/scene_window_support.h"

namespace {

// Opens the dialog through the star options' own command, works its panes by id, and compares them
// with the TStarOptions behind the scene's star layer. Changes go through the controls'
// announcements and reach the set while the dialog is still open; OK or Cancel then arrives as a
// message and closes it. Stars() finds the set afresh on each call, and the tests ask for it again
// after an undo instead of relying on an earlier reference.
class StarOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    // Without this handler the situation would have no star layer for Stars() to find.
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<TStarLH>(), false);
    }
    // Needs a situation that already has its star layer, as neither the lookup nor the cast is
    // checked.
    TStarOptions& Stars() { return *dynamic_cast<TStarOptions*>(situation->FindLayer(kStarLayerKind)->GetOptions()); }
    // Asks for the command's status before running it, as a menu would. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value; callers check the returned dialog
    // for null.
    TOptionsDialog* RunCommand(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        Stars().GetCommandStatus(situation.get(), command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled);
        EXPECT_TRUE(Stars().HandleCommand(situation.get(), command));
        return OpenDialog();
    }
    template <class T>
    T* Pane(TOptionsDialog* dialog, PaneIDT id) {
        // Gives null both for an id the layout does not have and for a pane of another type.
        return dynamic_cast<T*>(dialog->FindPaneWithId(id));
    }
    // Moves a slider's thumbs as a user's release does: the values, then one announcement.
    void Slide(TOptionsDialog* dialog, PaneIDT id, double low, double high) {
        auto* slider = Pane<TNeoSlider>(dialog, id);
        ASSERT_NE(slider, nullptr) << id;
        // A slider with a single thumb has no low value, so the low argument is ignored for it.
        if (slider->HasLowValue()) slider->SetLowValue(low, true);
        slider->SetHighValue(high, true);
        slider->AnnounceValue();
    }
    // Hands the message straight to the dialog, with no button involved. After OK or Cancel the
    // dialog is gone and its pointer must not be used.
    static void Press(TOptionsDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
    }
    void Undo() { situation->DispatchCommand(cmd_Undo, nullptr); }
};

TEST_F(StarOptionsDialog, ThePanesShowTheSetOnEveryTab) {
    // Set before the dialog opens, since the panes take their values from the set at that point.
    Stars().markBinaries = true;
    Stars().showClass = {true, false, true, false, true, false};
    TOptionsDialog* dialog = RunCommand(cmd_StarOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetOptionsBeingEdited(), nullptr);
    EXPECT_EQ(Value(dialog, 20400), 1);
    EXPECT_EQ(Value(dialog, 'StSl'), 1);
    EXPECT_EQ(Value(dialog, 20414), 0);   // "draw short vectors" while they are hidden
    EXPECT_EQ(Value(dialog, 20422), 1);   // inverted: the flat stars are not shown away
    EXPECT_EQ(Value(dialog, 20423), 1);
    EXPECT_EQ(Value(dialog, 20424), 0);
    EXPECT_EQ(Value(dialog, 20060), 0);
    // The class boxes by class code 0 to 5.
    const PaneIDT classBoxes[6] = {20427, 20430, 20431, 20428, 20429, 20432};
    // The alternating pattern set above makes a box wired to a neighbouring class code show up as
    // a mismatch.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Value(dialog, classBoxes[i]), Stars().showClass[size_t(i)] ? 1 : 0) << i;
    auto* distance = Pane<TNeoSlider>(dialog, 20471);
    ASSERT_NE(distance, nullptr);
    // The slider shows light years while the set holds parallax limits; their product is about
    // 65232.65. The default near limit 326163 therefore gives 0.2, and the far limit 217 gives
    // 300.6.
    EXPECT_NEAR(distance->GetLowValue(), 0.2, 1e-3);
    EXPECT_NEAR(distance->GetHighValue(), 300.6, 0.1);
    EXPECT_DOUBLE_EQ(Pane<TNeoSlider>(dialog, 20481)->GetHighValue(), 14.0);
    // The set holds hundredths of a magnitude, so its default of 500 reads as 5.0 here.
    EXPECT_DOUBLE_EQ(Pane<TNeoSlider>(dialog, 20421)->GetHighValue(), 5.0);
    EXPECT_EQ(Value(dialog, 20482), 1);
}

TEST_F(StarOptionsDialog, TheDialogOpensOnTheTabThePreferencesName) {
    // A reference to the program's live preference, which outlasts the test. The Restore object
    // puts the old value back even when an ASSERT leaves early.
    int32_t& tab = ApplicationPreferences().mStSlSetting;
    const int32_t before = tab;
    struct Restore {
        int32_t& tab;
        int32_t value;
        ~Restore() { tab = value; }
    } restore{tab, before};
    tab = 2;
    TOptionsDialog* dialog = RunCommand(cmd_StarOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 'StSl'), 2);
    EXPECT_EQ(ApplicationPreferences().mStSlSetting, 2);   // the dialog never writes it
}

TEST_F(StarOptionsDialog, OKKeepsEveryChangeAsOneUndoStep) {
    TOptionsDialog* dialog = RunCommand(cmd_StarOptions);
    ASSERT_NE(dialog, nullptr);
    Pane<LControl>(dialog, 20424)->SetNumericValue(1);
    Pane<LControl>(dialog, 20414)->SetNumericValue(1);
    Pane<LControl>(dialog, 20400)->SetNumericValue(0);
    // This is the box for class code 3, hence showClass[3] below.
    Pane<LControl>(dialog, 20428)->SetNumericValue(1);
    Pane<LColourSwatchBase>(dialog, 20419)->SetSwatchColour(TRGBColor(0x1111, 0x2222, 0x3333));
    // Uses the slider's own maximum, because the last stop is treated differently from an ordinary
    // magnitude.
    Slide(dialog, 20421, 0, Pane<TNeoSlider>(dialog, 20421)->GetMaximum());
    Slide(dialog, 20471, 0.0, 300.0);
    Slide(dialog, 20481, 0, 30.0);
    // Each change is in the set at once.
    TStarOptions& set = Stars();
    EXPECT_TRUE(set.markVariables);
    EXPECT_FALSE(set.hideShortVectors);
    EXPECT_FALSE(set.IsEnabled());
    EXPECT_TRUE(set.showClass[3]);
    EXPECT_EQ(set.binaryMarkColour, TRGBColor(0x1111, 0x2222, 0x3333));
    EXPECT_EQ(set.nearStarFaintLimit, 23000);      // the last stop means no limit
    // 65232.65 / 300 light years is 217.4, held as 217.
    EXPECT_EQ(set.farParallaxLimit, 217);
    EXPECT_EQ(set.nearParallaxLimit, 6523265);     // 0 light years stands for 0.01
    EXPECT_EQ(set.maxStarLabels, 30);
    Press(dialog, msg_OK);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Stars().markVariables);
    EXPECT_FALSE(Stars().IsEnabled());
    // A single undo has to take back all eight changes made above.
    Undo();
    TStarOptions& back = Stars();
    EXPECT_FALSE(back.markVariables);
    EXPECT_TRUE(back.hideShortVectors);
    EXPECT_TRUE(back.IsEnabled());
    EXPECT_FALSE(back.showClass[3]);
    // From here on the expected values are the defaults the set had before the dialog opened.
    EXPECT_EQ(back.binaryMarkColour, TRGBColor(0xBBBB, 0x9999, 0x8000));
    EXPECT_EQ(back.nearStarFaintLimit, 500);
    EXPECT_EQ(back.nearParallaxLimit, 326163);
    EXPECT_EQ(back.maxStarLabels, 14);
}

TEST_F(StarOptionsDialog, CancelPutsEveryChangeBack) {
    TOptionsDialog* dialog = RunCommand(cmd_StarOptions);
    ASSERT_NE(dialog, nullptr);
    Pane<LControl>(dialog, 20423)->SetNumericValue(1);
    // This box is inverted: clearing it turns showFlatStarsAway on.
    Pane<LControl>(dialog, 20422)->SetNumericValue(0);
    Pane<LControl>(dialog, 20060)->SetNumericValue(1);
    Slide(dialog, 20418, 0, 0.5);
    Slide(dialog, 20421, 0, 7.25);
    // Asserted before Cancel, because the checks after it would prove nothing if the changes had
    // never reached the set.
    ASSERT_TRUE(Stars().markBinaries);
    ASSERT_TRUE(Stars().showFlatStarsAway);
    ASSERT_TRUE(Stars().AreLabelsShown());
    ASSERT_DOUBLE_EQ(Stars().vectorScale, 0.5);
    // 7.25 magnitudes, in hundredths.
    ASSERT_EQ(Stars().nearStarFaintLimit, 725);
    Press(dialog, msg_Cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(Stars().markBinaries);
    EXPECT_FALSE(Stars().showFlatStarsAway);
    EXPECT_FALSE(Stars().AreLabelsShown());
    EXPECT_DOUBLE_EQ(Stars().vectorScale, 0.03);
    EXPECT_EQ(Stars().nearStarFaintLimit, 500);
}

TEST_F(StarOptionsDialog, TheDefaultsButtonAlsoEndsTheDistanceCut) {
    // All three differ from the defaults before the dialog opens, so the button has something to
    // reset.
    Stars().distanceCutOn = true;
    Stars().farParallaxLimit = 1000;
    Stars().limitsOn = true;
    TOptionsDialog* dialog = RunCommand(cmd_StarOptions);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 20470), 1);
    EXPECT_EQ(Value(dialog, 20460), 1);
    // A button has no value to change, so announcing it stands for the click. The set is reset at
    // once, without OK.
    Pane<LControl>(dialog, 20459)->AnnounceValue();
    TStarOptions& set = Stars();
    EXPECT_FALSE(set.distanceCutOn);
    EXPECT_EQ(set.farParallaxLimit, 217);
    EXPECT_FALSE(set.limitsOn);
}

TEST_F(StarOptionsDialog, TheOptionsDialogCommandOpensItsOwnLayout) {
    TOptionsDialog* dialog = RunCommand(cmd_OptionsDialog);
    ASSERT_NE(dialog, nullptr);
    // The tab pane exists only in the other layout, so its absence shows which one was opened.
    // Pane 20424 is in both and changes the same option.
    EXPECT_EQ(dialog->FindPaneWithId('StSl'), nullptr);
    ASSERT_NE(Pane<LControl>(dialog, 20424), nullptr);
    Pane<LControl>(dialog, 20424)->SetNumericValue(1);
    EXPECT_TRUE(Stars().markVariables);
    Press(dialog, msg_OK);
    // OK in this layout also leaves one undo step, which takes the mark off again.
    Undo();
    EXPECT_FALSE(Stars().markVariables);
}

}  // namespace
