// The guides dialog over a real scene, opened by a family's dialog command and driven by its
// own controls: the panel shows the set, each control changes it at once, the grid choice
// moves the grid between frames, and OK keeps it all as one undo step.
#include <gtest/gtest.h>

#include <memory>

#include "app/program/program_classes.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "layers/guides/guides_layer.h"
#include "layers/layer_string_lists.h"
#include "location/planet_location.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/scene/win32/scene_window_support.h"

namespace {

// Opens the options dialog through a guide family's own command, sets its controls by pane number
// and reads the result from the layers' options in the situation. Controls act on those options at
// once, so the tests check them while the dialog is still open, then close it with OK or Cancel.
// OK leaves one undo step, even across families, and Cancel takes the changes back.
class GuidesDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        for (const TGuideFamily* f :
             {&kHorizonGuides, &kEquatorialGuides, &kEclipticGuides, &kGalacticGuides, &kSupergalacticGuides})
            handlers.AddHandler(std::make_unique<TGuidesLH>(*f), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    // Looks the options up through the situation on each call, so a check made after an undo sees
    // what the situation holds then. The cast is unchecked: the family must be one that
    // AddHandlers has added.
    TGuideOptionsBase& Set(const TGuideFamily& family) {
        return static_cast<TGuidesLayerBase*>(situation->FindLayer(family.kind))->GuideOptions();
    }
    // Checks that the command is enabled before sending it. Failures here do not stop the test and
    // the result may be null, so callers assert on it.
    TOptionsDialog* RunCommand(const TGuideFamily& family, int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        Set(family).GetCommandStatus(situation.get(), command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled);
        EXPECT_TRUE(situation->GetOptionsList().HandleCommand(situation.get(), command));
        return OpenDialog();
    }
};

TEST_F(GuidesDialog, ThePanelShowsTheSetAndADensityOfSevenAsSparse) {
    TGuideOptionsBase& set = Set(kEquatorialGuides);
    set.SetToggle(2, true);
    set.SetToggle(3, true);
    TValueList list(nullptr);
    LStr255 key;
    // The density is put in through a value list, as stored options would be, because the panel
    // itself writes 5 for its sparse choice and could not produce a 7.
    list.SetLong(set.MakeKey(kGuideOptionKeysListID, 5, key), 7, false);
    set.ReadFromValueList(list);
    TOptionsDialog* dialog = RunCommand(kEquatorialGuides, 5035);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, 20120), 3);   // the equatorial grid
    EXPECT_EQ(Value(dialog, 20101), 1);
    EXPECT_EQ(Value(dialog, 20102), 0);
    EXPECT_EQ(Value(dialog, 20106), 1);
    // The same item that stands for a density of 5 in the next test: a 7 is shown as the nearest
    // choice on offer.
    EXPECT_EQ(Value(dialog, 20107), 3);
    EXPECT_EQ(Value(dialog, 20115), 1);   // axes and plane grid
    EXPECT_FALSE(dialog->FindPaneWithId(20152)->IsEnabled());   // 3-D guides off
}

TEST_F(GuidesDialog, ControlsChangeTheSetAndOKMakesOneUndoStep) {
    TOptionsDialog* dialog = RunCommand(kEquatorialGuides, 5035);
    ASSERT_NE(dialog, nullptr);
    Control(dialog, 20107)->SetNumericValue(3);
    Control(dialog, 20102)->SetNumericValue(1);
    Control(dialog, 20110)->SetNumericValue(1);
    // Leaves the plane grid on and turns the axes off, in contrast to 20115, which stands for
    // both.
    Control(dialog, 20114)->SetNumericValue(1);
    TGuideOptionsBase& set = Set(kEquatorialGuides);
    EXPECT_EQ(set.GetGridDensity(), 5);
    EXPECT_TRUE(set.IsEquatorShown());
    EXPECT_TRUE(set.Is3dShown());
    EXPECT_TRUE(dialog->FindPaneWithId(20152)->IsEnabled());
    EXPECT_FALSE(set.AreAxesShown());
    EXPECT_TRUE(set.IsPlaneGridShown());
    // The grid choice takes the grid from one frame to another.
    Control(dialog, 20120)->SetNumericValue(3);
    EXPECT_TRUE(set.IsGridShown());
    // One choice changes two families: the equatorial grid goes off and the galactic one comes on.
    Control(dialog, 20120)->SetNumericValue(5);
    EXPECT_FALSE(set.IsGridShown());
    EXPECT_TRUE(Set(kGalacticGuides).IsGridShown());
    TMessage ok(msg_OK);
    dialog->ReceiveMessage(&ok);
    EXPECT_EQ(OpenDialog(), nullptr);
    // A single undo has to bring back everything: the density from 5 to its initial 2, the
    // equator, and the grid in the other family.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Set(kEquatorialGuides).GetGridDensity(), 2);
    EXPECT_FALSE(Set(kEquatorialGuides).IsEquatorShown());
    EXPECT_FALSE(Set(kGalacticGuides).IsGridShown());
}

TEST_F(GuidesDialog, EveryFamilyOpensItsOwnPanel) {
    // The equatorial family is not in the table because the tests above open its panel.
    struct {
        const TGuideFamily* family;
        int32_t command;
        PaneIDT panel;
    } cases[] = {{&kHorizonGuides, 5025, 20130}, {&kEclipticGuides, 5045, 20132}, {&kGalacticGuides, 5055, 20133},
                 {&kSupergalacticGuides, 5085, 20134}};
    for (const auto& c : cases) {
        TOptionsDialog* dialog = RunCommand(*c.family, c.command);
        ASSERT_NE(dialog, nullptr) << c.command;
        EXPECT_NE(dialog->FindPaneWithId(c.panel), nullptr) << c.command;
        // The poles control has the same number in each family's panel, so one line serves all the
        // cases.
        Control(dialog, 20101)->SetNumericValue(1);
        EXPECT_TRUE(Set(*c.family).ArePolesShown()) << c.command;
        // Cancel must undo a change already made to the options, and it closes the dialog before
        // the next family opens its own.
        TMessage cancel(msg_Cancel);
        dialog->ReceiveMessage(&cancel);
        EXPECT_FALSE(Set(*c.family).ArePolesShown()) << c.command;
    }
}

}  // namespace
