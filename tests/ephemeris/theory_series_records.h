#pragma once
// Static series records over term blocks held in memory, made the way the data file makes
// them (the record written, then read back with its block in a separate data stream).
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/memory_streams.h"
#include "tests/ephemeris/theory_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace theory_test {

class BlockWriter {
public:
    void Double(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        for (int i = 7; i >= 0; --i) bytes.push_back(uint8_t(bits >> (i * 8)));
    }
    void Short(int16_t value) {
        bytes.push_back(uint8_t(uint16_t(value) >> 8));
        bytes.push_back(uint8_t(value));
    }
    std::vector<unsigned char> bytes;
};

// Keeps the data stream alive beside the record that loads from it.
struct SeriesRecord {
    std::unique_ptr<LHandleStream> data;
    std::unique_ptr<TStaticPlanet> record;
    template <typename T>
    T* As() const {
        return dynamic_cast<T*>(record.get());
    }
};

inline SeriesRecord MakeSeriesRecord(uint8_t tag, TStaticDataPlanet& prototype, const std::vector<unsigned char>& block) {
    SeriesRecord out;
    out.data = std::make_unique<LHandleStream>();
    int32_t count = int32_t(block.size());
    if (count > 0) out.data->WriteRaw(block.data(), count);
    prototype.mBlockOffset = 0;
    prototype.mBlockSize = int32_t(block.size());
    LHandleStream recordStream;
    TPlanetDI::WriteRecord(recordStream, tag, prototype, 0, 0);
    recordStream.Seek(0, kStreamFromStart);
    TDataFileReadReport report;
    TPlanetDI::CreateFromStream(recordStream, out.data.get(), out.record, report);
    EXPECT_NE(out.record, nullptr);
    return out;
}

// Pluto (code 37 under the Sun) with the real terms and counts 6, 14, 22, 43 by level.
inline SeriesRecord MakePlutoRecord() {
    TStaticGoffinPlanet prototype;
    prototype.SetCodes(37, 1);
    prototype.mLevelCounts = {6, 14, 22, 43};
    BlockWriter block;
    const PlutoSeries& terms = PlutoTerms();
    for (int16_t m : terms.multipliers) block.Short(m);
    for (double c : terms.coefficients) block.Double(c);
    return MakeSeriesRecord(5, prototype, block.bytes);
}

// A VSOP87 record of the body's real series (when this build has it) with every count at
// the full series for level 4 and a tenth of it (at least 1) for the coarser levels.
inline SeriesRecord MakeVsop87Record(int32_t code, int32_t parent = 1) {
    const PlanetSeries& series = SeriesOf(code);
    std::unique_ptr<TStaticVSOP87Planet> prototype =
        code == 17 ? std::make_unique<TStaticSaturn>() : std::make_unique<TStaticVSOP87Planet>();
    prototype->SetCodes(code, parent);
    BlockWriter block;
    for (const auto& term : series.terms) {
        block.Double(term.a);
        block.Double(term.b);
        block.Double(term.c);
    }
    for (int k = 0; k < 18; ++k) prototype->mSeries[size_t(k)] = {series.series[size_t(k)].first, series.series[size_t(k)].count};
    for (int c = 0; c < 3; ++c)
        for (int span = 0; span < 3; ++span)
            for (int level = 0; level < 5; ++level)
                for (int p = 0; p < 6; ++p) {
                    const int32_t full = series.series[size_t(c * 6 + p)].count;
                    prototype->mTermCounts[size_t(c)][size_t(span)][size_t(level)][size_t(p)] =
                        level == 4 ? full : std::min(full, std::max(1, full / 10));
                }
    return MakeSeriesRecord(code == 17 ? 2 : 7, *prototype, block.bytes);
}

}  // namespace theory_test
