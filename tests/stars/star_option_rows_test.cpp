// The star set's rows in the options browser: the group row, and below it the switch rows the
// edition offers, each switching its option as one undoable step while the layer is shown.
#include <gtest/gtest.h>

#include <string>

#include "foundation/messaging/command_status.h"
#include "foundation/values/product_identity.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_option_rows.h"
#include "stars/options/star_options.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"

namespace {

// Builds the star rows of the options browser for a real situation and checks what they show, what
// they change and when they redraw. The fixture installs a stub edition, adds a star handler and
// then creates the situation, whose star layer owns the option set under test. Rows() asks
// AddStarOptionItems for the rows of one group. The tests then act on a row and read the set, or
// act on the set and read the row, so both directions are covered. The edition object is shared by
// the tests, and TearDown puts its flag back.
class RowsEdition : public test_support::StubEdition {
public:
    RowsEdition() { letter = 'z'; }
    bool HasAdvancedFeatures() const override { return advanced; }
    bool advanced = true;
};
// Static storage lets the finder's lambda return this address without capturing anything, and the
// object outlives every fixture.
RowsEdition gStarRowsEdition;

class StarOptionRows : public testing::Test {
protected:
    // The handler joins the program's list before the situation is created, because Stars() relies
    // on the new situation already having a star layer.
    void SetUp() override {
        previous = test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &gStarRowsEdition; });
        program.list.AddHandler(std::make_unique<TStarLH>(), false);
        situation = std::make_unique<TSituation>();
    }
    // The situation is destroyed while the stub edition is still installed; only then does the
    // earlier finder return. The flag is reset because a test that leaves it false would cut the
    // next test's rows from six to one.
    void TearDown() override {
        situation.reset();
        test_support::SwapProductIdentityFinder(previous);
        gStarRowsEdition.advanced = true;
    }
    TStarOptions& Stars() { return *static_cast<TStarOptions*>(situation->FindLayer(kStarLayerKind)->GetOptions()); }
    // Each call builds new rows, owned by the returned vector, so dropping the vector destroys
    // them. The group number alone selects which rows come back.
    std::vector<std::unique_ptr<TOptionItem>> Rows(int32_t group) {
        std::vector<std::unique_ptr<TOptionItem>> rows;
        AddStarOptionItems(Stars(), situation.get(), group, rows);
        return rows;
    }
    // Use it only on rows of kStarRowsGroup: for the group row the cast gives null, and there
    // would be nothing to refer to.
    static TStarSwitchItem& Switch(const std::unique_ptr<TOptionItem>& row) {
        return *dynamic_cast<TStarSwitchItem*>(row.get());
    }

    ProductIdentityFinder previous = nullptr;
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

TEST_F(StarOptionRows, TheGroupRowShowsTheLayerAndItsLabelsAndOpensTheStarDialog) {
    auto top = Rows(Stars().GetGroup());
    ASSERT_EQ(top.size(), 1u);
    auto* group = dynamic_cast<TStarGroup*>(top[0].get());
    ASSERT_NE(group, nullptr);
    // The group row's id is the number under which the switch rows are requested, which is how the
    // browser's two levels connect.
    EXPECT_EQ(group->GetId(), kStarRowsGroup);
    EXPECT_TRUE(group->IsContainer());
    EXPECT_TRUE(group->HasLabelsBox());
    EXPECT_EQ(group->GetGoLayout(), kStarOptionsLayoutID);
    LStr255 name;
    group->GetName(name);
    const LString& own = Stars().GetName();
    // The names are compared over their stated lengths, so nothing depends on a terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()),
              std::string(reinterpret_cast<const char*>(own.TextPtr()), own.Length()));
    group->SetShown(false);
    EXPECT_FALSE(Stars().IsEnabled());
    group->SetLabelsShown(true);
    EXPECT_TRUE(Stars().AreLabelsShown());
    // A group number that has no star rows adds nothing to the vector.
    EXPECT_TRUE(Rows(12345).empty());
}

TEST_F(StarOptionRows, TheEditionChoosesTheSwitchRowsInTheirOrder) {
    const std::vector<EStarSwitch> all = {EStarSwitch::kExtrasolar,  EStarSwitch::kVariables,
                                          EStarSwitch::kBinaries,    EStarSwitch::kVectors,
                                          EStarSwitch::kDistanceCut, EStarSwitch::kMagnitudeCut};
    // The flag is set before the rows are built. Without advanced features the one remaining row
    // must be all[0], kExtrasolar, so the same list serves both passes.
    for (bool advanced : {true, false}) {
        gStarRowsEdition.advanced = advanced;
        auto rows = Rows(kStarRowsGroup);
        ASSERT_EQ(rows.size(), advanced ? 6u : 1u);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Switch(rows[i]).Which(), all[i]);
            EXPECT_FALSE(rows[i]->IsContainer());
            EXPECT_FALSE(rows[i]->HasLabelsBox());
        }
    }
}

TEST_F(StarOptionRows, EachRowSwitchesItsOptionAsOneUndoableStep) {
    struct Case {
        EStarSwitch which;
        // A pointer to member lets one loop check six different fields of the set.
        bool TStarOptions::*field;
        int16_t goLayout;
    } cases[] = {
        {EStarSwitch::kExtrasolar, &TStarOptions::markExtrasolar, kNoGoLayout},
        {EStarSwitch::kVariables, &TStarOptions::markVariables, kNoGoLayout},
        {EStarSwitch::kBinaries, &TStarOptions::markBinaries, kNoGoLayout},
        {EStarSwitch::kVectors, &TStarOptions::properMotionVectorsOn, 1110},
        {EStarSwitch::kDistanceCut, &TStarOptions::distanceCutOn, 1109},
        {EStarSwitch::kMagnitudeCut, &TStarOptions::limitsOn, 1109},
    };
    // The same six rows serve the whole loop, and cases[] must stay in their order because both
    // are indexed by i.
    auto rows = Rows(kStarRowsGroup);
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        TStarSwitchItem& row = Switch(rows[i]);
        EXPECT_EQ(row.GetGoLayout(), c.goLayout);
        EXPECT_EQ(row.HasGoEntry(), c.goLayout != kNoGoLayout);
        // Cleared on every pass, so that the modified flag seen below comes from this row's switch
        // and not from an earlier one.
        situation->SetModified(false);
        EXPECT_FALSE(row.IsShown());
        row.SetShown(true);
        EXPECT_TRUE(Stars().*c.field) << i;
        EXPECT_TRUE(row.IsShown());
        EXPECT_TRUE(situation->IsModified());
        // A single undo must restore the field, and the existing row must report the restored
        // value without being rebuilt.
        situation->DispatchCommand(cmd_Undo, nullptr);
        EXPECT_FALSE(Stars().*c.field) << i;
        EXPECT_FALSE(row.IsShown()) << i;
    }
}

TEST_F(StarOptionRows, TheSwitchRowsAreDisabledWhileTheLayerIsHidden) {
    // The rows are built while the layer is shown and kept through both changes, so their enabled
    // state has to follow the set.
    auto rows = Rows(kStarRowsGroup);
    Stars().SetEnabled(false);
    for (const auto& row : rows) EXPECT_FALSE(Switch(row).IsEnabled());
    Stars().SetEnabled(true);
    for (const auto& row : rows) EXPECT_TRUE(Switch(row).IsEnabled());
}

// Rows of a set with labels show the set's switches again whenever the labels or the layer
// switch changes, from the row or from anywhere else; a row that is gone hears nothing.
TEST_F(StarOptionRows, RowsRedrawWhenTheLabelsOrTheLayerSwitchChange) {
    auto top = Rows(Stars().GetGroup());
    auto switches = Rows(kStarRowsGroup);
    int redraws[2] = {0, 0};
    top[0]->SetInvalidator([&]() { ++redraws[0]; });
    switches[0]->SetInvalidator([&]() { ++redraws[1]; });
    Stars().SetLabelsShown(true);
    Stars().SetEnabled(false);
    // This message's number differs from the enabled-changed one, so it must cause no redraw:
    // labels make one, the layer switch makes two, and the counts stay at 2.
    TMessage other(msg_OptionsEnabledChanged + 1);
    Stars().SendToListeners(&other);
    EXPECT_EQ(redraws[0], 2);
    EXPECT_EQ(redraws[1], 2);
    // Taken while the row is alive, since dynamic_cast needs a living object. After the clear it
    // serves only as an address to look up.
    const LListener* gone = dynamic_cast<LListener*>(switches[0].get());
    ASSERT_TRUE(Stars().ContainsListener(gone));
    switches.clear();
    EXPECT_FALSE(Stars().ContainsListener(gone));
    Stars().SetEnabled(true);
    EXPECT_EQ(redraws[0], 3);
    EXPECT_EQ(redraws[1], 2);
}

// A set without labels is listened to as well: its switch still changes the row.
TEST_F(StarOptionRows, ARowOfASetWithoutLabelsRedrawsWhenTheSetIsSwitched) {
    // Declared before the row, so it is destroyed after it: the row can still leave the set's
    // listeners when it goes.
    TOptions plain;
    TCustomNameItem row(1, 1, situation.get(), &plain, LStr255());
    int redraws = 0;
    row.SetInvalidator([&]() { ++redraws; });
    EXPECT_TRUE(plain.ContainsListener(&row));
    plain.SetEnabled(false);
    EXPECT_EQ(redraws, 1);
}

}  // namespace
