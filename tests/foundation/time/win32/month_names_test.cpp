// The system's month and weekday names (the test runs pin an English locale).
#include "foundation/time/month_names.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/lstring.h"

namespace {

// Folds a getter's two results into one string. A refused number gives "none", while a getter that
// reports success without writing the text shows up as "unchanged".
std::string Name(bool (*get)(int16_t, LString&), int16_t n) {
    LStr255 text("unchanged");
    if (!get(n, text)) return "none";
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

TEST(SystemDateNames, MonthsAndWeekdaysFromTheLocale) {
    EXPECT_EQ(Name(GetMonthName, 1), "January");
    EXPECT_EQ(Name(GetMonthName, 12), "December");
    EXPECT_EQ(Name(GetDayName, 1), "Sunday");
    EXPECT_EQ(Name(GetDayName, 4), "Wednesday");
    EXPECT_EQ(Name(GetDayName, 7), "Saturday");
    // Both numberings start at 1, so 0 is refused as a month, and so is the number just past each
    // end, 13 and 8.
    EXPECT_EQ(Name(GetMonthName, 0), "none");
    EXPECT_EQ(Name(GetMonthName, 13), "none");
    EXPECT_EQ(Name(GetDayName, 8), "none");
}

}  // namespace
