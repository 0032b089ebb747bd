// The planner report as text for reading and for a spreadsheet.
#include "planner/planner/planner_report.h"

#include <gtest/gtest.h>

#include "planner/planner/planner_settings.h"

namespace {

TEST(PlannerReport, AlignedTextAndTabs) {
    const std::vector<TPlannerReportRow> rows = {
        {"15:51", "Sunset", ""},
        {"Does not rise", "Moonrise", "Waning gibbous"},
    };
    EXPECT_EQ(FormatPlannerReport("Night of Dec 21 - Dec 22", rows, kPlannerExportText),
              "Night of Dec 21 - Dec 22\r\n\r\n"
              "15:51       Sunset\r\n"
              "Does not rise Moonrise                        Waning gibbous\r\n");
    EXPECT_EQ(FormatPlannerReport("Night", rows, kPlannerExportTabs),
              "Night\r\n\r\n15:51\tSunset\t\r\nDoes not rise\tMoonrise\tWaning gibbous\r\n");
    EXPECT_EQ(FormatPlannerReport("Night", {}, kPlannerExportText), "Night\r\n\r\n");
}

}  // namespace
