/*
 * Asks a situation for the state of its commands and sends them, checking what the layers, the
 * situation itself and the commander above it each do with them. Ask turns a status query into a
 * Status value, and HandleCommand or DispatchCommand then carries the command out. The fixture
 * registers three layer kinds, and a situation made afterwards works with them; two tests put a
 * list without the feet layer in their place. Later tests follow the changes through undo, redo
 * and the modified flag.
 */
#include <gtest/gtest.h>

#include "foundation/messaging/action.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "scene/options/situation_options.h"
#include "scene/view/projector.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

struct Status {
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    std::string text;
};

Status Ask(TSituation& situation, int32_t command) {
    Status s;
    // The text comes back as a length byte followed by the characters, so text[0] is the length
    // and the copy starts at text + 1. Zeroing the buffer gives an empty text when nothing is
    // written.
    unsigned char text[256] = {0};
    situation.QueryCommandStatus(command, s.enabled, s.usesMark, s.mark, text);
    s.text.assign(reinterpret_cast<char*>(text + 1), text[0]);
    return s;
}

bool LabelsShown(TSituation& situation, int32_t kind) {
    // The kind must name an existing layer whose set is a TLabelOptions, as the static cast takes
    // that for granted.
    return static_cast<TLabelOptions*>(situation.FindLayer(kind)->GetOptions())->AreLabelsShown();
}

class SituationCommands : public testing::Test {
protected:
    void SetUp() override {
        program.Add(9000, 9000, "Stars");
        // This kind's set answers 5121 (labels shown) from its own switch.
        labelsState = program.Add(1000, 1000, "Guides", 5121);
        program.Add(2000, 2000, "Feet", 6005);
    }
    ProgramHandlerList program;
    TestLH* labelsState = nullptr;
};

TEST_F(SituationCommands, FrameModesAreMarkedAndAnnounced) {
    TSituation situation;
    situation.GetLocalizer()->SetMode(4805);
    // The five frame commands form one choice: each can be marked, and only the one in force
    // carries the mark.
    for (int32_t command = 4805; command <= 4809; ++command) {
        const Status s = Ask(situation, command);
        EXPECT_TRUE(s.enabled) << command;
        EXPECT_TRUE(s.usesMark) << command;
        EXPECT_EQ(s.mark, command == 4805 ? 18 : 0) << command;
    }
    // Announced even when the mode is already in force; the localizer follows.
    EXPECT_TRUE(situation.HandleCommand(4805, nullptr));
    EXPECT_TRUE(situation.HandleCommand(4808, nullptr));
    EXPECT_EQ(situation.GetLocalizer()->GetMode(), 4808);
    EXPECT_EQ(Ask(situation, 4808).mark, 18);
}

// Commands the situation only answers for: offered, and left to the chain above it. The
// chain above also decides whether a window below the situation may go.
TEST_F(SituationCommands, CommandsAndRemovalsForTheChainAbove) {
    struct Above : LCommander {
        Above() : LCommander(nullptr) {}
        bool HandleCommand(CommandT command, void*) override {
            taken.push_back(int32_t(command));
            return true;
        }
        // Answers false, the opposite of what a situation with nothing above it says, so a false
        // result can only have come from here.
        bool AllowSubCommanderRemoval(LCommander* sub) override {
            asked = sub;
            return false;
        }
        std::vector<int32_t> taken;
        LCommander* asked = nullptr;
    } above;
    TSituation situation(&above);
    for (int32_t command : {4020, 4504, 4804, 5112}) {
        EXPECT_TRUE(Ask(situation, command).enabled) << command;
        // True here is the answer of the commander above, whose list then proves that each command
        // arrived once and in order.
        EXPECT_TRUE(situation.HandleCommand(command, nullptr)) << command;
    }
    EXPECT_EQ(above.taken, (std::vector<int32_t>{4020, 4504, 4804, 5112}));

    LCommander window(&situation);
    EXPECT_FALSE(situation.AllowSubCommanderRemoval(&window));
    EXPECT_EQ(above.asked, &window);
    TSituation alone(nullptr);
    EXPECT_TRUE(alone.AllowSubCommanderRemoval(&window));
}

// The go-to dialog is offered except on board the ship; without a scene there is no
// overlay to remove.
TEST_F(SituationCommands, GoToIsNotOfferedOnTheShipAndNoOverlayWithoutAScene) {
    TSituation situation;
    situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    EXPECT_TRUE(Ask(situation, 4015).enabled);
    situation.SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_TRUE(Ask(situation, 4015).enabled);
    situation.SetLocation(std::make_unique<TSpaceShipLocation>());
    EXPECT_FALSE(Ask(situation, 4015).enabled);
    EXPECT_FALSE(Ask(situation, 5075).enabled);
    // Counts as handled even though it is disabled and there is nothing to remove.
    EXPECT_TRUE(situation.HandleCommand(5075, nullptr));
}

TEST_F(SituationCommands, ALayerThatHandlesACommandKeepsItFromTheSituationsOwnSet) {
    TSituation situation;
    // Fixes the starting state; the same reading after the command then shows that the situation's
    // own switch was not touched.
    ASSERT_TRUE(situation.GetOptions().IsFeetShown());
    EXPECT_TRUE(situation.HandleCommand(6005, nullptr));
    EXPECT_TRUE(situation.GetOptions().IsFeetShown());
    EXPECT_FALSE(situation.FindLayer(2000)->IsShown());
}

TEST_F(SituationCommands, FeetCommandOfTheSituationsOwnSet) {
    // Made after the fixture's list and before the situation, so the situation gets its layers
    // from this one and 6005 reaches its own set.
    ProgramHandlerList bare;   // no layer answers 6005 here
    bare.Add(9000, 9000);
    TSituation situation;
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));   // on the ground
    Status s = Ask(situation, 6005);
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.mark, 0x12);
    EXPECT_TRUE(situation.HandleCommand(6005, nullptr));
    EXPECT_FALSE(situation.GetOptions().IsFeetShown());
    EXPECT_EQ(Ask(situation, 6005).mark, 0);
}

TEST_F(SituationCommands, TheFeetAreOfferedOnlyNearASurfaceUnlessThePreferenceAllowsThemAnywhere) {
    ProgramHandlerList bare;
    bare.Add(9000, 9000);
    TSituation situation;
    // The preferences are shared beyond this test, so the old values are put back below. The
    // checks in between do not end the test when they fail, so the restoring line is still
    // reached.
    const TScenePreferences saved = GetScenePreferences();
    GetScenePreferences().feetNearSurfaceOnly = true;
    auto surface = std::make_unique<TPlanetLocation>(3);
    // The limit is exclusive: 119999.0 still offers the feet, 120000.0 no longer does.
    surface->SetRange(119999.0);
    TPlanetLocation* onEarth = surface.get();
    situation.SetLocation(std::move(surface));
    EXPECT_TRUE(Ask(situation, 6005).enabled);
    onEarth->SetRange(120000.0);
    EXPECT_FALSE(Ask(situation, 6005).enabled);
    situation.SetLocation(std::make_unique<TSpaceShipLocation>());
    EXPECT_FALSE(Ask(situation, 6005).enabled);
    // The set still shows its switch, though the chain above answers for a disabled command.
    bool enabled = true, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    // Both flags start with the opposite of the expected values, so the checks pass only if the
    // set writes them.
    situation.GetOptions().GetCommandStatus(&situation, 6005, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_EQ(mark, 0x12);
    GetScenePreferences().feetNearSurfaceOnly = false;
    EXPECT_TRUE(Ask(situation, 6005).enabled);
    GetScenePreferences() = saved;

    // The dialog command is always offered; the set answers nothing else.
    EXPECT_TRUE(Ask(situation, cmd_SituationOptionsDialog).enabled);
    enabled = true;
    usesMark = true;
    situation.GetOptions().GetCommandStatus(&situation, 6006, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(usesMark);
}

TEST_F(SituationCommands, GoingDownIsOfferedOnlyOnABody) {
    TSituation situation;
    situation.SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_FALSE(Ask(situation, 4024).enabled);
    EXPECT_TRUE(situation.HandleCommand(4024, nullptr));   // nothing moves
    situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    situation.GetLocation()->SetRange(500.0);
    EXPECT_TRUE(Ask(situation, 4024).enabled);
    EXPECT_TRUE(situation.HandleCommand(4024, nullptr));
    // Without the body's family the lowest place is one metre up.
    EXPECT_EQ(situation.GetLocation()->GetRange(), 1.0);
}

TEST_F(SituationCommands, CommandsNobodyKnowsAreDisabled) {
    TSituation situation;
    for (int32_t command : {4700, 4750, 9999}) {
        EXPECT_FALSE(Ask(situation, command).enabled) << command;
        EXPECT_FALSE(situation.HandleCommand(command, nullptr)) << command;
    }
}

TEST_F(SituationCommands, LabelsCommandTextFollowsTheLabelsState) {
    TSituation situation;
    EXPECT_EQ(Ask(situation, 5110).text, "Hide Lab&els");
    // Switching off the set that answers 5121 is enough to turn the text from Hide to Show, while
    // the other layers stay as they are. The text alone carries the state; no mark is used.
    situation.FindLayer(1000)->GetOptions()->SetEnabled(false);
    EXPECT_EQ(Ask(situation, 5110).text, "Show Lab&els");
    EXPECT_FALSE(Ask(situation, 5110).usesMark);
}

TEST_F(SituationCommands, LabelsOnAndOffUndoAndRedo) {
    TSituation situation;
    // Cleared so that the flag found set below is the work of the command.
    situation.SetModified(false);
    ASSERT_TRUE(LabelsShown(situation, 9000));
    EXPECT_TRUE(situation.HandleCommand(5110, nullptr));   // labels shown: hide them all
    EXPECT_FALSE(LabelsShown(situation, 9000));
    EXPECT_FALSE(LabelsShown(situation, 2000));
    EXPECT_TRUE(situation.IsModified());
    EXPECT_EQ(situation.GetLastActionKind(), kNoActionKind);

    EXPECT_TRUE(Ask(situation, cmd_Undo).enabled);
    situation.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(LabelsShown(situation, 9000));
    EXPECT_TRUE(LabelsShown(situation, 2000));
    situation.DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(LabelsShown(situation, 9000));
}

TEST_F(SituationCommands, ResetViewOptionsIsUndoable) {
    TSituation situation;
    situation.FindLayer(9000)->GetOptions()->SetEnabled(false);
    // 9 differs from the 3 that a reset brings, so both the reset and the undo show in this value:
    // 9, 3, 9.
    situation.GetOptions().nearObjectsLimit = 9;
    EXPECT_TRUE(situation.HandleCommand(4501, nullptr));
    EXPECT_TRUE(situation.FindLayer(9000)->IsShown());
    EXPECT_EQ(situation.GetOptions().nearObjectsLimit, 3);
    situation.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(situation.FindLayer(9000)->IsShown());
    EXPECT_EQ(situation.GetOptions().nearObjectsLimit, 9);
    situation.DispatchCommand(cmd_Redo, nullptr);
    EXPECT_TRUE(situation.FindLayer(9000)->IsShown());
}

// Does nothing when undone or redone; only the act of posting it is of interest.
class KindAction : public LAction {
public:
    KindAction() : LAction(11000, 6, true) {}

protected:
    void PerformRedo() override {}
    void PerformUndo() override {}
};

TEST_F(SituationCommands, ActionsOfAKindAreRememberedWithoutMarkingModified) {
    TSituation situation;
    situation.SetModified(false);
    // Posting with a kind stores the kind and leaves the modified flag; posting without one clears
    // the kind and sets the flag. The order matters, as the plain posting has to find ZOOM there
    // to clear.
    situation.SubmitUndoableActionOfKind(new KindAction, 'ZOOM');
    EXPECT_EQ(situation.GetLastActionKind(), uint32_t('ZOOM'));
    EXPECT_FALSE(situation.IsModified());
    situation.SubmitUndoableAction(new KindAction);
    EXPECT_EQ(situation.GetLastActionKind(), kNoActionKind);
    EXPECT_TRUE(situation.IsModified());
}

}  // namespace
