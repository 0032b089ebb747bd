// The edition objects: which edition the accessor makes, the feature table per edition
// letter, and the product texts built from the edition's string list.
#include "foundation/time/edition_limits.h"
#include "app/product/product.h"
#include "foundation/core/exceptions.h"
#include "foundation/values/value_list.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using caelix_test::Bytes;

// Makes the edition in force for one letter and hands it to the caller, then sets the configured
// letter back to 'y', which does not touch the object already made. Let the returned pointer go
// before calling this again: the delete at the top would otherwise destroy an object that the
// pointer still owns and will destroy a second time.
std::unique_ptr<TProduct> MakeEdition(char letter, bool distribution = false) {
    delete TProduct::Get(false);
    TProduct::SetConfiguredEdition(letter, distribution);
    std::unique_ptr<TProduct> edition(TProduct::Get(true));
    TProduct::SetConfiguredEdition('y', false);
    return edition;
}

// Other code may have made the edition object already (alerts expand its placeholders).
void ForgetEdition() { delete TProduct::Get(false); }

TEST(Edition, AccessorMakesOneObjectAndForgetsItWhenDestroyed) {
    ForgetEdition();
    ASSERT_EQ(TProduct::Get(false), nullptr);
    TProduct* first = TProduct::Get(true);
    EXPECT_EQ(TProduct::Get(true), first);
    EXPECT_EQ(TProduct::Get(false), first);
    // Destroying the object also clears what the accessor remembers, so Get(false) gives null and
    // not a stale pointer. The tests that own an edition through a unique_ptr rely on this.
    delete first;
    EXPECT_EQ(TProduct::Get(false), nullptr);
}

TEST(Edition, AnUnknownLetterMakesNone) {
    ForgetEdition();
    TProduct::SetConfiguredEdition('x', false);
    try {
        TProduct::Get(true);
        // Reached when Get(true) returns normally; without it the test would pass with no
        // exception thrown.
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), 22222);
    }
    TProduct::SetConfiguredEdition('y', false);
    // The failed attempt must leave nothing behind, or later calls would find a half-made edition.
    EXPECT_EQ(TProduct::Get(false), nullptr);
}

TEST(Edition, FeatureTablePerLetter) {
    struct Row {
        char letter;
        int16_t strings, menuBar, about, prefsDialog, location, layout1, layout2;
        bool second;
        double first, last, smallestFine, largest, minUniverse;
        bool advanced, allCustom, tool5, item12, item7, centre, popup1113, resetsTool;
    } rows[] = {
        {'y', 5010, 128, 3020, 4000, 2001, 1060, 1060, false, 0.0, 5373484.5, 1.454441043328608e-05,
         4.730264840843531e+19, 200.0, false, false, true, true, true, false, false, true},
        {'j', 5014, 129, 3022, 4020, 2002, 1062, 1062, false, 1648374.5, 2816788.5, 0.03490658503988659,
         4.730264840843531e+19, 200.0, false, false, true, false, false, false, false, true},
        {'d', 5012, 131, 3023, 4010, 2000, 1067, 1068, true, -34802846.5, 38245309.5, 1.454441043328608e-05, 1e30,
         200.0, true, true, true, true, true, false, false, false},
        {'p', 5011, 130, 3021, 4010, 2000, 1064, 1064, false, -34802846.5, 38245309.5, 1.454441043328608e-05, 1e30,
         200.0, true, true, true, true, true, false, true, false},
        {'t', 5013, 133, 3011, 4035, 2001, 1066, 1066, false, 0.0, 5373484.5, 1.454441043328608e-05,
         4.730264840843531e+19, 0.0, false, false, false, false, false, true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.letter);
        // Lives for one row. Its end clears the accessor, so the next MakeEdition finds nothing to
        // delete.
        auto e = MakeEdition(r.letter);
        EXPECT_EQ(e->GetEditionLetter(), r.letter);
        EXPECT_EQ(e->GetStringListID(), r.strings);
        EXPECT_EQ(e->GetMenuBarID(), r.menuBar);
        EXPECT_EQ(e->GetAboutWindowID(), r.about);
        EXPECT_EQ(e->GetPreferencesDialogID(), r.prefsDialog);
        EXPECT_EQ(e->GetLocationWindowID(), r.location);
        const WindowLayoutIDs layouts = e->GetWindowLayoutIDs();
        EXPECT_EQ(layouts.first, r.layout1);
        EXPECT_EQ(layouts.second, r.layout2);
        // Just 'd' makes a second layout, with IDs 1067 and 1068; the other editions give the same
        // ID twice.
        EXPECT_EQ(layouts.makesSecond, r.second);
        // Reals are compared exactly, here and below, so the table has to carry the full digits.
        EXPECT_EQ(e->GetFirstJulianDay(), r.first);
        EXPECT_EQ(e->GetLastJulianDay(), r.last);
        EXPECT_EQ(e->GetSmallestFieldOfView(false), r.smallestFine);
        EXPECT_EQ(e->GetLargestDistance(), r.largest);
        EXPECT_EQ(e->GetMinUniverseDistance(), r.minUniverse);
        EXPECT_EQ(e->HasAdvancedFeatures(), r.advanced);
        EXPECT_EQ(e->LoadsAllCustomCatalogues(), r.allCustom);
        EXPECT_EQ(e->AllowsTool5(), r.tool5);
        EXPECT_EQ(e->HasMenuItem12(), r.item12);
        EXPECT_EQ(e->HasPlanetMenuItem7(), r.item7);
        EXPECT_EQ(e->CentreOnSelectionChange(), r.centre);
        EXPECT_EQ(e->HasTimePopupItem1113(), r.popup1113);
        EXPECT_EQ(e->ResetsToolOnRestore(), r.resetsTool);
        // From here to the editor ID the answers are the same in the five editions, so they are
        // not columns of the table.
        EXPECT_FALSE(e->HasOnlineLinks());
        EXPECT_FALSE(e->GetAutoUpdateDefault());
        EXPECT_EQ(e->GetStarOptionsPanelID(), 1108);
        EXPECT_EQ(e->GetElementsEditorID(4), 2305);
        // The clock takes the range of the edition in force.
        EXPECT_EQ(GetEarliestJulianDay(), r.first);
        EXPECT_EQ(GetLatestJulianDay(), r.last);
    }
    // The last edition went with the loop, and the clock falls back to its standard range by
    // itself.
    EXPECT_EQ(GetLatestJulianDay(), kStandardLatestJulianDay);   // no edition object again
}

// A refused date's message names the first and the last date the edition's clock takes, as
// dates are written (the day of the last instant, not the day before it).
TEST(Edition, DateRangeTextsAreTheEditionsFirstAndLastDates) {
    struct Case {
        char letter;
        const char* first;
        const char* last;
    };
    // A Julian day changes at noon, so one ending in .5 is a midnight. The 'j' edition ends at
    // 2816788.5, the first instant of January 2, 3000, and the text is therefore "1/2/3000", month
    // first.
    for (const Case& c : {Case{'j', "1/2/200 BC", "1/2/3000"}, Case{'y', "1/1/4713 BC", "1/1/10000"},
                          Case{'p', "1/1/99998 BC", "1/1/100000"}}) {
        SCOPED_TRACE(c.letter);
        // Not used by name below, but it has to stay alive: GetEditionDateTexts takes no argument
        // and answers for the edition in force.
        auto e = MakeEdition(c.letter);
        const TEditionDateTexts texts = GetEditionDateTexts();
        EXPECT_EQ(texts.first, c.first);
        EXPECT_EQ(texts.last, c.last);
    }
}

// The classes are built directly and not through the accessor, so two editions can be compared
// side by side without touching the configured letter.
TEST(Edition, ListColoursDarkTextOnBeigeOrWhiteOnBlue) {
    auto standard = std::make_unique<TFerrowProduct>(false);
    auto nembra = std::make_unique<TNembraProduct>(false);
    EXPECT_EQ(standard->GetListRowOnColour(), TRGBColor(0xCCCC, 0xCCCC, 0xAAAA));
    EXPECT_EQ(standard->GetListOnTextColour(), TRGBColor(0, 0, 0));
    EXPECT_EQ(nembra->GetListRowOnColour(), TRGBColor(0x2828, 0x5151, 0x9191));
    EXPECT_EQ(nembra->GetListOnTextColour(), TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
    EXPECT_EQ(nembra->GetOpenGroupIconID(), 2316);
}

TEST(Edition, OnlyTheExplorerFiltersTools) {
    auto standard = std::make_unique<TFerrowProduct>(false);
    auto nembra = std::make_unique<TNembraProduct>(false);
    // FilterTool changes its argument in place. Tools 1, 2 and 4 to 7 become 3 in TNembraProduct,
    // while 0, 3, 8 and 9 pass through; TFerrowProduct leaves all ten as they are.
    for (int32_t tool = 0; tool <= 9; ++tool) {
        int32_t kept = tool, filtered = tool;
        standard->FilterTool(kept);
        nembra->FilterTool(filtered);
        EXPECT_EQ(kept, tool);
        const bool turned = tool == 1 || tool == 2 || (tool >= 4 && tool <= 7);
        EXPECT_EQ(filtered, turned ? 3 : tool) << tool;
    }
}

TEST(Edition, PersistedValueRoundTrips) {
    auto e = MakeEdition('y');
    EXPECT_EQ(e->GetPersistedValue(), 1);
    TValueList list(nullptr);
    // 17 differs from the starting value 1, so finding it later proves that the list was read.
    list.SetLong(10108, 41, 17, false);
    e->ReadFromValueList(list);
    // A fresh list, so the value found in it can come from the edition's own writing and not from
    // the input.
    TValueList out(nullptr);
    e->WriteToValueList(out);
    int32_t value = 0;
    ASSERT_TRUE(out.GetLong(10108, 41, value));
    EXPECT_EQ(value, 17);
}

TEST(ProductTexts, CodeVersionLineAndTitles) {
    auto plain = MakeEdition('y', false);
    LStr255 code;
    plain->GetProductCode(code, true);
    // With true the code carries the full digits, 405; with false the last two are masked, giving
    // 4xx. What follows the dash is left unchecked.
    EXPECT_EQ(Bytes(code).substr(0, 6), "y405c-");
    plain->GetProductCode(code, false);
    EXPECT_EQ(Bytes(code).substr(0, 6), "y4xxc-");
    EXPECT_EQ(TProduct::GetCodeDigits(), 405);
    LStr255 version;
    plain->GetVersionString(version);
    // The digits 405 appear as 4.0.5. The brackets hold the edition letter and then c for this
    // edition made with distribution false; the one made with true below shows e.
    EXPECT_EQ(Bytes(version), "Version 4.0.5 EN (yc)");
    auto distributed = std::make_unique<TZentorProduct>(true);
    distributed->GetVersionString(version);
    EXPECT_EQ(Bytes(version), "Version 4.0.5 EN (pe)");

    LStr255 title, name;
    plain->GetEditionStringExpanded(LStr255("Night.cxf"), title);
    // String 7 of the edition's list ends in a one-character placeholder. The expected title drops
    // that character and puts the file name in its place.
    EXPECT_EQ(Bytes(title), Bytes(LStr255(5010, 7)).substr(0, Bytes(LStr255(5010, 7)).size() - 1) + "Night.cxf");
    // Goes the other way and gets the file name back out of the title. A title that does not fit
    // the edition's string comes back whole, as "Another window" does.
    plain->GetEditionStringFor(title, name);
    EXPECT_EQ(Bytes(name), "Night.cxf");
    plain->GetEditionStringFor(LStr255("Another window"), name);
    EXPECT_EQ(Bytes(name), "Another window");
}

}  // namespace
