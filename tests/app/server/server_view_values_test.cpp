// What a request may change in the image server's document: only the time, the place,
// the view and the layers' switches, each within its range.
#include "app/server/server_view_values.h"
#include "foundation/values/value_list.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Passes requests through CopyViewValues into an empty list and looks at what arrives there. A key
// must be a known one, its value must be in range, and the value is written afresh instead of
// copied as text. A missing key reads as "<absent>", which keeps it apart from one that is present
// but empty.
std::string Value(const TValueList& list, const char* key) {
    LStr255 value;
    if (!list.GetString(LStr255(key), value)) return "<absent>";
    return {reinterpret_cast<const char*>(value.TextPtr()), value.Length()};
}

// Starts from a number that no test expects, so a lookup that stores nothing cannot pass for a
// value.
double Number(const TValueList& list, const char* key) {
    double number = -12345;
    list.GetDouble(LStr255(key), number);
    return number;
}

}  // namespace

// Covers both ends of the check: a known key with a bad value, and an unknown key whatever its
// value. A number must be the whole text, so "12abc" is refused and not read as 12, and the zone's
// seconds must be an integer.
TEST(ServerViewValues, KeysInRangeAreTakenAndOthersLeftOut) {
    struct Case {
        const char* key;
        const char* value;
        bool taken;
    } cases[] = {
        {"Time_JulianDay", "2451545.0", true},
        {"Time_JulianDay", "-1", false},
        {"Time_JulianDay", "nan", false},
        {"Time_JulianDay", "Now", false},
        {"Latitude", "52.5", true},
        {"Latitude", "90.0001", false},
        {"Latitude", "12abc", false},
        {"Longitude", "-180", true},
        {"Longitude", "181", false},
        {"Elevation", "1e300", false},
        {"Time_Zone_Seconds", "3600", true},
        {"Time_Zone_Seconds", "3600.5", false},
        {"Time_Zone_Seconds", "99999", false},
        {"Scene_Gaze_Latitude", "-45", true},
        {"Scene_Gaze_Longitude", "400", false},
        {"Scene_Field_Of_View", "60", true},
        {"Scene_Field_Of_View", "0", false},
        {"Scene_Field_Of_View", "-5", false},
        {"Scene_Field_Of_View", "inf", false},
        // Never from a request: outputs with files and addresses, options, the place's kind.
        {"Snapshot_File", "C:\\Windows\\x.jpg", false},
        {"Snapshot_Upload_Address", "ftp://example.invalid/", false},
        {"Snapshot_To_File", "Yes", false},
        {"Location_Kind", "Spaceship", false},
        {"Scene_Media_File", "x", false},
        {"Sta/rs_Shown", "Yes", false},
    };
    for (const Case& c : cases) {
        // Both lists are new for each case and the request holds one key, so the count of pairs is
        // 1 when it was taken and 0 when not.
        TValueList request(nullptr), view(nullptr);
        request.SetString(LStr255(c.key), LStr255(c.value), false);
        CopyViewValues(request, view);
        EXPECT_EQ(view.CountPairs(), c.taken ? 1u : 0u) << c.key << "=" << c.value;
    }
}

TEST(ServerViewValues, TakenValuesAreWrittenAgainAsNumbers) {
    TValueList request(nullptr), view(nullptr);
    // In a query "+" stands for a space, so these numbers arrive with a leading blank and must
    // still be accepted; 1.5e1 is read back as 15. The cmd key belongs to the request, not to the
    // view, and stays behind.
    std::string query = "Latitude=+52.25&Time_Zone_Seconds=-7200&Scene_Field_Of_View=+1.5e1&cmd=page";
    request.SetFromQuery(query.data());
    CopyViewValues(request, view);
    EXPECT_DOUBLE_EQ(Number(view, "Latitude"), 52.25);
    // Compared as text, to show that whole seconds are written without a decimal part.
    EXPECT_EQ(Value(view, "Time_Zone_Seconds"), "-7200");
    EXPECT_DOUBLE_EQ(Number(view, "Scene_Field_Of_View"), 15.0);
    EXPECT_EQ(Value(view, "cmd"), "<absent>");
}

// A switch is a layer's name followed by "_Shown". The value "maybe" arrives as "No", so the
// request's own text does not reach the view. "Grid_Switch1" lacks the ending and "_Shown" has no
// name before it, so neither is taken.
TEST(ServerViewValues, LayerSwitchesAreTakenAsYesOrNo) {
    TValueList request(nullptr), view(nullptr);
    std::string query = "Stars_Shown=Yes&Constellation+Lines_Shown=maybe&Grid_Switch1=Yes&_Shown=Yes";
    request.SetFromQuery(query.data());
    CopyViewValues(request, view);
    EXPECT_EQ(Value(view, "Stars_Shown"), "Yes");
    EXPECT_EQ(Value(view, "Constellation Lines_Shown"), "No");
    EXPECT_EQ(Value(view, "Grid_Switch1"), "<absent>");
    EXPECT_EQ(Value(view, "_Shown"), "<absent>");
}
