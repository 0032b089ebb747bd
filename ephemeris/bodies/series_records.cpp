// What the records with term blocks add at build time: the series index of a VSOP87 planet,
// its truncation counts computed from the terms, and the fixed counts of Pluto and the Moon.
#include "ephemeris/bodies/static_data_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/stream.h"
#include <cmath>
#include <cstring>

namespace {
// Size of one term in the block; its first eight bytes are the amplitude, read as a double.
constexpr int32_t kTermBytes = 24;

int16_t LittleEndian16(const unsigned char* p) { return int16_t(uint16_t(p[0] | (p[1] << 8))); }
}  // namespace

void TStaticVSOP87Planet::SetSeriesIndex(uint8_t seriesBody, uint32_t blockBase,
                                         std::span<const unsigned char> indexTable) {
    // 72 bytes a body: 18 pairs of two 16-bit numbers. Bodies count from 1, so the first 72 bytes
    // are passed over and body 8 needs a table of 648.
    const size_t bodyStart = size_t(seriesBody) * 72;
    if (seriesBody < 1 || seriesBody > 8 || indexTable.size() < bodyStart + 72) ThrowLException(-50);
    const unsigned char* pairs = indexTable.data() + bodyStart;
    const int32_t first = LittleEndian16(pairs);
    int64_t total = 0;
    for (int k = 0; k < 18; ++k) {
        const int32_t start = LittleEndian16(pairs + k * 4);
        const int32_t count = LittleEndian16(pairs + k * 4 + 2);
        if (start < 0 || count < 0) ThrowLException(-50);
        // Starts become relative to the first pair. Pairs (100, 5) and (105, 3) are stored as {0,
        // 5} and {5, 3}, and the block begins 100 terms, or 2400 bytes, after blockBase.
        mSeries[k] = {start - first, count};
        total += count;
    }
    const int64_t offset = int64_t(blockBase) + int64_t(first) * kTermBytes;
    const int64_t size = total * kTermBytes;
    // Summed in 64 bits and checked before narrowing, so a large table throws instead of wrapping.
    if (offset > INT32_MAX || size > INT32_MAX) ThrowLException(-50);
    mBlockOffset = int32_t(offset);
    mBlockSize = int32_t(size);
    mHasSeriesIndex = true;
}

void TStaticVSOP87Planet::ComputeTermCounts(const unsigned char* terms, int32_t termCount) {
    for (const SeriesEntry& entry : mSeries)
        if (entry.first < 0 || entry.count < 0 || entry.first > termCount - entry.count) ThrowLException(-50);
    const TKeplerianElements* elements = GetElements();
    const double a = elements != nullptr ? elements->GetSemiMajorAxis() : 0.0;
    mTermCounts = {};
    for (int span = 0; span < 3; ++span) {
        // The span in Julian millennia, the time unit of the series.
        const double millennia = double(SeriesSpans[span]) / 1000.0;
        for (int c = 0; c < 3; ++c) {
            // The span raised to the power p: half a millennium would weigh the terms of powers 0,
            // 1 and 2 by 1, 0.5 and 0.25.
            double factor = 1.0;
            for (int p = 0; p < 6; ++p) {
                const SeriesEntry& entry = mSeries[c * 6 + p];
                int level = 0;
                for (int32_t t = 0; t < entry.count; ++t) {
                    double amplitude;
                    std::memcpy(&amplitude, terms + size_t(entry.first + t) * kTermBytes, sizeof amplitude);
                    // Coordinate 2 is a distance; divided by the semi-major axis it becomes a
                    // ratio that compares with the angles of the other two.
                    if (c == 2) amplitude /= a;
                    // Arcseconds left over the span by dropping this term and all after it.
                    double e = amplitude * std::sqrt(double(t) + 1.0);
                    e = e * 2.0 * 180.0 * 3600.0 / kAnglePi * factor;
                    // A loop, since one term may fall below several thresholds at once; each such
                    // level then keeps the same t terms. This relies on thresholds that fall from
                    // level to level.
                    while (level < 4 && double(SeriesThresholds[level]) > e) {
                        mTermCounts[c][span][level][p] = t;
                        ++level;
                    }
                }
                // Levels not reached keep the whole series, as level 4 does in every case.
                for (; level <= 4; ++level) mTermCounts[c][span][level][p] = entry.count;
                factor *= millennia;
            }
        }
    }
}

void TStaticVSOP87Planet::WriteTruncationCounts(LStream& stream) {
    const int32_t position = stream.Tell();
    const unsigned char* terms = LoadSeries();
    ComputeTermCounts(terms, mBlockSize / kTermBytes);
    // Back to where the stream stood on entry, whatever loading the series did to it.
    stream.Seek(position, kStreamFromStart);
    // The nesting is the file layout: 270 numbers with the coordinate changing fastest, unlike the
    // order of the array's indexes.
    for (int span = 0; span < 3; ++span)
        for (int level = 0; level < 5; ++level)
            for (int power = 0; power < 6; ++power)
                for (int coordinate = 0; coordinate < 3; ++coordinate)
                    stream.WriteLong(mTermCounts[coordinate][span][level][power]);
}

void TStaticGoffinPlanet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    // Set at each write, so these four replace whatever the record held before.
    mLevelCounts = {6, 14, 22, 43};
    TStaticTabularPlanet::WriteToStream(stream, dataOffset, dataSize);
}

void TStaticChaprontPlanet::WriteToStream(LStream& stream, int32_t dataOffset, int32_t dataSize) {
    mLevelCounts = {10, 21, 35, 60};
    TStaticTabularPlanet::WriteToStream(stream, dataOffset, dataSize);
}
