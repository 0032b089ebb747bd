/*
 * Drives bodies of small hand-built solar systems through the position pipeline: elements or
 * series to a position relative to the parent, then to the system position, and last to the view
 * from an observer. Callers pass a stamp and an accuracy, and many of the tests pin down when
 * these make a body compute again and when it serves what it holds. Two test bodies override the
 * virtual steps, one to record the calls and one to replace the theory with a fixed point. Most
 * orbits are circular and many stand still, so the expected values can be worked out by hand.
 * Bodies keep their caches between calls, so the order of calls within a test matters, and each
 * test builds its own system.
 */
#include "dynamic_test_support.h"

#include "ephemeris/kepler/kepler_solvers.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace dynamic_test;

namespace {
// 2π times 100 years, so T = 0.0025 is a quarter of a year and a quarter turn.
constexpr double kOneTurnPerYear = 628.3185307179587;   // radians per Julian century

// Records the accuracies of its position updates and counts its theory runs.
class CountingBody : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;
    // The request is noted before the base class acts on it, so the list shows the accuracy the
    // pipeline passed down, not the one achieved.
    void UpdatePosition(double accuracy, double T) override {
        accuracies.push_back(accuracy);
        TDynamicPlanet::UpdatePosition(accuracy, T);
    }
    // Counted apart from the updates, because an update may find its position good enough and run
    // no theory.
    void ComputePosition(double T) override {
        ++computes;
        TDynamicPlanet::ComputePosition(T);
    }
    std::vector<double> accuracies;
    int computes = 0;
};

// A series body whose "theory" puts it at (42, 0, 0); beyond 80 centuries it takes the
// elements, as the series bodies do.
class SeriesDouble : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;
    // The time is ignored. A distance of 42 cannot be confused with the 1 AU of the elements, so
    // the length alone tells which path answered.
    void ComputePosition(double) override { theoryPosition = TSpherical(0.0, 0.0, 42.0); }
    // Written straight along x without an orbit matrix, so the test can compare with 42 exactly.
    void StorePosition() override { relativePosition.Set(theoryPosition.radius, 0.0, 0.0); }
    void UpdatePosition(double accuracy, double T) override {
        // The comparison is strict and takes the absolute value: T = 80 still uses the series,
        // while 80.5 goes to the elements.
        if (std::fabs(T) > 80.0) return UpdatePositionFromElements(accuracy, T);
        ResetPositionTime(T);
        requestedAccuracy = accuracy;
        ComputePosition(T);
        StorePosition();
    }
};

// A circular orbit of 1 AU in the equator of the date, one turn a year, at angle 0 at J2000.
template <typename Body = TDynamicPlanet>
Body* AddEarthLike(SolarSystem& s, int32_t code = 4, double n = kOneTurnPerYear) {
    return s.Add<Body>(s.root, code, 1, Elements(1.0, 0.0, n));
}
}  // namespace

TEST(DynamicPipeline, OneStampKeepsThePositionWhateverTheTime) {
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s);
    TCartesian first, second;
    body->GetSystemPosition(first, 0.0, 10, 1e-6);
    // The time differs but the stamp does not, so the held position must come back unchanged, to
    // the last bit.
    body->GetSystemPosition(second, 0.0025, 10, 1e-6);
    EXPECT_EQ(first.x, second.x);
    EXPECT_EQ(first.y, second.y);
    body->GetSystemPosition(second, 0.0025, 11, 1e-6);   // a quarter turn later
    EXPECT_NEAR(std::atan2(second.y, second.x), 1.5707963267948966, 1e-9);
}

TEST(DynamicPipeline, OnlyAFinerAccuracyRecomputesWithinAStamp) {
    SolarSystem s;
    auto* body = AddEarthLike<CountingBody>(s);
    TCartesian v;
    body->GetSystemPosition(v, 0.1, 5, 1e-3);
    // 1e-2 is coarser than the 1e-3 already held, so it costs nothing; the 1e-8 further down is
    // finer and forces a second run.
    body->GetSystemPosition(v, 0.1, 5, 1e-2);
    EXPECT_EQ(body->computes, 1);
    body->GetSystemPosition(v, 0.1, 5, 1e-8);
    EXPECT_EQ(body->computes, 2);
    body->GetSystemPosition(v, 0.1, 6, 1e-8);   // new stamp, same time and accuracy
    // A new stamp alone does not rerun the theory when time and accuracy still fit; the body only
    // takes over the new stamp.
    EXPECT_EQ(body->computes, 2);
    EXPECT_EQ(body->positionStamp, 6);
}

// Two callers at the same instant, one whose situation asks for coarse positions: each
// gets its own accuracy, whichever asks first, and switching one leaves the other alone.
TEST(DynamicPipeline, CoarsePositionsHoldOnlyTheSituationThatAsksForThem) {
    // Both orders are tried because a setting shared between systems could show up in only one of
    // them.
    for (const bool coarseFirst : {true, false}) {
        SolarSystem coarse, fine;
        auto* coarseBody = AddEarthLike<CountingBody>(coarse);
        auto* fineBody = AddEarthLike<CountingBody>(fine);
        coarse.situation.SetCoarsePositions(true);
        TCartesian v;
        auto askCoarse = [&] { coarseBody->GetSystemPosition(v, 0.1, 5, 1e-6); };
        auto askFine = [&] { fineBody->GetSystemPosition(v, 0.1, 5, 1e-6); };
        if (coarseFirst) askCoarse(), askFine();
        else askFine(), askCoarse();
        EXPECT_TRUE(coarse.situation.WantsCoarsePositions());
        EXPECT_FALSE(fine.situation.WantsCoarsePositions());
        ASSERT_EQ(coarseBody->accuracies.size(), 1u);
        // The caller asked for 1e-6, but the situation's coarse setting replaces that request.
        EXPECT_EQ(coarseBody->accuracies[0], kCoarseAccuracy);
        ASSERT_EQ(fineBody->accuracies.size(), 1u);
        EXPECT_EQ(fineBody->accuracies[0], 1e-6);
    }
}

TEST(DynamicPipeline, SeriesBodiesFallBackToElementsBeyondEightyCenturies) {
    SolarSystem s;
    auto* body = AddEarthLike<SeriesDouble>(s);
    TCartesian v;
    body->GetSystemPosition(v, 80.0, 1, 0.0);
    EXPECT_EQ(v.x, 42.0);
    // The stamp must change along with the time, or the position held for T = 80 would be
    // returned.
    body->GetSystemPosition(v, 80.5, 2, 0.0);
    EXPECT_NEAR(v.Length(), 1.0, 1e-12);
    // The cosine of the difference is compared because the two angles may differ by whole turns.
    // It is flat near 1, so 1e-9 here lets the angle differ by about 4.5e-5 radian.
    EXPECT_NEAR(std::cos(std::atan2(v.y, v.x) - std::fmod(kOneTurnPerYear * 80.5, 6.283185307179586)), 1.0, 1e-9);
}

TEST(DynamicPipeline, LightTime) {
    // In centuries per AU; multiplied by 36525 days of 86400 seconds this is about 499 seconds.
    EXPECT_EQ(TDynamicPlanet::LightTimeCenturies(1.0), 1.581250732e-07);
    // The light time stops growing at 100 AU, so a body at 150 AU gets the same delay as one at
    // 100.
    EXPECT_EQ(TDynamicPlanet::LightTimeCenturies(150.0), TDynamicPlanet::LightTimeCenturies(100.0));
    EXPECT_NEAR(TDynamicPlanet::LightTimeCenturies(100.0), 1.581250732e-05, 1e-18);
}

TEST(DynamicPipeline, FirstFinePassIsPrecededByACoarseOne) {
    SolarSystem s;
    auto* body = AddEarthLike<CountingBody>(s);
    body->UpdateApparentPosition(0.0, TCartesian(0.2, 0.0, 0.0), 0.0, 3);
    ASSERT_EQ(body->accuracies.size(), 2u);
    // The light time needs a distance, and a body never viewed before has none. A cheap coarse
    // pass supplies it before the fine one.
    EXPECT_EQ(body->accuracies[0], kCoarseAccuracy);
    EXPECT_EQ(body->accuracies[1], 0.0);
    EXPECT_EQ(body->viewStamp, 3);
    body->UpdateApparentPosition(0.0, TCartesian(0.2, 0.0, 0.0), 0.0, 3);
    // The same stamp again: the view is kept and no further update is recorded.
    EXPECT_EQ(body->accuracies.size(), 2u);
}

TEST(DynamicPipeline, ViewVectorIsTheRetardedPosition) {
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s);
    const double T = 0.05;
    // Seen from the origin, a circular orbit of 1 AU has the same distance at all times, so the
    // delay is exactly that of 1 AU.
    body->UpdateApparentPosition(1e-9, TCartesian(0, 0, 0), T, 7);
    EXPECT_NEAR(body->viewDistance, 1.0, 1e-12);
    // The same body seen without light time, 1 AU of light time earlier.
    SolarSystem reference;
    TDynamicPlanet* twin = AddEarthLike(reference);
    TCartesian expected;
    twin->GetSystemPosition(expected, T - 1.581250732e-07, 1, 1e-9);
    // During that delay the body moves about 1e-4 radian, far more than the 1e-12 allowed, so
    // leaving out the light time would fail here.
    EXPECT_NEAR(body->viewVector.x, expected.x, 1e-12);
    EXPECT_NEAR(body->viewVector.y, expected.y, 1e-12);
    EXPECT_NEAR(body->viewDirection.Length(), 1.0, 1e-15);
    // A new view makes an earlier magnitude stale, so the update puts the marker back and the next
    // request computes afresh.
    EXPECT_EQ(body->cachedMagnitude, kMagnitudeNotComputed);
}

TEST(DynamicPipeline, ObserverAtTheCentreLooksAlongZ) {
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s, 4, 0.0);   // standing still at (1, 0, 0)
    body->UpdateApparentPosition(0.0, TCartesian(1.0, 0.0, 0.0), 0.0, 1);
    // The observer coincides with the body, so the true distance is zero. A tiny positive one
    // stands in for it, and the direction falls back to z, since a zero vector cannot be
    // normalised.
    EXPECT_EQ(body->viewDistance, 3.342293562027897e-11);
    EXPECT_EQ(body->viewDirection.x, 0.0);
    EXPECT_EQ(body->viewDirection.z, 1.0);
}

TEST(DynamicPipeline, SunStaysOffTheOrigin) {
    SolarSystem s;
    TCartesian v;
    s.root->GetSystemPosition(v, 0.0, 1, 0.0);
    EXPECT_EQ(s.root->systemPosition.x, 0.0);
    // The small offset along z keeps the Sun's distance above zero, so dividing by it stays
    // defined.
    EXPECT_EQ(s.root->systemPosition.z, 1e-9);
    EXPECT_EQ(s.root->systemDistance, 1e-9);
}

TEST(DynamicPipeline, IlluminatedPercentByPhase) {
    struct Case { double observerX; double percent; };
    // The body stands at x = 1. From 0.5 the observer has the Sun behind him and sees the full
    // disc; from 2.0 he faces the unlit side.
    for (const Case c : {Case{0.5, 100.0}, Case{2.0, 0.0}}) {
        SolarSystem s;
        TDynamicPlanet* body = AddEarthLike(s, 4, 0.0);
        body->UpdateApparentPosition(1e-6, TCartesian(c.observerX, 0.0, 0.0), 0.0, 1);
        EXPECT_NEAR(body->GetIlluminatedPercent(), c.percent, 1e-9) << c.observerX;
    }
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s, 4, 0.0);
    // From the body at (1, 0, 0) the Sun lies along -x and the observer along +y. The phase angle
    // is 90 degrees, and (1 + cos 90°) / 2 gives one half.
    body->UpdateApparentPosition(1e-6, TCartesian(1.0, 1.0, 0.0), 0.0, 1);   // quarter
    EXPECT_NEAR(body->GetIlluminatedPercent(), 50.0, 1e-9);
}

TEST(DynamicPipeline, CometTailLength) {
    struct Case { int16_t magnitude; double distance; double expected; };
    // Magnitudes are in hundredths: 13 and fainter grow no tail, and magnitude 12 at 1 AU gives
    // about 0.355. The bright comet at 0.1 AU must come out at 5.
    const Case cases[] = {{1300, 1.0, 0.0}, {1500, 1.0, 0.0}, {-500, 0.1, 5.0},
                          {1200, 1.0, 100 * 1e-6 * 4487.936119800003 * (8.0 / 9.0) * (8.0 / 9.0)}};
    for (const Case& c : cases) {
        SolarSystem s;
        TDynamicPlanet* comet = s.Add(s.root, 2001, kBodyTypeComet, Elements(c.distance, 0.0, 0.0));
        comet->GetStaticBody()->SetAbsoluteMagnitude(c.magnitude);
        comet->GetStaticBody()->SetRadius(1e-6);
        comet->GetStaticBody()->mMagnitudeSlope = 9.0;
        comet->UpdateApparentPosition(1e-6, TCartesian(0.0, 0.0, 3.0), 0.0, 1);
        EXPECT_NEAR(comet->tailLength, c.expected, 1e-9) << c.magnitude;
        // The extent is the larger of tail and system radius, so a comet without a tail still has
        // the extent of its system.
        EXPECT_EQ(comet->GetExtent(), std::max(comet->tailLength, comet->GetStaticBody()->mSystemRadius));
    }
}

TEST(DynamicPipeline, ApparentVectorOfAMoonGoesThroughItsParent) {
    SolarSystem s;
    TDynamicPlanet* planet = AddEarthLike(s, 4, 0.0);
    // A quarter turn on a motionless orbit of 0.01 AU puts the moon at (0, 0.01, 0) from its
    // planet. Adding the planet's (1, 0, 0) and subtracting the observer's (0, 0, 0.5) gives the
    // three numbers below.
    TDynamicPlanet* moon = s.Add(planet, 5, 3, Elements(0.01, 0.0, 0.0, 1.5707963267948966));
    const TCartesian observer(0.0, 0.0, 0.5);
    TCartesian v;
    moon->GetApparentVector(1e-9, observer, 0.0, v);
    EXPECT_NEAR(v.x, 1.0, 1e-12);
    EXPECT_NEAR(v.y, 0.01, 1e-12);
    EXPECT_NEAR(v.z, -0.5, 1e-12);
}

TEST(DynamicPipeline, SunElevationMeasure) {
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s, 4, 0.0);
    TCartesian v;
    // Called to put the body at (1, 0, 0) before measuring; the returned vector itself is not
    // used.
    body->GetSystemPosition(v, 0.0, 1, 1e-6);
    // The point facing the Sun has the Sun overhead; the far point has it underfoot.
    const double base = 0.01 - 0.004652472636912;
    // The body's centre is at x = 1, so this point lies 0.01 AU from it on the sunward side. The
    // measure is the constant base plus 1 for an overhead Sun, and minus 1 for the opposite point.
    EXPECT_NEAR(body->GetSunElevationMeasure(TCartesian(0.99, 0, 0)), base + 1.0, 1e-12);
    EXPECT_NEAR(body->GetSunElevationMeasure(TCartesian(1.01, 0, 0)), base - 1.0, 1e-12);
}

TEST(DynamicPipeline, EllipticSolverThroughTheBody) {
    SolarSystem s;
    // e = 0: the true anomaly is the mean anomaly and the radius the axis.
    TDynamicPlanet* circle = s.Add(s.root, 3, 1, Elements(2.0, 0.0, 1.0, 0.7));
    circle->UpdatePosition(1e-9, 0.0);
    EXPECT_NEAR(circle->theoryPosition.longitude, 0.7, 1e-12);
    EXPECT_EQ(circle->theoryPosition.radius, 2.0);
    // A positive rate of the mean motion asks for the finest tolerance.
    auto rated = Elements(1.0, 0.3, 100.0);
    rated->nRate = 1.0;
    TDynamicPlanet* decaying = s.Add(s.root, 6, 1, std::move(rated));
    decaying->UpdatePosition(0.01, 0.0);
    // The caller asked for only 0.01, yet the finest tolerance is reported.
    EXPECT_EQ(decaying->achievedAccuracy, 2e-13);
    TDynamicPlanet* plain = s.Add(s.root, 7, 1, Elements(1.0, 0.3, 100.0, 0.5));
    plain->UpdatePosition(0.01, 0.0);
    // Without that rate the tolerance follows the request: 0.7 * 0.01 * 0.001 is 7e-6, and the
    // 2e-13 keeps it above zero even for a request of 0.
    EXPECT_NEAR(plain->achievedAccuracy, 0.7 * 0.01 * 0.001 + 2e-13, 1e-18);
    // Meeus 30.a: e = 0.1, M = 5°: E = 5.554589°, so ν follows from E.
    TDynamicPlanet* meeus = s.Add(s.root, 8, 1, Elements(1.0, 0.1, 0.0, 5.0 * kDegrees));
    meeus->UpdatePosition(0.0, 0.0);
    const double E = 5.554589 * kDegrees;
    // r = a(1 - e cos E), here about 0.90047, checks the solved anomaly through the radius.
    EXPECT_NEAR(meeus->theoryPosition.radius, 1.0 - 0.1 * std::cos(E), 1e-8);
}

TEST(DynamicPipeline, NearParabolicOrbitThroughTheBody) {
    SolarSystem s;
    // 20 days after perihelion at q = 0.5 AU: the parabola's Barker argument.
    const double W = 0.051606296850000004 * 2.0 * 20.0;
    const double parabolic = 2.0 * std::atan(SolveBarkerEquation(W));
    int32_t code = 3000;
    // Both eccentricities are so close to 1 that the body must stay within 1e-4 radian of the
    // parabola, whichever way the solver treats them.
    for (double e : {0.99999, 0.999989}) {
        // T = 0 is Julian day 2451545.0, so a perihelion 20 days earlier makes the update below
        // fall 20 days after it.
        auto set = std::make_unique<TSimpleSingleStageElements>(e, 0.5, 0.0, 0.0, 0.0, 2451545.0 - 20.0, 1.0);
        set->SetReferenceFrame(5);
        TDynamicPlanet* comet = s.Add(s.root, ++code, kBodyTypeComet, std::move(set));
        comet->UpdatePosition(0.0, 0.0);
        const double nu = comet->theoryPosition.longitude;
        EXPECT_NEAR(nu, parabolic, 1e-4) << e;
        // The conic equation with a(1 - e²) written as q(1 + e), which stays well behaved as e
        // nears 1.
        EXPECT_NEAR(comet->theoryPosition.radius, 0.5 * (1.0 + e) / (1.0 + e * std::cos(nu)), 1e-8) << e;
    }
}

TEST(DynamicPipeline, OrbitMatrixKeptWithinAHundredthOfTheTolerance) {
    SolarSystem s;
    TDynamicPlanet* body = AddEarthLike(s);
    body->GetStaticBody()->mOrbitRefreshInterval = 1.0;
    TMatrix3x3 m;
    body->GetOrbitMatrix(m, 0.0);
    EXPECT_EQ(body->orbitTime, 0.0);
    // With an interval of 1 the matrix may be up to 0.01 old: 0.005 keeps it, 0.0101 builds a new
    // one.
    body->GetOrbitMatrix(m, 0.005);
    EXPECT_EQ(body->orbitTime, 0.0);
    body->GetOrbitMatrix(m, 0.0101);
    EXPECT_EQ(body->orbitTime, 0.0101);
    body->InvalidatePositionCaches();
    // Times impossibly far back and an accuracy worse than any request, so whatever is asked next
    // has to be computed.
    EXPECT_EQ(body->orbitTime, -1e25);
    EXPECT_EQ(body->positionTime, -1e25);
    EXPECT_EQ(body->requestedAccuracy, 1e25);
}

// The orbit matrix carries the clock's precession. A body whose elements never need
// refreshing (a user body) made with the clock at one date must stand where a body made at
// the other date stands once the clock has moved there.
TEST(DynamicPipeline, OrbitFrameFollowsTheClockToAFarDate) {
    constexpr double kFarDay = 1721424.5;   // 2 AD
    constexpr double kNowDay = 2461406.5;   // 2027
    const auto centuries = [](double jd) { return (jd - 2451545.0) / 36525.0; };
    const auto place = [&](SolarSystem& s, TDynamicPlanet* body, double jd) {
        // The clock goes first: the update reads the precession from it, while T drives only the
        // motion along the orbit.
        s.situation.GetTime()->SetJulianDay(jd, false);
        body->UpdatePosition(0.0, centuries(jd));
        return body->relativePosition;
    };
    struct Case { double madeAt, movedTo; } cases[] = {{kFarDay, kNowDay}, {kNowDay, kFarDay}};
    for (const Case& c : cases) {
        // The two dates are about 20 centuries apart. An interval of 100000 allows 1000 centuries
        // of drift, so the elements alone would never ask for a new matrix; with 1.0 they would
        // after 0.01.
        for (double interval : {100000.0, 1.0}) {
            SolarSystem moved, fresh;
            TDynamicPlanet* a = moved.Add(moved.root, 5, kBodyTypeAsteroid, Elements(2.77, 0.0785, 19.5, 1.0, 2.5, 0));
            TDynamicPlanet* b = fresh.Add(fresh.root, 5, kBodyTypeAsteroid, Elements(2.77, 0.0785, 19.5, 1.0, 2.5, 0));
            a->GetStaticBody()->mOrbitRefreshInterval = interval;
            b->GetStaticBody()->mOrbitRefreshInterval = interval;
            // The result is dropped; this call is here to fill the body's caches at the first
            // date.
            place(moved, a, c.madeAt);
            const TCartesian got = place(moved, a, c.movedTo);
            // The fresh body has seen only the target date, so any difference can come only from
            // something the moved body kept.
            const TCartesian want = place(fresh, b, c.movedTo);
            TCartesian diff;
            TCartesian::Subtract(diff, got, want);
            EXPECT_LT(diff.Length(), 1e-9) << c.madeAt << " -> " << c.movedTo << ", interval " << interval;
        }
    }
}
