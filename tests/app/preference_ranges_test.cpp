// The ranges the preferences window keeps its values in, shared with the preferences
// file's check, and the reading of typed whole numbers.
#include "app/preferences/preference_ranges.h"
#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "framework/framework_string_lists.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

namespace {

TEST(PreferenceRanges, TypedTextIsAWholeNumberOrNothing) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"12", true, 12},          {"  -7 ", true, -7},      {"+3", true, 3},
        {"0", true, 0},            {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},  {"99999999999999999999", false, 0},
        {"", false, 0},            {"  ", false, 0},         {"-", false, 0},
        {"1.5", false, 0},         {"12abc", false, 0},      {"abc", false, 0}, {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 12345;
        EXPECT_EQ(ParseWholeNumber(c.text, std::strlen(c.text), value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 12345) << '"' << c.text << '"';
    }
}

TEST(PreferenceRanges, ValuesComeBackInsideTheirReadersRange) {
    // The frame rate: every scene divides by it.
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 49, 0.0), 1.0);
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 49, -5.0), 1.0);
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 49, NAN), 1.0);
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 49, 24.0), 24.0);
    // Whole numbers: movie sizes stay positive 16-bit values.
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 62, int32_t(0)), 1);
    EXPECT_EQ(ClampToPreferenceRange(kMorePreferenceKeysListID, 62, int32_t(70000)), 32767);
    EXPECT_EQ(ClampToPreferenceRange(kPreferenceKeysListID, 49, int32_t(-3)), 0);
    // A key without a range keeps any value.
    EXPECT_EQ(ClampToPreferenceRange(kPreferenceKeysListID, 54, -1e300), -1e300);
}

TEST(PreferenceRanges, TheFilesCheckResetsWhatTheWindowWouldNotStore) {
    // Every range holds its factory value, so a reset always lands inside it.
    TPreferences p;
    p.StopBroadcasting();
    p.SetFactoryDefaults(nullptr);
    EXPECT_EQ(p.CheckValues(nullptr), 0);
    p.mFrameRate = 0.0;
    p.mMovieWidth = -4;
    EXPECT_EQ(p.CheckValues(nullptr), 2);
    EXPECT_EQ(p.mFrameRate, 35.0);
    EXPECT_EQ(p.mMovieWidth, 400);
}

}  // namespace
