// Views with a location: the location handed to the outer view reaches every holder below
// it through views that are holders, once each; a dying location leaves them all empty, and
// a view that goes leaves the location's holder list.
#include "framework/views/view_with_location.h"

#include <gtest/gtest.h>
#include <memory>

#include "location/stationary_location.h"

namespace {

struct Tree {
    Tree() {
        group->MoveIntoView(outer.get(), false);
        nested->MoveIntoView(group, false);
        plain->MoveIntoView(outer.get(), false);
        hidden->MoveIntoView(plain, false);
    }
    std::unique_ptr<TViewWithLocation> outer = std::make_unique<TViewWithLocation>();
    TViewWithLocation* group = new TViewWithLocation();    // owned by outer
    TViewWithLocation* nested = new TViewWithLocation();   // owned by group
    LView* plain = new LView();                             // owned by outer, not a holder
    TViewWithLocation* hidden = new TViewWithLocation();   // owned by plain
};

}  // namespace

TEST(ViewWithLocation, TheLocationGoesDownThroughHoldersOnly) {
    Tree tree;
    auto location = std::make_unique<TStationaryLocation>();
    tree.outer->SetLocation(location.get());
    tree.outer->SetLocation(location.get());   // the same again changes nothing
    EXPECT_EQ(tree.outer->GetLocation(), location.get());
    EXPECT_EQ(tree.group->GetLocation(), location.get());
    EXPECT_EQ(tree.nested->GetLocation(), location.get());
    EXPECT_EQ(tree.hidden->GetLocation(), nullptr);   // behind a view that holds nothing
    EXPECT_EQ(location->CountHolders(), 3);

    location.reset();
    EXPECT_EQ(tree.outer->GetLocation(), nullptr);
    EXPECT_EQ(tree.group->GetLocation(), nullptr);
    EXPECT_EQ(tree.nested->GetLocation(), nullptr);
}

TEST(ViewWithLocation, ViewsThatGoLeaveTheHolderList) {
    auto location = std::make_unique<TStationaryLocation>();
    {
        Tree tree;
        tree.outer->SetLocation(location.get());
        EXPECT_EQ(location->CountHolders(), 3);
        auto other = std::make_unique<TStationaryLocation>();
        tree.outer->SetLocation(other.get());
        EXPECT_EQ(location->CountHolders(), 0);
        EXPECT_EQ(other->CountHolders(), 3);
        tree.outer->SetLocation(location.get());
    }
    EXPECT_EQ(location->CountHolders(), 0);
}
