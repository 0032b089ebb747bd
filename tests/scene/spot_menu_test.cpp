// A bare spot of sky offers its go-to entry and the situation's view switches, never the
// entries of objects that can be selected, and a finder indicator there; the edition adds the
// hide-horizon choice.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/product_identity.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"

namespace {

class HorizonEdition : public test_support::StubEdition {
public:
    HorizonEdition() { letter = 'p'; }
    bool OffersHideHorizonChoice() const override { return true; }
};
HorizonEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

std::vector<int32_t> Commands(const std::vector<TContextualMenuItem>& items) {
    std::vector<int32_t> commands;
    for (const TContextualMenuItem& item : items) commands.push_back(item.command);
    return commands;
}

TEST(SpotMenu, ItsOwnEntriesInTheirOrder) {
    TSituation situation;
    TSpotSelection spot(TCartesian(0.0, 0.0, 1.0));
    std::vector<TContextualMenuItem> items;
    spot.AddContextMenuItems(nullptr, &situation, QDPoint{}, items, false);
    EXPECT_EQ(Commands(items), (std::vector<int32_t>{1003, 5040, 5204, 5201, 5015, 5016, 5017, 1040}));
    const int32_t orders[] = {3000, 6000, 6100, 6200, 7000, 7100, 7200, 11200};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].order, orders[i]) << items[i].command;
        EXPECT_TRUE(items[i].enabled);
    }
    // The view modes carry no check mark in a situation that reports none of them on.
    EXPECT_EQ(items[4].mark, 0);

    const ProductIdentityFinder previous = test_support::SwapProductIdentityFinder(FindEdition);
    items.clear();
    spot.AddContextMenuItems(nullptr, &situation, QDPoint{}, items, false);
    test_support::SwapProductIdentityFinder(previous);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[1].command, 5001);
    EXPECT_EQ(items[1].order, 5000);
}

}  // namespace
