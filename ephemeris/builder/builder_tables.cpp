/*
 * Streams the compiled-in Moon and Pluto rows as fixed-width numbers, turning the Moon's angle
 * coefficients into radians on the way, and derives an orbit refresh interval from a turning rate.
 * The compile-time checks tie the row counts to the byte sizes in the header, so a changed field
 * width must be changed in both places.
 */
#include "ephemeris/builder/builder_tables.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/lunar_pluto_tables.inc"
#include "foundation/io/stream.h"
#include <cmath>

// Three shorts and six doubles a row: 43 * 6 + 43 * 48 = 258 + 2064 = 2322 bytes.
static_assert(ephemeris_tables::kPlutoArgumentRows.size() * 6 + ephemeris_tables::kPlutoCoefficientRows.size() * 48 ==
              size_t(kPlutoTablesSize));
static_assert(ephemeris_tables::kMoonLongitudeDistanceRows.size() * 24 + ephemeris_tables::kMoonLatitudeRows.size() * 16 ==
              size_t(kMoonTablesSize));

void WritePlutoTables(LStream& stream) {
    for (const auto& row : ephemeris_tables::kPlutoArgumentRows) {
        stream.WriteShort(row.j);
        stream.WriteShort(row.s);
        stream.WriteShort(row.p);
    }
    for (const auto& row : ephemeris_tables::kPlutoCoefficientRows)
        for (double value : {row.longitudeA, row.longitudeB, row.latitudeA, row.latitudeB, row.radiusA, row.radiusB})
            stream.WriteDouble(value);
}

void WriteMoonTables(LStream& stream) {
    for (const auto& row : ephemeris_tables::kMoonLongitudeDistanceRows) {
        for (int32_t m : {row.d, row.m, row.mPrime, row.f}) stream.WriteShort(int16_t(m));
        stream.WriteDouble(double(row.longitude) * kDegreesToRadians);
        stream.WriteDouble(double(row.distance));
    }
    for (const auto& row : ephemeris_tables::kMoonLatitudeRows) {
        for (int32_t m : {row.d, row.m, row.mPrime, row.f}) stream.WriteShort(int16_t(m));
        stream.WriteDouble(double(row.latitude) * kDegreesToRadians);
    }
}

void PatchLength(LStream& stream, int32_t position) { PatchRecordLength(stream, position); }

double OrbitIntervalFromRate(double rate) {
    const double size = std::fabs(rate);
    // Written as a negated test so that a NaN rate also gives one century.
    if (!(size > 1e-8)) return 1.0;
    double interval = (0.02 * kDegreesToRadians) / (size * kDegreesToRadians);
    if (interval > 1.0) interval = 1.0;
    // Short intervals are replaced, not clamped to the limit: a rate of 50 gives 0.0004 century,
    // but 100 would give 0.0002 and so gets 0.001.
    if (interval < 0.0002737850787132101) interval = 0.001;
    return interval;
}
