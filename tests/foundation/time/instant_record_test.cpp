/*
 * Pins down the snapshot a clock hands out: asking twice without a new store gives the same
 * record, and a later store makes another and leaves the first as it was. A TInstant built
 * directly is then held to a separately computed Earth orientation for its day. Matrices are
 * compared bit for bit, angles within a tolerance.
 */
#include "foundation/time/instant_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/time/delta_t.h"
#include "foundation/time/earth_orientation.h"
#include "foundation/time/time_instant.h"

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;

// Exact comparison with no tolerance, so two matrices match only if the same arithmetic made them;
// a NaN element counts as different.
bool SameMatrix(const TMatrix3x3& a, const TMatrix3x3& b) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

TEST(InstantRecord, OneRecordPerStoreAndAHandedOutRecordKeepsItsInstant) {
    TTime clock;
    clock.StoreJulianDay(2460000.5, true);
    const TInstantRecord first = clock.GetInstantRecord();
    EXPECT_EQ(clock.GetInstantRecord().get(), first.get());   // asked again: the same record
    // A copy by value, so that a change inside the first record would show in the later
    // comparison.
    const TMatrix3x3 firstMatrix = first->GetPrecessionNutationMatrix();

    clock.StoreJulianDay(2460100.5, true);
    const TInstantRecord second = clock.GetInstantRecord();
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(first->GetJulianDay(), 2460000.5);
    EXPECT_TRUE(SameMatrix(first->GetPrecessionNutationMatrix(), firstMatrix));
    EXPECT_EQ(second->GetJulianDay(), 2460100.5);
    EXPECT_EQ(second->GetDeltaTDays(), ComputeDeltaTDays(2460100.5));
    EXPECT_EQ(second->GetJulianCenturiesTT(), clock.GetJulianCenturiesTT());
    EXPECT_EQ(second->GetJulianCenturiesUT(), clock.GetJulianCenturiesUT());
    // A hundred days apart the precession alone turns the frame by about 14".
    EXPECT_FALSE(SameMatrix(second->GetPrecessionNutationMatrix(), firstMatrix));
}

TEST(InstantRecord, CarriesTheEarthOrientationOfItsDay) {
    const double day = 2446895.5;   // 1987 April 10, 0h UT
    // Two caches, so the instant has to work out its matrices itself instead of finding those the
    // reference put in its own cache.
    EarthOrientationCache fresh, clockCache;
    TMatrix3x3 p, e;
    fresh.GetPrecessionNutationMatrix(day, p, true);
    fresh.GetEclipticToEquatorMatrix(day, e);
    const TInstant instant(day, 0.0, clockCache);
    EXPECT_TRUE(SameMatrix(instant.GetPrecessionNutationMatrix(), p));
    EXPECT_TRUE(SameMatrix(instant.GetEclipticToEquatorMatrix(), e));
    TMatrix3x3 back;
    instant.GetPrecessionNutationMatrix(back, false);
    TMatrix3x3 transposed;
    transposed.SetTranspose(p);
    EXPECT_TRUE(SameMatrix(back, transposed));
    // That day's apparent sidereal time is 0.2317 s (3.476") short of the mean one.
    EXPECT_NEAR(instant.GetEquationOfTheEquinoxes() / kArcsecond, -3.476, 0.02);
    // Times the cosine of the obliquity, about 0.9174, this gives the -3.475" expected above.
    EXPECT_NEAR(instant.GetNutationInLongitude() / kArcsecond, -3.788, 0.02);
}

}  // namespace
