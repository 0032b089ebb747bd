// The planner settings through the preferences: defaults, partial lists, ranges, and the
// written form of the minimum altitude.
#include "planner/planner/planner_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/values/value_list.h"

namespace {

// The settings are static members shared by the whole process, so each test starts from the
// defaults and puts them back afterwards; otherwise values set in one test would leak into the
// next.
class PlannerSettings : public testing::Test {
protected:
    void SetUp() override { TPlannerSettingsValues::RestoreDefaults(); }
    void TearDown() override { TPlannerSettingsValues::RestoreDefaults(); }
    using S = TPlannerSettingsValues;
};

TEST_F(PlannerSettings, ARoundTripKeepsEverySetting) {
    S::sDeepSkyLimit = 0;
    S::sStarLimit = kPlannerCandidateLimit;
    S::sShowPlanets = false;
    S::sShowComets = true;
    S::sDeepSkyDarkOnly = false;
    S::sSuggest = false;
    // The altitude is held in radians: 12.5 degrees times pi/180 gives the 0.21816 expected below.
    S::sMinimumAltitude = 12.5 * 0.017453292519943295;
    S::sExportFormat = kPlannerExportTabs;
    TValueList list(nullptr);
    S::WriteSettings(&list);
    // Wiping the statics between writing and reading means that a value differing from its default
    // can only come back through the list.
    S::RestoreDefaults();
    S::ReadSettings(&list);
    EXPECT_EQ(S::sDeepSkyLimit, 0);
    EXPECT_EQ(S::sStarLimit, kPlannerCandidateLimit);
    EXPECT_FALSE(S::sShowPlanets);
    EXPECT_TRUE(S::sShowComets);
    EXPECT_FALSE(S::sDeepSkyDarkOnly);
    EXPECT_FALSE(S::sSuggest);
    EXPECT_DOUBLE_EQ(S::sMinimumAltitude, 0.2181661564992912);
    EXPECT_EQ(S::sExportFormat, kPlannerExportTabs);
}

TEST_F(PlannerSettings, MissingKeysLeaveTheSettings) {
    TValueList list(nullptr);
    list.SetBoolean(kPlannerKeysListID, 4, true, false);   // only the comets
    S::ReadSettings(&list);
    EXPECT_TRUE(S::sShowComets);
    EXPECT_EQ(S::sDeepSkyLimit, kPlannerCandidateLimit);
    EXPECT_TRUE(S::sShowPlanets);
    // The default of 10 degrees, in radians.
    EXPECT_DOUBLE_EQ(S::sMinimumAltitude, 0.17453292519943295);
    // A null list is accepted and changes nothing: the comets stay on from the read before, which
    // a reset to defaults would not guarantee.
    S::ReadSettings(nullptr);
    EXPECT_TRUE(S::sShowComets);
}

TEST_F(PlannerSettings, ValuesOutOfRangeAreBroughtIn) {
    TValueList list(nullptr);
    list.SetLong(kPlannerKeysListID, 1, -5, false);
    list.SetLong(kPlannerKeysListID, 2, 2000000, false);
    // 4.0 radians lies beyond the zenith, so it comes back as pi/2, while the unknown export
    // format 7 becomes plain text.
    list.SetDouble(kPlannerKeysListID, 7, 4.0, 1, 18, false);
    list.SetLong(kPlannerKeysListID, 8, 7, false);
    S::ReadSettings(&list);
    EXPECT_EQ(S::sDeepSkyLimit, 0);
    EXPECT_EQ(S::sStarLimit, kPlannerCandidateLimit);
    EXPECT_DOUBLE_EQ(S::sMinimumAltitude, 1.5707963267948966);
    EXPECT_EQ(S::sExportFormat, kPlannerExportText);
}

}  // namespace
