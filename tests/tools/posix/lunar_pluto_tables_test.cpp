// The Moon and Pluto tables generated from the pinned package: sizes, known rows, and sums of
// every column computed from the package's own sources by a separate script.
#include "ephemeris/lunar_pluto_tables.inc"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace ephemeris_tables;

// The Pluto arguments and coefficients are parallel tables: row i of one belongs to row i of the
// other, so both must hold 43 rows. The tests below also name the last rows by index, 59 for the
// Moon and 42 for Pluto.
TEST(LunarPlutoTables, RowCounts) {
    EXPECT_EQ(kMoonLongitudeDistanceRows.size(), 60u);
    EXPECT_EQ(kMoonLatitudeRows.size(), 60u);
    EXPECT_EQ(kPlutoArgumentRows.size(), 43u);
    EXPECT_EQ(kPlutoCoefficientRows.size(), 43u);
}

// Whole rows are compared field by field, because the column sums further down cannot tell a
// swapped column or a moved row from a right one.
TEST(LunarPlutoTables, KnownMoonRows) {
    struct Row {
        int index, d, m, mPrime, f, longitude, distance;
    } rows[] = {
        {0, 0, 0, 1, 0, 6288774, -20905355}, {1, 2, 0, -1, 0, 1274027, -3699111},
        {4, 0, 1, 0, 0, -185116, 48888},     {14, 0, 0, 1, 2, -12528, 0},
        {58, 2, 0, 3, 0, 294, 0},            {59, 2, 0, -1, -2, 0, 8752},
    };
    for (const Row& w : rows) {
        // One row serves both series. A term that one of them lacks holds zero there, as the
        // distance in rows 14 and 58 and the longitude in row 59.
        const MoonLongitudeDistanceRow& r = kMoonLongitudeDistanceRows[size_t(w.index)];
        EXPECT_EQ(r.d, w.d) << w.index;
        EXPECT_EQ(r.m, w.m) << w.index;
        EXPECT_EQ(r.mPrime, w.mPrime) << w.index;
        EXPECT_EQ(r.f, w.f) << w.index;
        EXPECT_EQ(r.longitude, w.longitude) << w.index;
        EXPECT_EQ(r.distance, w.distance) << w.index;
    }
    struct LatitudeRow {
        int index, d, m, mPrime, f, latitude;
    } latitudes[] = {{0, 0, 0, 0, 1, 5128122}, {13, 2, 1, 0, -1, -3359}, {59, 2, -2, 0, 1, 107}};
    for (const LatitudeRow& w : latitudes) {
        const MoonLatitudeRow& r = kMoonLatitudeRows[size_t(w.index)];
        EXPECT_EQ(r.d, w.d) << w.index;
        EXPECT_EQ(r.m, w.m) << w.index;
        EXPECT_EQ(r.mPrime, w.mPrime) << w.index;
        EXPECT_EQ(r.f, w.f) << w.index;
        EXPECT_EQ(r.latitude, w.latitude) << w.index;
    }
}

TEST(LunarPlutoTables, MoonColumnSums) {
    // Each signed sum is paired with an absolute one, so sign errors that cancel still show. For
    // longitude, 8279751 and 9198091 mean positive terms of 8738921 and negative ones of -459170.
    long longitude = 0, distance = 0, latitude = 0, absLongitude = 0, absDistance = 0, multipliersA = 0,
         multipliersB = 0, nonzeroDistance = 0;
    for (const auto& r : kMoonLongitudeDistanceRows) {
        longitude += r.longitude;
        distance += r.distance;
        absLongitude += std::labs(r.longitude);
        absDistance += std::labs(r.distance);
        // This total stays the same if two multipliers of a row change places; only the known rows
        // above pin the columns.
        multipliersA += r.d + r.m + r.mPrime + r.f;
        // The comparison adds 1 for a row with a distance term, so the expected 46 leaves 14 of
        // the 60 rows at zero.
        nonzeroDistance += r.distance != 0;
        EXPECT_LE(std::abs(r.m), 2);  // the eccentricity factor goes to E^2 only
    }
    for (const auto& r : kMoonLatitudeRows) {
        latitude += r.latitude;
        multipliersB += r.d + r.m + r.mPrime + r.f;
        EXPECT_LE(std::abs(r.m), 2);
    }
    EXPECT_EQ(longitude, 8279751);
    EXPECT_EQ(absLongitude, 9198091);
    EXPECT_EQ(distance, -28257908);
    EXPECT_EQ(absDistance, 29682638);
    EXPECT_EQ(multipliersA, 99);
    EXPECT_EQ(latitude, 6044003);
    EXPECT_EQ(multipliersB, 94);
    EXPECT_EQ(nonzeroDistance, 46);  // the distance table's rows
}

// The coefficients stay unscaled in the table: the first longitudeA, -19799805, stands for
// -19.799805 degrees, and radiusA, 66865439, for 6.6865439 AU.
TEST(LunarPlutoTables, PlutoRowsInTableUnits) {
    // First row (P only): 1e-6 degree and 1e-7 AU.
    EXPECT_EQ(kPlutoArgumentRows[0].j, 0);
    EXPECT_EQ(kPlutoArgumentRows[0].s, 0);
    EXPECT_EQ(kPlutoArgumentRows[0].p, 1);
    const PlutoCoefficientRow& first = kPlutoCoefficientRows[0];
    EXPECT_EQ(first.longitudeA, -19799805.0);
    EXPECT_EQ(first.longitudeB, 19850055.0);
    EXPECT_EQ(first.latitudeA, -5452852.0);
    EXPECT_EQ(first.latitudeB, -14974862.0);
    EXPECT_EQ(first.radiusA, 66865439.0);
    EXPECT_EQ(first.radiusB, 68951812.0);
    const PlutoCoefficientRow& last = kPlutoCoefficientRows[42];
    EXPECT_EQ(kPlutoArgumentRows[42].j, 3);
    EXPECT_EQ(last.latitudeA, 1.0);
    EXPECT_EQ(last.radiusA, 10.0);
    EXPECT_EQ(last.radiusB, 3.0);
}

TEST(LunarPlutoTables, PlutoColumnSumsAndOrder) {
    double sums[6] = {}, absAngles = 0, absRadius = 0;
    long multipliers = 0;
    for (size_t i = 0; i < 43; ++i) {
        const PlutoCoefficientRow& r = kPlutoCoefficientRows[i];
        const double v[6] = {r.longitudeA, r.longitudeB, r.latitudeA, r.latitudeB, r.radiusA, r.radiusB};
        for (int k = 0; k < 6; ++k) {
            // A table already scaled to degrees or AU would fail here. Whole numbers of this size
            // also add without rounding in a double, which is why the sums below can be compared
            // exactly.
            EXPECT_EQ(v[k], std::trunc(v[k])) << "row " << i;
            sums[k] += v[k];
        }
        // The first row alone gives 60077574 of the 75854706 expected for the angles.
        absAngles += std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]) + std::fabs(v[3]);
        absRadius += std::fabs(v[4]) + std::fabs(v[5]);
        const PlutoArgumentRow& a = kPlutoArgumentRows[i];
        multipliers += a.j + a.s + a.p;
        // The theory skips J for the first 14 terms and S for the first 6.
        if (i < 14) {
            // Sums do not depend on the order of rows, but this does: a term with a J multiplier
            // moved into the first 14 rows fails here.
            EXPECT_EQ(a.j, 0) << "row " << i;
        }
        if (i < 6) {
            EXPECT_EQ(a.s, 0) << "row " << i;
        }
    }
    EXPECT_EQ(multipliers, 68);
    const double expected[6] = {-18524033, 15897069, -2801911, -13180975, 56589275, 67646202};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(sums[k], expected[k]) << "column " << k;
    EXPECT_EQ(absAngles, 75854706);
    EXPECT_EQ(absRadius, 151830667);
}

}  // namespace
