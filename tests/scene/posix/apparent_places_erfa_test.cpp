// Apparent places of bright stars and the planets from London against ERFA's (made by
// tools/apparent_places_erfa.py into data/, from the same catalogue and geometric places, so
// that the two differ only by the chain from there: proper motion, aberration, precession and
// nutation). Read from the source tree, so on the host only.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/geometry/aberration.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/star_test_support.h"
#include "support/angle_units.h"
#include "support/test_environment.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using caelix_test::AngleApart;
using caelix_test::kDegree;

namespace {

constexpr double kArcsecond = kDegree / 3600.0;
// 2026 December 29, 22:00 UT, at the Royal Observatory's meridian in London.
constexpr double kInstantUT = 2461404.4166666667;
constexpr double kLondonLatitude = 51.4779, kLondonLongitude = -0.0015;

// One row: a star (its Hipparcos number) or a body (its code), the place the reference
// started from (J2000 right ascension and declination in degrees; for a star its proper
// motion in mas a year, the right ascension's times cos δ, and parallax in mas) and ERFA's
// apparent right ascension and declination of date (true equator and equinox), degrees.
struct TReferencePlace {
    std::string kind, name;
    int32_t id = 0;
    double ra = 0.0, dec = 0.0, pmRA = 0.0, pmDec = 0.0, parallax = 0.0;
    double apparentRA = 0.0, apparentDec = 0.0;
};

std::vector<TReferencePlace> ReadTable(double& tt) {
    std::vector<TReferencePlace> rows;
    std::ifstream in(std::string(CAELIX_TABLES_DIR) + "/apparent-places-erfa.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        TReferencePlace r;
        fields >> r.kind;
        if (r.kind == "instant") {
            double ut = 0.0;
            fields >> ut >> tt;
            continue;
        }
        fields >> r.name >> r.id >> r.ra >> r.dec >> r.pmRA >> r.pmDec >> r.parallax >> r.apparentRA >> r.apparentDec;
        if (fields) rows.push_back(r);
    }
    return rows;
}

TCartesian Direction(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree, d = decDegrees * kDegree;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

const HTStarRecord* FindStar(const std::vector<HTStarRecord>& records, THTStarsDI& di, int32_t hipparcos) {
    for (const HTStarRecord& r : records) {
        LStr255 name;
        di.Names().EntryTextAt(int32_t(HTStarNameOffset(r.data())), name);
        int32_t hip, region, number, component;
        HTStarGetCatalogueNumber(r.data(), name, hip, region, number, component);
        if (hip == hipparcos) return &r;
    }
    return nullptr;
}

class ApparentPlacesFromLondon : public SolarSystemProgram {
protected:
    void SetUp() override {
        SolarSystemProgram::SetUp();
        situation.emplace();
        visibility_test::StandOnEarth(*situation, kLondonLatitude, kLondonLongitude);
        situation->GetTime()->SetJulianDay(kInstantUT, false);
        rows = ReadTable(tableTT);
        ASSERT_FALSE(rows.empty()) << "data/apparent-places-erfa.tsv";
    }
    void TearDown() override {
        situation.reset();
        SolarSystemProgram::TearDown();
    }

    // A J2000 direction on the true equator of date.
    TCartesian OfDate(TCartesian v) {
        situation->GetLocalizer()->ApplyForward(v);
        return v;
    }

    std::optional<TSituation> situation;
    std::vector<TReferencePlace> rows;
    double tableTT = 0.0;
};

TEST_F(ApparentPlacesFromLondon, TheTableIsOfThisInstant) {
    const double tt = kInstantUT + situation->GetTime()->GetDeltaTDays();
    EXPECT_NEAR(tableTT, tt, 0.01 / 86400.0);
}

TEST_F(ApparentPlacesFromLondon, BrightStarsStandWhereErfaPutsThem) {
    std::unique_ptr<THTStarsDI> di = star_test::OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true);
    ASSERT_NE(di, nullptr);
    const std::vector<HTStarRecord> records = star_test::ReadAllRecords(*di);
    const double T = situation->GetTime()->GetJulianCenturiesTT();
    int stars = 0;
    for (const TReferencePlace& r : rows) {
        if (r.kind != "star") continue;
        ++stars;
        const HTStarRecord* record = FindStar(records, *di, r.id);
        ASSERT_NE(record, nullptr) << r.name;
        // ERFA started from this catalogue's own values.
        TCartesian catalogue;
        StarRecordDirection(record->data(), catalogue);
        EXPECT_LT(AngleApart(catalogue, Direction(r.ra, r.dec)), 0.001 * kArcsecond) << r.name;
        EXPECT_NEAR(HTStarProperMotionRA(record->data()), r.pmRA, 0.01) << r.name;
        EXPECT_NEAR(HTStarProperMotionDec(record->data()), r.pmDec, 0.01) << r.name;

        TCartesian seen;
        HTStarGetPosition(record->data(), seen, 0, T);
        const TCartesian geometric = OfDate(seen);
        ApparentStarDirection(&*situation, seen);
        const TCartesian apparent = OfDate(seen);
        const TCartesian reference = Direction(r.apparentRA, r.apparentDec);
        EXPECT_LT(AngleApart(apparent, reference), 1.0 * kArcsecond) << r.name;
        // The aberration itself: some 20" at this time of year.
        EXPECT_GT(AngleApart(geometric, reference), 15.0 * kArcsecond) << r.name;
    }
    EXPECT_EQ(stars, 5);
}

TEST_F(ApparentPlacesFromLondon, PlanetsAndTheSunStandWhereErfaPutsThem) {
    int bodies = 0;
    for (const TReferencePlace& r : rows) {
        if (r.kind != "body") continue;
        ++bodies;
        TPlanetSelection selection(r.id);
        TCartesian apparent;
        selection.GetDirection(&*situation, apparent, 0.0);
        TDynamicPlanet* body = situation->GetFamilyChild(r.id);
        ASSERT_NE(body, nullptr) << r.name;
        // ERFA started from this program's geometric place (light time in).
        TCartesian geometric = body->astrometricVector;
        situation->GetLocalizer()->ApplyInverse(geometric);
        geometric.Normalize();
        EXPECT_LT(AngleApart(geometric, Direction(r.ra, r.dec)), 0.001 * kArcsecond) << r.name;
        EXPECT_LT(AngleApart(OfDate(apparent), Direction(r.apparentRA, r.apparentDec)), 1.0 * kArcsecond) << r.name;
    }
    EXPECT_EQ(bodies, 8);
}

TEST_F(ApparentPlacesFromLondon, TheMoonMovesWithTheEarthAndKeepsItsPlace) {
    TPlanetSelection moon(planet_layer_test::kMoon), sun(planet_layer_test::kSun);
    TCartesian direction;
    moon.GetDirection(&*situation, direction, 0.0);
    TDynamicPlanet* body = situation->GetFamilyChild(planet_layer_test::kMoon);
    ASSERT_NE(body, nullptr);
    EXPECT_LT(AngleApart(body->viewVector, body->astrometricVector), 0.01 * kArcsecond);
    sun.GetDirection(&*situation, direction, 0.0);
    body = situation->GetFamilyChild(planet_layer_test::kSun);
    ASSERT_NE(body, nullptr);
    // The Sun is tilted by the whole of the Earth's motion: 20.5" on average, 20.8" a few
    // days before perihelion, when the Earth moves 1.7% faster.
    EXPECT_NEAR(AngleApart(body->viewVector, body->astrometricVector), 20.84 * kArcsecond, 0.05 * kArcsecond);
}

}  // namespace

