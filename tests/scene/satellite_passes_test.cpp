// The rise and set of Earth satellites: a pass lasts minutes and comes every orbit, over
// other ground each time; a geostationary one stays where it is in the sky.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/time/flowing_time.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/below_horizon_notice.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

// The ISS in January 2018, and a geostationary satellite made from its first line.
constexpr const char* kIss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
constexpr const char* kIss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
constexpr const char* kGeo1 = "1 25545U 98067A   18020.89808844  .00000000  00000-0  00000-0 0  9992";
constexpr const char* kGeo2 = "2 25545   0.0100  32.9776 0001000  28.7227  39.5332  1.00273791 95614";
constexpr double kEpoch = 2458139.39808844;
constexpr int32_t kIssCode = 3001, kGeoCode = 3002;
constexpr uint8_t kEarthFrame = 5;

class SatellitePasses : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        AddSatellite(kIssCode, "ISS (ZARYA)", kIss1, kIss2);
        AddSatellite(kGeoCode, "GEO", kGeo1, kGeo2);
    }

    void AddSatellite(int32_t code, const char* name, const char* one, const char* two) {
        TStaticPlanet* body = AddBody(code, kEarth, kBodyTypeEarthSatellite, name);
        TStaticPlanet* earth = dynamic_cast<TStaticPlanet*>(mProgram.Root()->GetChild(kEarth));
        TKeplerianElements* elements = body->GetElements();
        ASSERT_TRUE(elements->SetFromTwoLines(one, two, earth->GetRadius(), 1.0, earth->mMass));
        elements->SetReferenceFrame(kEarthFrame);
    }
};

// The highest the object stands at any minute of the day from the start.
double HighestOfDay(const TSelection& object, TSituation& situation, double start) {
    double highest = -std::numbers::pi;
    for (int minute = 0; minute < 1440; ++minute)
        highest = std::max(highest, object.ComputeVisibility(&situation, start + minute / 1440.0));
    return highest;
}

TEST_F(SatellitePasses, TheIssRisesAndSetsWithinMinutesWhereverItPasses) {
    // Under the orbit's inclination and a little beyond: the far north still sees low passes.
    for (const double latitude : {0.0, 51.0, 70.0}) {
        TSituation situation;
        StandOnEarth(situation, latitude, 2.333);
        situation.GetTime()->SetJulianDay(kEpoch + 0.3, false);
        TPlanetSelection iss(kIssCode);
        ASSERT_GT(HighestOfDay(iss, situation, kEpoch + 0.3), 0.0) << latitude;
        double rise = -1.0, transit = -1.0, set = -1.0;
        ASSERT_EQ(iss.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound) << latitude;
        EXPECT_LT(rise, transit) << latitude;
        EXPECT_LT(transit, set) << latitude;
        // One pass, not the rise of one and the set of another.
        EXPECT_LT(set - rise, 15.0 / 1440.0) << latitude;
        EXPECT_LT(transit - (kEpoch + 0.3), 1.0) << latitude;
        // On the level to the search's 0.3 s, in which the station climbs up to a minute of arc.
        const double level = iss.GetRiseSetAltitude(&situation);
        EXPECT_NEAR(iss.ComputeVisibility(&situation, rise), level, 5e-4) << latitude;
        EXPECT_NEAR(iss.ComputeVisibility(&situation, set), level, 5e-4) << latitude;
        EXPECT_GT(iss.ComputeVisibility(&situation, transit), 0.0) << latitude;
    }
}

TEST_F(SatellitePasses, TheIssNeverRisesOverThePole) {
    TSituation situation;
    StandOnEarth(situation, 89.0, 0.0);
    situation.GetTime()->SetJulianDay(kEpoch, false);
    TPlanetSelection iss(kIssCode);
    double rise = -1.0, transit = -1.0, set = -1.0;
    EXPECT_EQ(iss.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityNeverUp);
    EXPECT_EQ(rise, -1.0);
    EXPECT_EQ(set, -1.0);
}

// Under it the geostationary satellite hangs high all day; from the far side of the Earth
// it is never up. Neither answer has a rise.
TEST_F(SatellitePasses, AGeostationarySatelliteStaysUpOrDown) {
    TPlanetSelection geo(kGeoCode);
    double under = 0.0, best = -std::numbers::pi;
    for (int longitude = -180; longitude < 180; longitude += 5) {
        TSituation situation;
        StandOnEarth(situation, 0.0, longitude);
        const double altitude = geo.ComputeVisibility(&situation, kEpoch);
        if (altitude > best) best = altitude, under = longitude;
    }
    ASSERT_GT(best, 80.0 * kDegree);
    const struct {
        double longitude;
        bool up;
    } cases[] = {{under, true}, {under + 180.0, false}};
    for (const auto& c : cases) {
        TSituation situation;
        StandOnEarth(situation, 0.0, c.longitude);
        situation.GetTime()->SetJulianDay(kEpoch, false);
        double rise = -1.0, transit = -1.0, set = -1.0;
        const uint8_t status = geo.SolveVisibilityTimes(&situation, rise, transit, set);
        EXPECT_NE(status, kVisibilityAllFound) << c.longitude;
        EXPECT_NE(status, kVisibilityNoSet) << c.longitude;
        if (!c.up) {
            EXPECT_TRUE(status == kVisibilityNeverUp || status == kVisibilityNoSolution) << c.longitude;
        }
        EXPECT_EQ(rise, -1.0) << c.longitude;
    }
}

// The notice for a station below the horizon offers its coming pass, not one half a day or
// more ahead while another comes within the hour or two.
TEST_F(SatellitePasses, TheNoticeOffersTheComingPass) {
    TPlanetSelection iss(kIssCode);
    int hidden = 0;
    for (const double latitude : {51.0, 40.0}) {
        for (int k = 0; k < 30; ++k) {
            TSituation situation;
            StandOnEarth(situation, latitude, 2.333);
            const double now = kEpoch + 0.3 + k * 0.07;
            situation.GetTime()->SetJulianDay(now, false);
            const double level = iss.GetRiseSetAltitude(&situation);
            if (iss.ComputeVisibility(&situation, now) > level) continue;
            ++hidden;
            // The first minute it stands above the level, within a day.
            double coming = -1.0;
            for (int minute = 1; minute <= 1440 && coming < 0.0; ++minute)
                if (iss.ComputeVisibility(&situation, now + minute / 1440.0) > level) coming = now + minute / 1440.0;
            const TBelowHorizonNotice notice = ComposeBelowHorizonNotice(situation, iss, true);
            if (coming < 0.0) {
                EXPECT_FALSE(notice.answered) << latitude << " " << k;
                continue;
            }
            ASSERT_TRUE(notice.answered) << latitude << " " << k;
            EXPECT_GT(notice.riseTime, coming - 1.5 / 1440.0) << latitude << " " << k;
            EXPECT_LT(notice.riseTime, coming + 0.5 / 1440.0) << latitude << " " << k;
        }
    }
    EXPECT_GT(hidden, 40);
}

}  // namespace
