// The rise-transit-set solver against independent times: python3-ephem's, made by
// tools/rise_set_table.py into data/ (read from the source tree, so on the host only).
#include "scene/selection/visibility_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/geometry/unit_factors.h"
#include "foundation/time/delta_t.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;

// One row of the table: Julian days (UT), -1 for an event that does not exist.
struct TIndependentEvents {
    std::string body;
    double latitude = 0.0, longitude = 0.0, start = 0.0;
    int status = 0;
    double rise = -1.0, transit = 0.0, transitAltitude = 0.0, set = -1.0;
    double riseRate = 0.0, setRate = 0.0;   // arcseconds per second
    double deltaT = 0.0;                      // the table's TT - UT, seconds
};

std::vector<TIndependentEvents> ReadTable() {
    std::vector<TIndependentEvents> rows;
    std::ifstream in(std::string(CAELIX_TABLES_DIR) + "/rise-transit-set-ephem.tsv");
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream fields(line);
        TIndependentEvents r;
        fields >> r.body >> r.latitude >> r.longitude >> r.start >> r.status >> r.rise >> r.transit >>
            r.transitAltitude >> r.set >> r.riseRate >> r.setRate >> r.deltaT;
        if (fields) rows.push_back(r);
    }
    return rows;
}

// Where the two programs place a body differ only by what their models differ in:
// - TT - UT: the table's comes from measurements, this program's from its own long-term
//   model (75 s in 2000, 98 s in 2025), and a body moves on for the difference;
// - the lunar series: two truncations of one theory, up to 8" apart in the Moon's altitude.
// That gap is measured as this program's height above the level at the table's instant of
// the event, and checked against those bounds. The solver is then held to the crossing of
// its own altitude the gap puts beside the table's: within the time the body takes to
// change its altitude by 5" (the Sun) or 15" (the Moon), never more than 2 s.
constexpr double kSunMotion = 0.041;           // arcseconds per second of time, at most
constexpr double kMoonMotion = 0.60;
constexpr double kLunarSeriesGap = 8.5;        // arcseconds

double TimeTolerance(double arcseconds, double rate) {
    if (!(rate > 0.0)) return 2.0 / kSecondsPerDay;
    return std::min(arcseconds / rate, 2.0) / kSecondsPerDay;
}

// The table's event moved by the time this program's altitude takes to close the gap
// (rising: a body already above the level rose earlier; setting: it sets later).
double ShiftedEvent(double tableDay, double gapArcseconds, double rate, bool rising) {
    if (!(rate > 0.0)) return tableDay;
    const double seconds = gapArcseconds / rate;
    return tableDay + (rising ? -seconds : seconds) / kSecondsPerDay;
}

using VisibilityAgainstEphem = SolarSystemProgram;

TEST_F(VisibilityAgainstEphem, SunAndMoonRiseCulminateAndSetAsTheIndependentTable) {
    const std::vector<TIndependentEvents> rows = ReadTable();
    ASSERT_GT(rows.size(), 300u);
    TSituation situation;
    for (const TIndependentEvents& row : rows) {
        const bool sun = row.body == "Sun";
        const double shift = std::fabs(ComputeDeltaT(row.start) - row.deltaT) * (sun ? kSunMotion : kMoonMotion);
        const double modelGap = shift + (sun ? 0.0 : kLunarSeriesGap);
        const double arcseconds = sun ? 5.0 : 15.0;
        StandOnEarth(situation, row.latitude, row.longitude);
        situation.GetTime()->SetJulianDay(row.start, false);
        TPlanetSelection object(sun ? kSun : kMoon);
        double rise = -1.0, transit = -1.0, set = -1.0;
        const uint8_t status = object.SolveVisibilityTimes(&situation, rise, transit, set);
        SCOPED_TRACE(row.body + " at " + std::to_string(row.latitude) + ", start " + std::to_string(row.start));
        ASSERT_EQ(int(status), row.status);
        EXPECT_NEAR(transit, row.transit, 2.0 / kSecondsPerDay);
        const double altitude = object.ComputeVisibility(&situation, transit);
        EXPECT_NEAR(altitude / kArcsecond, row.transitAltitude * 3600.0, 1.0 + modelGap);
        TSituation probe;   // the solve's own clock is left where the solve ended
        StandOnEarth(probe, row.latitude, row.longitude);
        const double level = object.GetRiseSetAltitude(&probe);
        auto check = [&](const char* name, double found, double table, double rate, bool rising) {
            if (table < 0.0) {
                EXPECT_EQ(found, -1.0) << name;
                return;
            }
            const double gap = object.GetHeightAbove(&probe, table, level) / kArcsecond;
            EXPECT_LE(std::fabs(gap), modelGap + 1.0) << name;
            EXPECT_NEAR(found, ShiftedEvent(table, gap, rate, rising), TimeTolerance(arcseconds, rate)) << name;
        };
        check("rise", rise, row.rise, row.riseRate, true);
        check("set", set, row.set, row.setRate, false);
    }
}

}  // namespace
