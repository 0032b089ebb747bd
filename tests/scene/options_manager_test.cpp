// The options manager: its two lists, capture and apply, the option-set block and value
// list of the current sets, commands offered to the scratch sets, the labels command with
// and without a situation, and the situation's persistence through the manager.
#include <gtest/gtest.h>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "scene/options/options_manager.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/message_recorder.h"

using namespace scene_test;

namespace {

// Runs one UOptions over a list of three test handlers and checks how option values move between
// three places: the current sets, the scratch sets and the sets held by a situation's own layers.
// The three helpers below reach those places by handler kind. The fixture fills the handler list,
// then builds the manager on it. Each test changes one place, calls one manager or situation
// operation, and looks at the others to see what moved and what stayed. The situation-wide set is
// reached by slot, 0 for current and 1 for scratch, and not through a handler.
TLabelOptions& LayerSet(TSituation& situation, int32_t kind) {
    return *static_cast<TLabelOptions*>(situation.FindLayer(kind)->GetOptions());
}

// GetOptions fills both pointers and the first is kept. The kind must be one the fixture added,
// with a TLabelOptions set, since neither the lookup nor the cast is checked.
TLabelOptions& Current(TLHList& list, int32_t kind) {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    list.FindHandler(kind)->GetOptions(current, scratch);
    return *static_cast<TLabelOptions*>(current);
}

TLabelOptions& Scratch(TLHList& list, int32_t kind) {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    list.FindHandler(kind)->GetOptions(current, scratch);
    return *static_cast<TLabelOptions*>(scratch);
}

// A handler owning a further pair, as the planet handler owns its horizon and comet sets.
class PairsLH : public TestLH {
public:
    PairsLH() : TestLH(10000, 10000, "Planets") {
        LStr255 name;
        // The length is given by hand: 7 characters, without the terminating zero.
        name.AssignRaw("Horizon", 7);
        horizon.SetIdentity(10099, name);
        horizonScratch.SetIdentity(10099, name);
        CommandOptions::Register(0, 10099, name);
    }
    // Each pair is current first, scratch second, and the manager's two lists depend on that
    // order. The casts are needed because the method is const while the pairs hold pointers to
    // changeable sets.
    void GetFurtherOptionPairs(std::vector<std::pair<TOptions*, TOptions*>>& pairs) const override {
        pairs.push_back({const_cast<CommandOptions*>(&horizon), const_cast<CommandOptions*>(&horizonScratch)});
    }
    // The base class knows nothing of the further pair, so it has to be copied here; otherwise a
    // commit would leave the horizon's current set at its old values.
    void CommitScratchOptions() override {
        TestLH::CommitScratchOptions();
        horizon.CopyFrom(horizonScratch);
    }
    // The opposite copy to the commit: current into scratch, dropping uncommitted edits.
    void ResetScratchOptions() override {
        TestLH::ResetScratchOptions();
        horizonScratch.CopyFrom(horizon);
    }
    CommandOptions horizon{0};
    CommandOptions horizonScratch{0};
};

class OptionsManager : public testing::Test {
protected:
    void SetUp() override {
        program.Add(9000, 9000, "Stars");
        auto planets = std::make_unique<PairsLH>();
        // The raw pointer is taken before the list takes ownership. Moving the unique_ptr does not
        // move the handler, so the pointer stays good while the list keeps it.
        pairs = planets.get();
        program.list.AddHandler(std::move(planets), false);
        program.Add(12000, 12000, "Guides");
        manager = std::make_unique<UOptions>(&program.list);
    }
    // The manager holds the address of program.list, so it is destroyed while the list still
    // exists.
    void TearDown() override { manager.reset(); }

    ProgramHandlerList program;
    PairsLH* pairs = nullptr;
    std::unique_ptr<UOptions> manager;
};

TEST_F(OptionsManager, ListsTheSituationSetThenEveryHandlersPairsInOrder) {
    ASSERT_EQ(UOptions::Get(), manager.get());
    const TOptionsList& current = manager->GetCurrentList();
    // One situation set, three handlers' own sets and one further set make 5. ASSERT stops the
    // test here, before a shorter list could be indexed past its end.
    ASSERT_EQ(current.size(), 5u);
    EXPECT_EQ(current[0], &GetGlobalSituationOptions(0));
    EXPECT_EQ(current[1], &Current(program.list, 9000));
    EXPECT_EQ(current[2], &Current(program.list, 10000));
    // The further set comes directly after its owner's, before the next handler's.
    EXPECT_EQ(current[3], &pairs->horizon);
    EXPECT_EQ(current[4], &Current(program.list, 12000));
    // Both lists use the same positions, so an index in one finds its partner in the other.
    EXPECT_EQ(manager->GetScratchList()[3], &pairs->horizonScratch);
    EXPECT_EQ(manager->GetScratchList()[0], &GetGlobalSituationOptions(1));
}

TEST_F(OptionsManager, CaptureIsSilentAndApplyAlwaysAnnounces) {
    TSituation situation;
    // Cleared so that a flag found set later can only come from the calls under test.
    situation.SetModified(false);
    caelix_test::MessageRecorder heard;
    situation.LBroadcaster::AttachListener(&heard);
    LayerSet(situation, 9000).SetLabelsShown(false);
    LayerSet(situation, 12000).SetEnabled(false);
    situation.GetOptions().nearObjectsLimit = 17;
    manager->CaptureFromSituation(situation);
    EXPECT_FALSE(Current(program.list, 9000).AreLabelsShown());
    EXPECT_FALSE(Current(program.list, 12000).IsEnabled());
    EXPECT_EQ(GetGlobalSituationOptions(0).nearObjectsLimit, 17);
    EXPECT_TRUE(heard.numbers.empty());
    EXPECT_FALSE(situation.IsModified());

    // The capture left this set disabled, so the layer can be shown again only if apply carries
    // the current set back.
    Current(program.list, 12000).SetEnabled(true);
    manager->ApplyToSituation(situation, true);
    EXPECT_TRUE(situation.FindLayer(12000)->IsShown());
    EXPECT_EQ(heard.Count(msg_SituationRefresh), 1);
    EXPECT_TRUE(situation.IsModified());
    situation.SetModified(false);
    manager->ApplyToSituation(situation, true);   // nothing changed: still announced
    EXPECT_EQ(heard.Count(msg_SituationRefresh), 2);
    EXPECT_TRUE(situation.IsModified());
    // The recorder is declared after the situation and so destroyed first; it is detached while
    // both exist.
    situation.LBroadcaster::DetachListener(&heard);
}

TEST_F(OptionsManager, BlockAndValueListReadBackEqual) {
    Current(program.list, 9000).SetLabelsShown(true);
    Current(program.list, 9000).GetTextStyle().size = 17;
    pairs->horizon.SetEnabled(false);
    GetGlobalSituationOptions(0).nearObjectsLimit = 21;
    LHandleStream block;
    // Writer and reader must be given the same number, here 33.
    manager->WriteOptionSets(block, 33);
    TValueList list(nullptr);
    manager->WriteToValueList(list);

    // Pass 0 reads the block, pass 1 the value list; both were written before the loop wiped
    // anything.
    for (int form = 0; form < 2; ++form) {
        // The reset reaches only the scratch sets, and RefreshAll then carries the defaults into
        // the current ones. The two ASSERTs prove the wipe, so a reader that did nothing could not
        // pass: size 17 has gone back to 9.
        manager->ResetScratchToDefaults();
        manager->RefreshAll();
        ASSERT_EQ(Current(program.list, 9000).GetTextStyle().size, 9);
        ASSERT_TRUE(pairs->horizon.IsEnabled());
        if (form == 0) {
            block.Seek(0, kStreamFromStart);
            manager->ReadOptionSets(block, 33);
            // The reader must consume exactly what was written, neither stopping short nor running
            // on.
            EXPECT_EQ(block.Tell(), block.Size());
        } else {
            manager->ReadFromValueList(list);
        }
        EXPECT_TRUE(Current(program.list, 9000).AreLabelsShown()) << form;
        EXPECT_EQ(Current(program.list, 9000).GetTextStyle().size, 17) << form;
        EXPECT_FALSE(pairs->horizon.IsEnabled()) << form;
        EXPECT_EQ(GetGlobalSituationOptions(0).nearObjectsLimit, 21) << form;
    }
    // This set does not belong to the fixture, so the changed limit is put back for later tests.
    GetGlobalSituationOptions(0).ResetToDefaults();
}

TEST_F(OptionsManager, ScratchAndCurrentCopies) {
    Scratch(program.list, 9000).SetEnabled(false);
    manager->RefreshAll();
    EXPECT_FALSE(Current(program.list, 9000).IsEnabled());
    Current(program.list, 9000).SetLabelsShown(true);
    manager->ResetScratchOptions();
    EXPECT_TRUE(Scratch(program.list, 9000).AreLabelsShown());
    // Defaults go to scratch alone: its labels go off while the current set, not refreshed since,
    // keeps them on.
    manager->ResetScratchToDefaults();
    EXPECT_TRUE(Scratch(program.list, 9000).IsEnabled());
    EXPECT_FALSE(Scratch(program.list, 9000).AreLabelsShown());
    EXPECT_TRUE(Current(program.list, 9000).AreLabelsShown());
}

TEST_F(OptionsManager, CommandsGoToTheScratchSets) {
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    LStr255 text;
    EXPECT_FALSE(manager->HandleCommand(4242));
    manager->GetCommandStatus(4242, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);

    // The labels command with no situation changes only the first scratch label set.
    manager->GetCommandStatus(cmd_ToggleLabels, enabled, usesMark, mark, text);
    EXPECT_TRUE(enabled);
    // Disabled first, so the check below shows that turning labels on also enables the set.
    Scratch(program.list, 9000).SetEnabled(false);
    EXPECT_TRUE(manager->HandleCommand(cmd_ToggleLabels));
    EXPECT_TRUE(Scratch(program.list, 9000).AreLabelsShown());
    EXPECT_TRUE(Scratch(program.list, 9000).IsEnabled());
    EXPECT_FALSE(Current(program.list, 9000).AreLabelsShown());
}

TEST_F(OptionsManager, AllLabelsSwitchTouchesLabelSetsOnly) {
    GetGlobalSituationOptions(0).SetEnabled(true);
    manager->SetAllLabelsShown(true);
    // Read without a RefreshAll in between: the switch works on the current sets directly.
    EXPECT_TRUE(Current(program.list, 12000).AreLabelsShown());
    EXPECT_TRUE(pairs->horizon.AreLabelsShown());
    manager->SetAllLabelsShown(false);
    EXPECT_FALSE(Current(program.list, 9000).AreLabelsShown());
    EXPECT_TRUE(GetGlobalSituationOptions(0).IsEnabled());
}

TEST_F(OptionsManager, LabelsCommandOfALayerIsOneUndoableStep) {
    TSituation situation;
    TLabelOptions& stars = LayerSet(situation, 9000);
    stars.SetEnabled(false);
    stars.SetLabelsShown(false);
    situation.SetModified(false);
    EXPECT_TRUE(stars.HandleCommand(&situation, cmd_ToggleLabels));
    EXPECT_TRUE(stars.AreLabelsShown());
    EXPECT_TRUE(stars.IsEnabled());
    EXPECT_TRUE(situation.IsModified());
    // A single undo must restore both flags the command changed, labels and enabled.
    situation.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(LayerSet(situation, 9000).AreLabelsShown());
    EXPECT_FALSE(LayerSet(situation, 9000).IsEnabled());
    situation.DispatchCommand(cmd_Redo, nullptr);
    EXPECT_TRUE(LayerSet(situation, 9000).AreLabelsShown());
    EXPECT_TRUE(LayerSet(situation, 9000).IsEnabled());
    // Labels on: the command hides them and leaves the layer shown.
    EXPECT_TRUE(stars.HandleCommand(&situation, cmd_ToggleLabels));
    EXPECT_FALSE(stars.AreLabelsShown());
    EXPECT_TRUE(stars.IsEnabled());
}

TEST_F(OptionsManager, SituationPersistenceGoesThroughTheManager) {
    TSituation source;
    LayerSet(source, 12000).SetEnabled(false);
    // Differs from the default size of 9, so a copy that read nothing would be noticed.
    LayerSet(source, 9000).GetTextStyle().size = 15;
    source.GetOptions().whiteSky = true;
    TValueList list(nullptr);
    source.WriteToValueList(list);
    LHandleStream stream;
    source.WriteToStream(stream, 33);

    TSituation fromList;
    fromList.ReadFromValueList(list);
    TSituation fromStream;
    stream.Seek(0, kStreamFromStart);
    fromStream.ReadFromStream(stream, 33);
    for (TSituation* copy : {&fromList, &fromStream}) {
        EXPECT_FALSE(copy->FindLayer(12000)->IsShown());
        EXPECT_EQ(LayerSet(*copy, 9000).GetTextStyle().size, 15);
        EXPECT_TRUE(copy->GetOptions().whiteSky);
    }
    GetGlobalSituationOptions(0).ResetToDefaults();
}

}  // namespace
