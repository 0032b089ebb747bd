// The field-of-view presets and the display's text: the defaults of each kind of edition,
// a round trip through the preferences, damaged stored entries, and the narrowest field a
// preset may set.
#include "panels/tools/field_presets.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"
#include "tests/support/foundation_swaps.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

std::vector<double> DegreesOf(const TFieldPresets& presets) {
    std::vector<double> degrees;
    for (const TUnit& preset : presets.GetPresets()) degrees.push_back(std::round(preset.GetUnitLength() / kDegree * 100) / 100);
    return degrees;
}

// Stores one preset the way the preferences file holds it.
void Store(TValueList& list, int32_t n, double angle, const char* name) {
    TUnit preset;
    preset.SetUnitLength(angle);
    preset.SetName(LStr255(name));
    LStr255 index;
    index.AssignLong(n);
    preset.WriteToValueList(list, LStr255(kTimeKeysListID, 9), index);
}

TEST(FieldPresets, DefaultsDependOnTheEdition) {
    TFieldPresets presets;
    TValueList empty(nullptr);
    presets.Load(empty, false);
    EXPECT_EQ(DegreesOf(presets), (std::vector<double>{0.25, 0.5, 1, 3, 5, 7, 10, 15, 30, 60, 90}));
    presets.Load(empty, true);
    EXPECT_EQ(DegreesOf(presets), (std::vector<double>{0.25, 0.5, 1, 3, 5, 7, 10, 15, 30, 60, 90, 120, 180}));
    // Each is named by its angle's largest unit.
    EXPECT_EQ(Text(presets.GetPresets()[1].GetName()), "30'");
    EXPECT_TRUE(presets.ShowsIndicators());
}

TEST(FieldPresets, RoundTripKeepsTheSortedPresetsAndTheSwitch) {
    TFieldPresets presets;
    TValueList list(nullptr);
    list.SetLong(kTimeKeysListID, 10, 3, false);
    // Stored in no order: read from the highest index down, then sorted.
    Store(list, 3, 2.0 * kDegree, "two");
    Store(list, 2, 45.0 * kDegree, "wide");
    Store(list, 1, 0.75 * kDegree, "narrow");
    list.SetBoolean(10108, 10, false, false);
    presets.Load(list, true);
    EXPECT_EQ(DegreesOf(presets), (std::vector<double>{0.75, 2, 45}));
    EXPECT_FALSE(presets.ShowsIndicators());

    TValueList saved(nullptr);
    presets.Save(saved);
    // The first of the sorted list goes under the highest index.
    TUnit first;
    ASSERT_TRUE(first.ReadFromValueList(saved, LStr255(kTimeKeysListID, 9), LStr255("3")));
    EXPECT_EQ(Text(first.GetName()), "narrow");
    TFieldPresets again;
    again.Load(saved, false);
    EXPECT_EQ(DegreesOf(again), DegreesOf(presets));
    EXPECT_FALSE(again.ShowsIndicators());
}

TEST(FieldPresets, DamagedEntriesAreDroppedAndAnEndlessCountIsCut) {
    TValueList list(nullptr);
    list.SetLong(kTimeKeysListID, 10, 2000000000, false);
    Store(list, 1, 5.0 * kDegree, "kept");
    Store(list, 2, 0.0, "zero");
    Store(list, 3, -1.0, "negative");
    Store(list, 4, std::numeric_limits<double>::quiet_NaN(), "nan");
    Store(list, 5, std::numeric_limits<double>::infinity(), "infinite");
    Store(list, 6, 7.0 * kDegree, "");   // no name
    TFieldPresets presets;
    presets.Load(list, false);
    EXPECT_EQ(DegreesOf(presets), (std::vector<double>{5}));

    // A count below 1, or only damaged entries, leaves the defaults.
    TValueList none(nullptr);
    none.SetLong(kTimeKeysListID, 10, 0, false);
    Store(none, 1, 5.0 * kDegree, "ignored");
    presets.Load(none, false);
    EXPECT_EQ(presets.GetPresets().size(), 11u);
}

TEST(FieldPresets, NoFieldIsSetBelowTheEditionsNarrowest) {
    TTaviskProduct tavisk(false);
    const ProductIdentityFinder previous = test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* {
        static TTaviskProduct edition(false);
        return &edition;
    });
    EXPECT_DOUBLE_EQ(UsableFieldAngle(0.001), tavisk.GetSmallestFieldOfView(false));
    EXPECT_DOUBLE_EQ(UsableFieldAngle(0.5), 0.5);
    test_support::SwapProductIdentityFinder(previous);
}

TEST(FieldOfViewText, ShowsTheLargestWholeUnit) {
    struct Case {
        double degrees;
        const char* text;
    };
    // The whole unit is cut, not rounded: 2.9 degrees wide reads "2 degrees".
    const Case cases[] = {{0.5, "30 arcminutes"},         {1.0, "1 degree"},     {1.5, "1 degree"},
                          {60.0, "60 degrees"},           {0.0, "0 degrees"},    {1.0 / 60.0, "1 arcminute"},
                          {2.9, "2 degrees"},             {2.75 / 60.0, "2 arcminutes"},
                          {59.6 / 60.0, "59 arcminutes"}, {30.5 / 3600.0, "30 arcseconds"}};
    for (const Case& c : cases) {
        LStr255 text;
        FormatFieldOfView(c.degrees * kDegree, text);
        EXPECT_EQ(Text(text), c.text) << c.degrees;
    }
}

}  // namespace
