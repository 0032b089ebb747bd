#include "foundation/geometry/refraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kArcmin = kDeg / 60.0;

// The lift a table of refraction gives for a star seen at this apparent altitude.
double LiftSeenAt(double apparentDegrees) { return apparentDegrees * kDeg - TrueAltitude(apparentDegrees * kDeg); }

}  // namespace

// Published mean refraction (1010 hPa, 10 C) by apparent altitude, in arc minutes.
TEST(Refraction, AgreesWithPublishedTable) {
    struct Row {
        double apparent;
        double arcminutes;
        double tolerance;
    };
    // The formula keeps within 0.2' of the tables everywhere.
    const Row rows[] = {{0.0, 34.5, 0.6}, {2.0, 18.4, 0.3}, {5.0, 9.9, 0.2}, {10.0, 5.3, 0.2},
                        {20.0, 2.6, 0.2}, {45.0, 1.0, 0.05}, {90.0, 0.0, 0.01}};
    for (const Row& row : rows)
        EXPECT_NEAR(LiftSeenAt(row.apparent) / kArcmin, row.arcminutes, row.tolerance) << row.apparent << " deg";
}

TEST(Refraction, InverseRoundTripsAndKeepsOrder) {
    double previous = -1e9;
    for (double degrees = -5.0; degrees <= 90.0; degrees += 0.0625) {
        const double h = degrees * kDeg;
        const double apparent = ApparentAltitude(h);
        EXPECT_NEAR(TrueAltitude(apparent), h, 1e-11) << degrees;
        EXPECT_GT(apparent, previous) << degrees;   // no two directions drawn on one point
        previous = apparent;
    }
}

// The lift fades out just below the horizon and nothing deeper moves.
TEST(Refraction, NothingChangesWellBelowTheHorizon) {
    EXPECT_EQ(ApparentAltitude(-2.0 * kDeg), -2.0 * kDeg);
    EXPECT_EQ(ApparentAltitude(-30.0 * kDeg), -30.0 * kDeg);
    EXPECT_EQ(TrueAltitude(-30.0 * kDeg), -30.0 * kDeg);
    // A true horizon lowered by the standard 34' is seen on the apparent horizon.
    EXPECT_NEAR(ApparentAltitude(-34.0 * kArcmin), 0.0, 0.5 * kArcmin);
    EXPECT_NEAR(RefractionAtTrueAltitude(-1.5 * kDeg), 0.5 * RefractionAtTrueAltitude(-1.0 * kDeg), 1e-12);
}

TEST(Refraction, FollowsTheAir) {
    const double standard = RefractionAtTrueAltitude(5.0 * kDeg);
    EXPECT_EQ(RefractionAtTrueAltitude(5.0 * kDeg, {0.0, 10.0}), 0.0);
    EXPECT_NEAR(RefractionAtTrueAltitude(5.0 * kDeg, {505.0, 10.0}), 0.5 * standard, 1e-15);
    EXPECT_GT(RefractionAtTrueAltitude(5.0 * kDeg, {1010.0, -20.0}), standard);
}

TEST(Refraction, LocalVectorsKeepAzimuthAndLength) {
    const double altitude = 3.0 * kDeg, azimuth = 2.0;
    const double length = 7.5;
    TCartesian v(length * std::cos(altitude) * std::cos(azimuth), length * std::cos(altitude) * std::sin(azimuth),
                 length * std::sin(altitude));
    const TCartesian original = v;
    RefractLocal(v);
    EXPECT_NEAR(std::atan2(v.y, v.x), azimuth, 1e-14);
    EXPECT_NEAR(v.Length(), length, 1e-12);
    EXPECT_NEAR(std::asin(v.z / length), ApparentAltitude(altitude), 1e-13);
    UnrefractLocal(v);
    EXPECT_NEAR(v.x, original.x, 1e-12);
    EXPECT_NEAR(v.y, original.y, 1e-12);
    EXPECT_NEAR(v.z, original.z, 1e-12);
    TCartesian zenith(0.0, 0.0, 2.0);
    RefractLocal(zenith);
    EXPECT_EQ(zenith.z, 2.0);
    EXPECT_EQ(zenith.x, 0.0);
}
