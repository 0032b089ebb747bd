// The planet set's rows of the options browser: the group row opens onto its two child rows
// only in editions with the extended data; each child row switches one planet setting, marks
// the situation modified and asks its scenes to redraw.
#include <gtest/gtest.h>

#include "foundation/values/product_identity.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_option_rows.h"
#include "solarsystem/options/planet_options.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/message_recorder.h"
#include "tests/support/stub_edition.h"

namespace {

class RowsEdition : public test_support::StubEdition {
public:
    RowsEdition() { letter = 'z'; }
    bool HasExtendedData() const override { return extended; }
    bool extended = true;
};
RowsEdition gRowsEdition;

class PlanetOptionRows : public ::testing::Test {
protected:
    void SetUp() override {
        previous = test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &gRowsEdition; });
        situation.AttachListener(&heard);
    }
    void TearDown() override { test_support::SwapProductIdentityFinder(previous); }
    std::vector<std::unique_ptr<TOptionItem>> Rows(int32_t group) {
        std::vector<std::unique_ptr<TOptionItem>> rows;
        AddPlanetOptionItems(options, &situation, nullptr, group, rows);
        return rows;
    }

    ProductIdentityFinder previous = nullptr;
    caelix_test::MessageRecorder heard;
    TSituation situation;
    TPlanetOptions options;
};

TEST_F(PlanetOptionRows, TheGroupRowOpensOnlyWithTheExtendedData) {
    for (bool extended : {true, false}) {
        gRowsEdition.extended = extended;
        auto top = Rows(kTopLevelRowsGroup);
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0]->GetId(), kPlanetRowsGroup);
        EXPECT_EQ(top[0]->IsContainer(), extended);
        EXPECT_TRUE(top[0]->HasLabelsBox());
        EXPECT_TRUE(top[0]->HasGoEntry());
        options.SetEnabled(false);
        EXPECT_FALSE(top[0]->IsShown());
        top[0]->SetShown(true);
        EXPECT_TRUE(options.IsEnabled());
    }
    gRowsEdition.extended = true;
    auto children = Rows(kPlanetRowsGroup);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_NE(dynamic_cast<TTargetsItem*>(children[0].get()), nullptr) << "the targets row first";
    for (const auto& row : children) {
        EXPECT_EQ(row->GetOrder(), 99000);
        EXPECT_FALSE(row->HasLabelsBox());
        EXPECT_FALSE(row->HasGoEntry());
        EXPECT_FALSE(row->IsContainer());
    }
    EXPECT_TRUE(Rows(6000).empty()) << "other groups get no planet rows";
}

TEST_F(PlanetOptionRows, ChildRowsSwitchTheirSettingAndAskForARedraw) {
    struct Case {
        const char* what;
        size_t row;
        bool shown;
        bool showTargets, hideDarkSide;
    } cases[] = {
        {"targets off", 0, false, false, false},
        {"targets on", 0, true, true, false},
        {"dark sides unchecked", 1, false, true, true},
        {"dark sides checked", 1, true, true, false},
    };
    auto rows = Rows(kPlanetRowsGroup);
    options.showTargets = true;
    options.hideDarkSide = false;
    for (const Case& c : cases) {
        situation.SetModified(false);
        heard.numbers.clear();
        rows[c.row]->SetShown(c.shown);
        EXPECT_EQ(options.showTargets, c.showTargets) << c.what;
        EXPECT_EQ(options.hideDarkSide, c.hideDarkSide) << c.what;
        EXPECT_EQ(rows[c.row]->IsShown(), c.shown) << c.what;
        EXPECT_TRUE(situation.IsModified()) << c.what;
        EXPECT_EQ(heard.Count(msg_SituationRefresh), 1) << c.what;
    }
}

}  // namespace
