// Term counts of a VSOP87 record computed from a tiny series written into a memory file.
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

constexpr double kToArcseconds = 2.0 * 180.0 * 3600.0 / 3.141592653589793;

// The amplitude whose estimate at term t (span factor 1) is the given arcseconds; with
// exact set, nudged until the estimate equals it bit for bit.
double AmplitudeFor(double arcseconds, int t, double divisor = 1.0, bool exact = false) {
    double a = arcseconds / (std::sqrt(double(t) + 1.0) * kToArcseconds) * divisor;
    if (!exact) return a;
    for (int k = 0; k < 100; ++k) {
        double e = a / divisor * std::sqrt(double(t) + 1.0);
        e = e * 2.0 * 180.0 * 3600.0 / 3.141592653589793 * 1.0;
        if (e == arcseconds) return a;
        a = std::nextafter(a, e < arcseconds ? 1e9 : -1e9);
    }
    ADD_FAILURE() << "no exact amplitude for " << arcseconds;
    return a;
}

// One planet (series body 1) whose series hold the given amplitudes; the table's body 0 is
// noise, and the body's first term is term 2 of the block.
struct TinyPlanet {
    std::vector<std::vector<double>> series = std::vector<std::vector<double>>(18);
    double semiMajorAxis = 2.0;

    TStaticVSOP87Planet::TermCounts Counts(std::array<TStaticVSOP87Planet::SeriesEntry, 18>* entries = nullptr) {
        std::vector<unsigned char> table(144, 0x5A);
        LHandleStream file;
        file.WriteUByte(2);
        file.WriteLong(1);
        file.WriteLong(0);
        int32_t index = 0;
        for (int k = 0; k < 2; ++k, ++index)
            for (int f = 0; f < 3; ++f) file.WriteDouble(99.0);
        for (int k = 0; k < 18; ++k) {
            const int32_t start = index;
            for (double a : series[size_t(k)]) {
                file.WriteDouble(a);
                file.WriteDouble(1.0);
                file.WriteDouble(2.0);
                ++index;
            }
            const int32_t count = index - start;
            unsigned char* pair = &table[72 + size_t(k) * 4];
            pair[0] = uint8_t(start & 0xFF);
            pair[1] = uint8_t(start >> 8);
            pair[2] = uint8_t(count & 0xFF);
            pair[3] = uint8_t(count >> 8);
        }
        InitSeriesTables();
        TStaticVSOP87Planet planet;
        planet.SetSeriesIndex(1, 9, table);
        auto set = std::make_unique<TMajorPlanetElements>(0.0, 4);
        set->SetCoefficient(TMajorPlanetElements::kA, semiMajorAxis);
        planet.SetElements(std::move(set));
        const int32_t recordAt = file.Size();
        file.Seek(recordAt, kStreamFromStart);
        planet.WriteToStream(file, 0, 0);
        EXPECT_EQ(file.Tell(), file.Size());
        // What was written reads back as what was computed.
        file.Seek(recordAt, kStreamFromStart);
        TStaticVSOP87Planet back(file, &file);
        EXPECT_EQ(back.mTermCounts, planet.mTermCounts);
        EXPECT_EQ(planet.mBlockOffset, 9 + 2 * 24);
        if (entries != nullptr) *entries = planet.mSeries;
        return planet.mTermCounts;
    }
};

using Levels = std::array<int32_t, 5>;
Levels LevelsOf(const TStaticVSOP87Planet::TermCounts& counts, int c, int span, int p) {
    Levels out;
    for (int j = 0; j < 5; ++j) out[size_t(j)] = counts[size_t(c)][size_t(span)][size_t(j)][size_t(p)];
    return out;
}

}  // namespace

TEST(SeriesIndex, EntriesCountFromTheBodysFirstTerm) {
    TinyPlanet tiny;
    tiny.series[0] = {1e-3, 1e-4};
    tiny.series[7] = {1e-3};
    tiny.series[12] = {1e-3, 1e-4, 1e-5};
    std::array<TStaticVSOP87Planet::SeriesEntry, 18> entries{};
    tiny.Counts(&entries);
    EXPECT_EQ(entries[0].first, 0);
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[7].first, 2);
    EXPECT_EQ(entries[12].first, 3);
    EXPECT_EQ(entries[12].count, 3);
    EXPECT_EQ(entries[17].first, 6);
    EXPECT_EQ(entries[17].count, 0);
}

TEST(SeriesIndex, TableOrBodyOutOfRangeThrows) {
    TStaticVSOP87Planet planet;
    std::vector<unsigned char> table(9 * 72 - 1, 0);
    EXPECT_THROW(planet.SetSeriesIndex(8, 9, table), LException);
    EXPECT_THROW(planet.SetSeriesIndex(0, 9, std::vector<unsigned char>(648)), LException);
    std::vector<unsigned char> negative(648, 0);
    negative[72 + 2] = 0xFF;   // count of body 1's first series: -1
    negative[72 + 3] = 0xFF;
    EXPECT_THROW(planet.SetSeriesIndex(1, 9, negative), LException);
}

TEST(TruncationCounts, LevelsPerSeries) {
    // Estimates in arcseconds at the shortest span (power 0: no span factor).
    struct Case {
        const char* what;
        int coordinate;
        std::vector<double> estimates;
        bool exactFirst;
        Levels expected;
    };
    const std::vector<Case> cases = {
        {"empty series", 0, {}, false, {0, 0, 0, 0, 0}},
        {"one step per level", 0, {5000, 3000, 500, 100}, false, {1, 2, 3, 4, 4}},
        {"never below level 3's threshold", 1, {9000, 800, 300, 60}, false, {1, 1, 3, 4, 4}},
        {"all below the coarsest threshold", 1, {40, 10}, false, {0, 0, 0, 0, 2}},
        {"an estimate equal to a threshold stays", 0, {222, 10}, true, {0, 0, 1, 1, 2}},
    };
    for (const Case& c : cases) {
        TinyPlanet tiny;
        auto& series = tiny.series[size_t(c.coordinate * 6)];
        for (size_t t = 0; t < c.estimates.size(); ++t)
            series.push_back(AmplitudeFor(c.estimates[t], int(t), 1.0, c.exactFirst && t == 0));
        const auto counts = tiny.Counts();
        for (int span = 0; span < 3; ++span)
            EXPECT_EQ(LevelsOf(counts, c.coordinate, span, 0), c.expected) << c.what << ", span " << span;
        // Every other series is empty: 0 at every level of every span.
        for (int other = 0; other < 18; ++other) {
            if (other == c.coordinate * 6) continue;
            for (int span = 0; span < 3; ++span) {
                EXPECT_EQ(LevelsOf(counts, other / 6, span, other % 6), (Levels{0, 0, 0, 0, 0})) << c.what;
            }
        }
    }
}

TEST(TruncationCounts, RadiusAmplitudesAreDividedByTheSemiMajorAxis) {
    TinyPlanet tiny;
    tiny.semiMajorAxis = 5.202603191;
    // As longitude, 300 arcseconds would sit between levels 1 and 2; divided by a it is 57.7.
    tiny.series[12] = {AmplitudeFor(300, 0)};
    tiny.series[0] = {AmplitudeFor(300, 0)};
    const auto counts = tiny.Counts();
    EXPECT_EQ(LevelsOf(counts, 0, 0, 0), (Levels{0, 0, 1, 1, 1}));
    EXPECT_EQ(LevelsOf(counts, 2, 0, 0), (Levels{0, 0, 0, 1, 1}));
}

TEST(TruncationCounts, HigherPowersScaleWithTheSpan) {
    // Power 1 multiplies the estimates by the span in millennia: 0.148, 1.185 and 4.0.
    TinyPlanet tiny;
    tiny.series[1] = {AmplitudeFor(1200, 0), AmplitudeFor(1200, 1), AmplitudeFor(1200, 2)};
    tiny.series[2] = {AmplitudeFor(1200, 0)};
    const auto counts = tiny.Counts();
    EXPECT_EQ(LevelsOf(counts, 0, 0, 1), (Levels{0, 0, 0, 3, 3}));   // 177.6 arcseconds
    EXPECT_EQ(LevelsOf(counts, 0, 1, 1), (Levels{0, 3, 3, 3, 3}));   // 1422
    EXPECT_EQ(LevelsOf(counts, 0, 2, 1), (Levels{3, 3, 3, 3, 3}));   // 4800
    // Power 2: 1200 x 0.148^2 = 26.3, x 1.185^2 = 1685, x 16 = 19200.
    EXPECT_EQ(LevelsOf(counts, 0, 0, 2), (Levels{0, 0, 0, 0, 1}));
    EXPECT_EQ(LevelsOf(counts, 0, 1, 2), (Levels{0, 1, 1, 1, 1}));
    EXPECT_EQ(LevelsOf(counts, 0, 2, 2), (Levels{1, 1, 1, 1, 1}));
}

TEST(TruncationCounts, SeriesPastTheTermBlockThrows) {
    TStaticVSOP87Planet planet;
    std::vector<unsigned char> table(144, 0);
    table[72 + 2] = 3;   // three terms in the first series, but the block holds two
    planet.SetSeriesIndex(1, 9, table);
    planet.mBlockSize = 48;
    planet.SetElements(std::make_unique<TMajorPlanetElements>(0.0, 4));
    LHandleStream file;
    for (int k = 0; k < 9 + 48; ++k) file.WriteUByte(0);
    InitSeriesTables();
    EXPECT_THROW(planet.WriteToStream(file, 0, 0), LException);
}
