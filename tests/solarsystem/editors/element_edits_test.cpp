// What the element editors' fields do to an editable orbit: the comet's perihelion-time
// range and its eccentricity that keeps the perihelion, the asteroid's eccentricity that
// stops at the smallest distance, the satellite form's epochs, rates and numbers, and the
// two-line text taken from the clipboard.
#include "solarsystem/editors/element_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "toolbox/result_codes.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double kGaussPerCentury = 628.3066641487501;

// An editable orbit of semi-major axis a (AU; an open one: perihelion distance) and
// eccentricity e about a central mass.
std::unique_ptr<TSimpleSingleStageElements> Orbit(double a, double e, double mass = 1.0) {
    const double q = e < 1.0 ? a * (1.0 - e) : a;
    return std::make_unique<TSimpleSingleStageElements>(e, q, 30.0, 40.0, 10.0, 2451545.0, mass);
}

TElementEdit EditOf(TKeplerianElements& elements, double qMin = 0.01, double qMax = 1000.0) {
    TElementEdit edit;
    edit.elements = &elements;
    edit.T = 0.2;
    edit.minDistance = qMin;
    edit.maxDistance = qMax;
    return edit;
}

// The axis of an orbit about one solar mass whose period is that many Julian years.
double AxisOfPeriod(double years) { return std::pow(years * 365.25 / 365.2568983263281, 2.0 / 3.0); }

TEST(CometEditor, ThePerihelionTimeRangeIsOnePeriodAroundJ2000) {
    auto halley = Orbit(AxisOfPeriod(76.0), 0.967);
    const TSliderSpan span = PerihelionTimeSpan(*halley, 0.2);
    EXPECT_NEAR(span.minimum, 2437665.5, 0.05);
    EXPECT_NEAR(span.maximum, 2465424.5, 0.05);
    EXPECT_DOUBLE_EQ(span.value, halley->GetPerihelionTimeJD(0.2));
    // An open orbit spans a thousand years.
    auto open = Orbit(1.5, 1.05);
    const TSliderSpan wide = PerihelionTimeSpan(*open, 0.2);
    EXPECT_NEAR(wide.maximum - wide.minimum, 365250.0, 1e-6);
    EXPECT_NEAR((wide.maximum + wide.minimum) / 2.0, 2451545.0, 1e-6);
}

TEST(CometEditor, TheEccentricityKeepsThePerihelionDistance) {
    auto comet = Orbit(3.0, 0.5);
    const TElementEdit edit = EditOf(*comet);
    const double q = comet->GetPerihelionDistanceAt(edit.T);
    const double before = PerihelionTimeSpan(*comet, edit.T).maximum;
    const uint32_t next = ApplyCometEdit(edit, FourCC("Ecce"), 0.8, kNoValue);
    EXPECT_NEAR(comet->GetPerihelionDistanceAt(edit.T), q, 1e-12);
    EXPECT_NEAR(comet->GetEccentricityAt(edit.T), 0.8, 1e-12);
    EXPECT_EQ(next & (kEditRewritePerihelion | kEditRewritePerihelionTime | kEditRecheckSize),
              kEditRewritePerihelion | kEditRewritePerihelionTime | kEditRecheckSize);
    // A longer period widens the perihelion-time range.
    EXPECT_GT(PerihelionTimeSpan(*comet, edit.T).maximum, before);
}

TEST(CometEditor, APerihelionBelowTheWindowsLimitIsStoredAtTheLimit) {
    auto comet = Orbit(3.0, 0.5);
    const TElementEdit edit = EditOf(*comet, 0.2, 50.0);
    ApplyCometEdit(edit, FourCC("Pdis"), 0.01, kNoValue);
    EXPECT_NEAR(comet->GetPerihelionDistanceAt(edit.T), 0.2, 1e-9);
    ApplyCometEdit(edit, FourCC("Pdis"), 80.0, kNoValue);
    EXPECT_NEAR(comet->GetPerihelionDistanceAt(edit.T), 50.0, 1e-9);
}

TEST(CometEditor, ANewEpochKeepsThePerihelionTimeShown) {
    auto comet = Orbit(3.0, 0.5);
    const TElementEdit edit = EditOf(*comet);
    const double shown = comet->GetPerihelionTimeJD(edit.T);
    ApplyCometEdit(edit, FourCC("EDat"), 2455000.5, shown);
    EXPECT_NEAR(comet->GetEpochJD(), 2455000.5, 1e-6);
    // The same passages: the one nearest the new epoch lies whole periods from the one shown.
    const double periods = (comet->GetPerihelionTimeJD(edit.T) - shown) / (comet->GetPeriodYears(0.0) * 365.25);
    EXPECT_NEAR(periods, std::round(periods), 1e-6);
}

TEST(AsteroidEditor, TheEccentricityStopsWhereThePerihelionReachesTheLimit) {
    auto asteroid = Orbit(2.0, 0.1);
    const TElementEdit edit = EditOf(*asteroid, 1.5, 100.0);
    ApplyAsteroidEdit(edit, FourCC("Ecce"), 0.9);
    EXPECT_NEAR(asteroid->GetSemiMajorAxis(), 2.0, 1e-12);
    EXPECT_NEAR(asteroid->GetEccentricityAt(edit.T), 0.25, 1e-12);
    EXPECT_NEAR(asteroid->GetPerihelionDistanceAt(edit.T), 1.5, 1e-12);
}

TEST(AsteroidEditor, TheArgumentKeepsTheMeanAnomaly) {
    auto asteroid = Orbit(2.0, 0.1);
    const TElementEdit edit = EditOf(*asteroid);
    const double M = asteroid->GetMeanAnomalyAt(asteroid->GetEpoch());
    ApplyAsteroidEdit(edit, FourCC("Parg"), 100.0);
    EXPECT_NEAR(asteroid->GetArgumentOfPerihelionAt(asteroid->GetEpoch()), 100.0 * 0.017453292519943295, 1e-9);
    EXPECT_NEAR(asteroid->GetMeanAnomalyAt(asteroid->GetEpoch()), M, 1e-9);
}

class SatelliteEditor : public testing::Test {
protected:
    void SetUp() override {
        body = std::make_unique<TStaticUserPlanet>(90, 4);
        body->mOrbitRefreshInterval = 1.0;
        elements = Orbit(0.0003, 0.001, 3.0e-6);
        edit = EditOf(*elements, 4.5e-5, 0.1);
        edit.body = body.get();
        edit.centralMass = 3.0e-6;
    }
    std::unique_ptr<TStaticUserPlanet> body;
    std::unique_ptr<TSimpleSingleStageElements> elements;
    TElementEdit edit;
};

TEST_F(SatelliteEditor, EpochsWithTwoOrFourDigitYearsMeanTheSameDay) {
    ApplySatelliteEdit(edit, FourCC("EDat"), 04123.5, kNoValue);
    const double twoDigits = elements->GetEpochJD();
    ApplySatelliteEdit(edit, FourCC("EDat"), 2004123.5, kNoValue);
    EXPECT_NEAR(elements->GetEpochJD(), twoDigits, 1e-6);
    EXPECT_NEAR(twoDigits, 2453128.000740741, 1e-6);
    ApplySatelliteEdit(edit, FourCC("EDat"), 57001.0, kNoValue);
    EXPECT_NEAR(elements->GetEpochJD(), 2435839.5 + 64.0 / 86400.0, 1e-6);
}

TEST_F(SatelliteEditor, ANegativeDecayIsStoredAsZeroButStillLowersTheInterval) {
    ApplySatelliteEdit(edit, FourCC("DRat"), -0.0001, kNoValue);
    EXPECT_EQ(elements->GetMeanMotionRate(), 0.0);
    EXPECT_NEAR(body->mOrbitRefreshInterval, 2.737850787132101e-07, 1e-20);
    // No decay leaves the interval as it was.
    body->mOrbitRefreshInterval = 1.0;
    ApplySatelliteEdit(edit, FourCC("DRat"), 0.0, kNoValue);
    EXPECT_EQ(body->mOrbitRefreshInterval, 1.0);
}

TEST_F(SatelliteEditor, NumbersAreClampedToTheirFields) {
    const struct {
        uint32_t field;
        double value;
        int32_t stored;
    } cases[] = {{FourCC("CatN"), 123456.0, 99999}, {FourCC("CatN"), -4.0, 0},  {FourCC("ESet"), 12345.0, 9999},
                 {FourCC("RvNm"), 2e10, 99999},     {FourCC("RvNm"), kNoValue, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ApplySatelliteEdit(edit, c.field, c.value, kNoValue), 0u);
        const int32_t stored = c.field == FourCC("CatN")   ? elements->GetCatalogueNumber()
                               : c.field == FourCC("ESet") ? elements->GetElementSetNumber()
                                                           : elements->GetRevolutionNumber();
        EXPECT_EQ(stored, c.stored) << c.value;
    }
}

TEST_F(SatelliteEditor, AMeanMotionBelowTheLimitIsStoredAsTheFastestAllowed) {
    // 20 revolutions a day would pass below the smallest distance.
    ApplySatelliteEdit(edit, FourCC("MMot"), 20.0, kNoValue);
    const double e = elements->GetEccentricityAt(edit.T);
    const double fastestAxis = edit.minDistance / (1.0 - e);
    const double fastest = kGaussPerCentury * std::sqrt(edit.centralMass) / std::pow(fastestAxis, 1.5);
    EXPECT_NEAR(elements->GetMeanMotionAt(edit.T) / fastest, 1.0, 1e-9);
}

// The ranges the forms' fields refuse beyond are what the element setters keep: a value at
// an end is stored as it is, one past it is pulled in to that end (so a typed number the
// field takes is never changed without a word).
TEST_F(SatelliteEditor, TheFieldsRangesEndWhereTheSettersPullIn) {
    TValueRange motion;
    ASSERT_TRUE(MeanMotionRange(edit, motion));
    ASSERT_LT(motion.minimum, motion.maximum);
    const double n0 = elements->GetMeanMotionAt(elements->GetEpoch()) / kRevolutionsPerDayToRadiansPerCentury;
    EXPECT_GE(n0, motion.minimum);
    EXPECT_LE(n0, motion.maximum);
    for (const auto& [typed, kept] : {std::pair{motion.maximum, motion.maximum}, std::pair{motion.maximum * 1.5, motion.maximum},
                                      std::pair{motion.minimum, motion.minimum}, std::pair{motion.minimum / 1.5, motion.minimum}}) {
        ApplySatelliteEdit(edit, FourCC("MMot"), typed, kNoValue);
        EXPECT_NEAR(elements->GetMeanMotionAt(elements->GetEpoch()) / kRevolutionsPerDayToRadiansPerCentury / kept, 1.0, 1e-9)
            << typed;
    }
    const TValueRange eccentricity = EccentricityRange(edit);
    EXPECT_EQ(eccentricity.minimum, 0.0);
    for (const auto& [typed, kept] : {std::pair{eccentricity.maximum, eccentricity.maximum},
                                      std::pair{eccentricity.maximum + 0.01, eccentricity.maximum}}) {
        ApplySatelliteEdit(edit, FourCC("Ecce"), typed, kNoValue);
        EXPECT_NEAR(elements->GetEccentricityAt(edit.T), kept, 1e-12) << typed;
    }
    EXPECT_NEAR(elements->GetPerihelionDistanceAt(edit.T), edit.minDistance, 1e-15) << "at the end the perigee is the limit";
    // The decay rate takes nothing below 0.
    const TValueRange decay = DecayRateRange();
    ApplySatelliteEdit(edit, FourCC("DRat"), decay.maximum, kNoValue);
    EXPECT_NEAR(elements->GetMeanMotionRate() / kRateToRadiansPerCenturySquared / decay.maximum, 1.0, 1e-12);
    EXPECT_EQ(decay.minimum, 0.0);
}

TEST(AsteroidEditor, TheMeanDistancesRangeEndsWhereTheSetterPullsIn) {
    auto asteroid = Orbit(2.5, 0.2);
    const TElementEdit edit = EditOf(*asteroid, 0.01, 40.0);
    TValueRange distance;
    ASSERT_TRUE(MeanDistanceRange(edit, distance));
    EXPECT_NEAR(distance.minimum, 0.01 / 0.8, 1e-12);
    EXPECT_NEAR(distance.maximum, 40.0 / 0.8, 1e-12);
    for (const auto& [typed, kept] : {std::pair{distance.maximum, distance.maximum}, std::pair{distance.maximum * 2.0, distance.maximum},
                                      std::pair{distance.minimum / 2.0, distance.minimum}}) {
        ApplyAsteroidEdit(edit, FourCC("Mdis"), typed);
        EXPECT_NEAR(asteroid->GetSemiMajorAxis(), kept, 1e-9 * kept) << typed;
    }
    // An open orbit has no mean distance to take.
    auto open = Orbit(1.0, 1.1);
    EXPECT_FALSE(MeanDistanceRange(EditOf(*open), distance));
    // The epochs the fields take are those the elements keep.
    const TValueRange epochs = EpochRange();
    for (const double jd : {epochs.minimum, epochs.maximum}) {
        asteroid->SetEpochJD(jd);
        EXPECT_NEAR(asteroid->GetEpochJD(), jd, 1e-6);
        asteroid->SetEpochJD(jd < 2451545.0 ? jd - 1000.0 : jd + 1000.0);
        EXPECT_NEAR(asteroid->GetEpochJD(), jd, 1e-6);
    }
}

// The ISS of a published set; the name line and the padding are the clipboard's.
const std::string kLine1 = "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
const std::string kLine2 = "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";

TEST(TwoLineClipboard, TheNameLineAndThePaddingAreSkipped) {
    const std::string text = "ISS (ZARYA)             \r\n" + kLine1 + "   \r\n  " + kLine2 + " \r\n";
    std::string one, two;
    ASSERT_TRUE(FindTwoLinePair(text, one, two));
    EXPECT_EQ(one, kLine1);
    EXPECT_EQ(two, kLine2);
}

TEST(TwoLineClipboard, TheFirstLineOneCandidateIsKept) {
    std::string other = kLine1;
    other[2] = '9';
    const struct {
        std::string text;
        bool found;
        std::string line1;
    } cases[] = {
        {kLine1 + "\n" + other + "\n" + kLine2 + "\n", true, kLine1},
        {other + "\r" + kLine1 + "\r" + kLine2, true, other},
        {kLine2 + "\n" + kLine1 + "\n", false, ""},                              // no line 2 after line 1
        {kLine1.substr(0, 68) + "\n" + kLine2 + "\n", false, ""},                // a short line 1
        {std::string("no elements here\n"), false, ""},
    };
    for (const auto& c : cases) {
        std::string one, two;
        EXPECT_EQ(FindTwoLinePair(c.text, one, two), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(one, c.line1);
        }
    }
}

TEST_F(SatelliteEditor, AppliedLinesWithADecayLowerTheInterval) {
    edit.centralMass = 3.0034893488507934e-06;
    ASSERT_TRUE(ApplyTwoLines(edit, kLine1, kLine2));
    EXPECT_EQ(elements->GetCatalogueNumber(), 25544);
    EXPECT_NEAR(body->mOrbitRefreshInterval, 2.737850787132101e-07, 1e-20);
    // A broken pair changes nothing.
    const double epoch = elements->GetEpochJD();
    EXPECT_FALSE(ApplyTwoLines(edit, kLine1.substr(0, 68), kLine2));
    EXPECT_EQ(elements->GetEpochJD(), epoch);
}

}  // namespace
