// The guides' rows in the options browser: which rows each family offers in grouping and
// plain editions, and that switching a row is one undoable step over every option set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/messaging/command_status.h"
#include "foundation/values/product_identity.h"
#include "layers/guides/guide_option_rows.h"
#include "layers/guides/guides_layer.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "stars/star_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"

namespace {

class RowsEdition : public test_support::StubEdition {
public:
    RowsEdition() { letter = 'z'; }
    bool HasAdvancedFeatures() const override { return advanced; }
    bool advanced = true;
};
// Global because the finder in SetUp is a lambda without captures, which can reach only objects of
// static duration. Tests therefore share it, and TearDown sets the flag back.
RowsEdition gEdition;

// Rows are gathered in this order and not sorted by their order number, so the expected lists and
// the row indexes in the tests depend on it.
const TGuideFamily* const kFamilies[] = {&kHorizonGuides, &kEquatorialGuides, &kEclipticGuides, &kGalacticGuides,
                                         &kSupergalacticGuides};

class GuideRows : public testing::Test {
protected:
    void SetUp() override {
        // The edition is swapped in before handlers and situation are made, and the earlier finder
        // is kept for TearDown.
        previous = test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &gEdition; });
        program.Add(kStarKindId, kStarKindId, "Stars");   // a situation needs its star layer
        for (const TGuideFamily* f : kFamilies) program.list.AddHandler(std::make_unique<TGuidesLH>(*f), false);
        // Comes after the handlers, since Set later expects to find a layer for each of these
        // families.
        situation = std::make_unique<TSituation>();
        situation->SetLocation(std::make_unique<TPlanetLocation>(3));
        // Starts from an unmodified situation, so that a later modified mark can be put down to
        // the row change.
        situation->SetModified(false);
    }
    void TearDown() override {
        gEdition.advanced = true;
        test_support::SwapProductIdentityFinder(previous);
    }
    // The family has to be one of kFamilies: the layer found is cast and used without a check.
    TGuideOptionsBase& Set(const TGuideFamily& family) {
        return static_cast<TGuidesLayerBase*>(situation->FindLayer(family.kind))->GuideOptions();
    }
    // Every option set of the situation asked for the group, as the browser asks.
    std::vector<std::unique_ptr<TOptionItem>> Rows(int32_t group) {
        std::vector<std::unique_ptr<TOptionItem>> rows;
        for (const TGuideFamily* f : kFamilies) AddGuideOptionItems(Set(*f), situation.get(), group, rows);
        return rows;
    }
    // "name id order" of each row, with "+" for a container.
    static std::vector<std::string> Describe(const std::vector<std::unique_ptr<TOptionItem>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            LStr255 name;
            row->GetName(name);
            // Room for 255 characters and the closing zero.
            char text[256];
            name.ToCString(text);
            out.push_back(std::string(row->IsContainer() ? "+" : "") + text + " " + std::to_string(row->GetId()) +
                          " " + std::to_string(row->GetOrder()));
        }
        return out;
    }

    ProductIdentityFinder previous = nullptr;
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

TEST_F(GuideRows, GroupingEditionsGiveOneContainerPerFamilyAndThePointRowsOutside) {
    const auto rows = Rows(kGuideOptionsGroup);
    EXPECT_EQ(Describe(rows), (std::vector<std::string>{"+Horizon Guides 6400 14000", "+Equatorial Guides 6100 14100",
                                                        "Equinoxes 1000 14150", "Solstices 1000 14150",
                                                        "+Ecliptic Guides 6000 14200", "+Galactic Guides 6200 14300",
                                                        "+Supergalactic Guides 6300 14400"}));
    // Containers offer a way in but no checkbox, while the point rows, Equinoxes and Solstices,
    // have the checkbox and no way in.
    for (const auto& row : rows) {
        EXPECT_EQ(row->HasShowCheckbox(), !row->IsContainer());
        EXPECT_EQ(row->HasGoEntry(), row->IsContainer());
        EXPECT_FALSE(row->HasLabelsBox());
    }
}

TEST_F(GuideRows, PlainEditionsListAFewElementsAndNothingGalactic) {
    // Set after SetUp has built everything, so the edition must be asked when the rows are
    // requested and not when the layers are made.
    gEdition.advanced = false;
    EXPECT_EQ(Describe(Rows(kGuideOptionsGroup)),
              (std::vector<std::string>{"Local Meridian 6400 8000", "Zenith and Nadir 6400 8000",
                                        "Celestial Poles 6100 8000", "Equatorial Grid 6100 8000",
                                        "Equinoxes 1000 14150", "Solstices 1000 14150", "Ecliptic 6000 8000"}));
}

TEST_F(GuideRows, OpeningAGroupAddsOnlyThatFamilysElements) {
    EXPECT_EQ(Describe(Rows(6200)), (std::vector<std::string>{"Equator 6200 8000", "Meridian 6200 8000",
                                                              "Poles 6200 8000", "Grid 6200 8000",
                                                              "3-D Guides 6200 8000"}));
    EXPECT_EQ(Describe(Rows(6400)).size(), 4u);   // the horizon has no 3-D row
    // A group that belongs to none of the families gives an empty list, not an error.
    EXPECT_TRUE(Rows(2000).empty());
}

TEST_F(GuideRows, EachRowSwitchesItsOwnPart) {
    struct Case {
        const TGuideFamily* family;
        int32_t group;
        // An index into the rows of all families together. In an element group one family answers,
        // so it is also that family's own index. In the top group the Horizon and Equatorial
        // containers take 0 and 1, which puts Equinoxes at 2 and Solstices at 3, both switching
        // parts of the ecliptic set.
        size_t row;
        // Not the same as the row's position: the Poles row stands third but switches toggle 3,
        // and the Grid row after it switches toggle 2.
        int32_t toggle;
    } cases[] = {{&kEquatorialGuides, 6100, 0, 0}, {&kEquatorialGuides, 6100, 1, 1}, {&kGalacticGuides, 6200, 2, 3},
                 {&kSupergalacticGuides, 6300, 3, 2}, {&kEclipticGuides, 6000, 4, 4},
                 {&kEclipticGuides, kGuideOptionsGroup, 2, 5}, {&kEclipticGuides, kGuideOptionsGroup, 3, 6}};
    for (const Case& c : cases) {
        auto rows = Rows(c.group);
        TOptionItem& row = *rows[c.row];
        TGuideOptionsBase& set = Set(*c.family);
        ASSERT_FALSE(row.IsShown()) << c.toggle;
        row.SetShown(true);
        // Read from the set as well as from the row, so a row that merely remembered its own state
        // would fail.
        EXPECT_TRUE(set.GetToggle(c.toggle)) << c.toggle;
        EXPECT_TRUE(row.IsShown()) << c.toggle;
        for (int32_t other = 0; other < 7; ++other)
            if (other != c.toggle) {
                EXPECT_FALSE(set.GetToggle(other)) << c.toggle << " moved " << other;
            }
        // The cases share one situation, so the part is switched off again for the next case's
        // check that the other toggles are off.
        set.SetToggle(c.toggle, false);
    }
}

TEST_F(GuideRows, ARowChangeIsUndoneAcrossEveryOptionSet) {
    // Switched on before the row is used, so the state recorded for undo contains the galactic
    // poles as shown.
    Set(kGalacticGuides).SetToggle(3, true);
    auto rows = Rows(6100);
    rows[3]->SetShown(true);   // the equatorial grid
    EXPECT_TRUE(Set(kEquatorialGuides).IsGridShown());
    EXPECT_TRUE(situation->IsModified());
    Set(kGalacticGuides).SetToggle(3, false);   // changed after the step: undo puts it back too
    situation->DispatchCommand(cmd_Undo, nullptr);
    // Undo brings back the state of every set from before the step: the grid goes off, and the
    // galactic poles come on again although the step itself never touched them.
    EXPECT_FALSE(Set(kEquatorialGuides).IsGridShown());
    EXPECT_TRUE(Set(kGalacticGuides).ArePolesShown());
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_TRUE(Set(kEquatorialGuides).IsGridShown());
}

}  // namespace
