// The report's object rows near Geneva on the night of 30-31 December 2026, when the Moon does
// not set inside the planner day: every value at the row's own instant, against astronomy-engine
// 2.1.19 (tools/planner_rows_peer_table.js).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "location/planet_location.h"
#include "tests/planner/win32/planner_report_support.h"
#include "tests/planner/win32/planner_window_support.h"

namespace {

using namespace program_test;
using namespace planner_test;

// The peer's figures (UT): darkness begins at 17:47:10, when Saturn stands at azimuth 184.997°,
// altitude 44.733° (refracted) and the Sun at -18.000°; Saturn rises at 11:26:27, transits at
// 17:33:00 and sets at 23:39:36; the Moon does not set between 11:00 on the 30th and 11:00 on
// the 31st.
constexpr double kDarkness = 17 * 3600 + 47 * 60 + 10, kSaturnAzimuth = 184.997, kSaturnAltitude = 44.733;
constexpr double kSaturnRise = 11 * 3600 + 26 * 60 + 27, kSaturnTransit = 17 * 3600 + 33 * 60;
constexpr double kSaturnSet = 23 * 3600 + 39 * 60 + 36;
constexpr double kHour = 3600.0;

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    return fields;
}

std::vector<std::vector<std::string>> RowsOf(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines)
        if (line.rfind(name + "\t", 0) == 0) rows.push_back(Fields(line));
    return rows;
}

class PlannerReportRows : public PlannerPanelInWindow {
protected:
    void SetUp() override {
        PlannerPanelInWindow::SetUp();
        if (HasFatalFailure()) return;
        auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        place->SetTimeZoneOffset(3600);
        place->SetLatitude(46.2 * kDegree, false);
        place->SetLongitude(6.15 * kDegree, false, false);
        TPlannerSettingsValues::sShowPlanets = true;
        SetTime(CalendarToJulianDay(2026, 12, 30, 20, 0, 0));
        panel->Refresh();
        lines = ReportLines(panel->MakeReport(true));
    }
    // A clock text of the report, shown in the place's time, as seconds of the UT day.
    static double UT(const std::string& text) { return ClockSeconds(text) - kHour; }
    std::vector<std::string> lines;
};

TEST_F(PlannerReportRows, SaturnsRowIsAtItsOwnTimeAndItsDaysEvents) {
    const auto saturn = RowsOf(lines, "Saturn");
    ASSERT_EQ(saturn.size(), 1u);
    const std::vector<std::string>& f = saturn[0];
    ASSERT_EQ(f.size(), 13u);
    EXPECT_EQ(f[1], "Planet");
    EXPECT_LE(ClockApart(UT(f[3]), kDarkness), 60.0) << f[3];
    EXPECT_LE(ClockApart(UT(f[4]), kSaturnRise), 120.0) << f[4];
    EXPECT_LE(ClockApart(UT(f[5]), kSaturnSet), 120.0) << f[5];
    EXPECT_LE(ClockApart(UT(f[6]), kSaturnTransit), 120.0) << f[6];
    // A minute of time moves Saturn by less than 0.2° here.
    EXPECT_NEAR(Sexagesimal(f[10]), kSaturnAzimuth, 0.3) << f[10];
    EXPECT_NEAR(Sexagesimal(f[11]), kSaturnAltitude, 0.2) << f[11];
    EXPECT_NEAR(Sexagesimal(f[12]), -18.0, 0.2) << f[12];
}

// The Sun's rows stand a second before sunset and sunrise: the Sun's centre on the horizon as
// seen, its own altitude in both columns.
TEST_F(PlannerReportRows, TheSunsRowsShowTheSunOnTheHorizon) {
    const auto sun = RowsOf(lines, "Sun");
    ASSERT_EQ(sun.size(), 2u);
    for (const auto& f : sun) {
        ASSERT_EQ(f.size(), 13u);
        EXPECT_NEAR(Sexagesimal(f[11]), 0.0, 0.05) << f[3] << " " << f[11];
        EXPECT_EQ(f[11], f[12]) << f[3];
        EXPECT_NE(f[4], "--");
        EXPECT_NE(f[5], "--");
    }
    EXPECT_NE(sun[0][10], sun[1][10]);   // west at sunset, east at sunrise
}

// The moonset row has no time: it shows none, nor any value of an instant, and the Moon's other
// rows are each at their own.
TEST_F(PlannerReportRows, AMoonsetOutsideTheDayShowsNoTimeAndTheOtherMoonRowsDiffer) {
    EXPECT_NE(LineStarting(lines, "Moonset (Moon's centre)\tNot in this night").size(), 0u);
    const auto moon = RowsOf(lines, "Moon");
    ASSERT_EQ(moon.size(), 3u);
    const std::vector<std::string>& untimed = moon[0];   // sorted first: its time is -1
    ASSERT_EQ(untimed.size(), 13u);
    for (size_t column : {2u, 3u, 7u, 8u, 9u, 10u, 11u, 12u}) EXPECT_EQ(untimed[column], "--") << column;
    EXPECT_NE(untimed[4], "--");   // the moonrise is in the day
    EXPECT_NE(moon[1][3], moon[2][3]);
    EXPECT_NE(moon[1][11], moon[2][11]);
    EXPECT_NEAR(Sexagesimal(moon[1][11]), 0.0, 0.3) << "at moonrise " << moon[1][11];
}

}  // namespace
