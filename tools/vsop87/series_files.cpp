/*
 * Packs the planets' series into two byte buffers, a term list and an index that says where in it
 * a series lies. BuildSeriesFiles sorts a planet's terms, then writes the index entry of a series
 * before appending its terms, so the entry's start equals the number of terms stored so far.
 */
#include "tools/vsop87/series_files.h"
#include "foundation/io/byte_order.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace vsop87 {

namespace {

void StoreLittleEndian16(int value, uint8_t* out) {
    out[0] = uint8_t(value & 0xFF);
    out[1] = uint8_t((value >> 8) & 0xFF);
}

void AppendTerm(const Term& t, std::vector<uint8_t>& out) {
    size_t at = out.size();
    // Resizing may move the buffer, so the addresses are taken afterwards.
    out.resize(at + kTermBytes);
    DoubleToBigEndian(t.a, &out[at]);
    DoubleToBigEndian(t.b, &out[at + 8]);
    DoubleToBigEndian(t.c, &out[at + 16]);
}

}  // namespace

PlanetSeries SortedByAmplitude(PlanetSeries planet) {
    for (auto& coordinate : planet.series)
        for (auto& power : coordinate)
            std::stable_sort(power.begin(), power.end(),
                             [](const Term& x, const Term& y) { return std::fabs(x.a) > std::fabs(y.a); });
    return planet;
}

SeriesFiles BuildSeriesFiles(const std::array<PlanetSeries, kPlanets>& planets) {
    constexpr size_t kLimit = 32767;
    SeriesFiles files;
    files.index.assign(kIndexBytes, 0);
    size_t next = 0;
    for (int b = 1; b <= kPlanets; ++b) {
        PlanetSeries sorted = SortedByAmplitude(planets[b - 1]);
        for (int c = 0; c < kCoordinates; ++c) {
            for (int p = 0; p < kPowers; ++p) {
                const std::vector<Term>& terms = sorted.series[c][p];
                // The end of the series is bounded too, so all planets together can hold at most
                // 32767 terms.
                if (next > kLimit || terms.size() > kLimit || next + terms.size() > kLimit)
                    throw DataError(std::string(kPlanetNames[b - 1]) + ": " + std::to_string(next + terms.size()) +
                                    " terms do not fit the 16-bit series index");
                // Body 1, L, power 0 lands at byte (1 * 3 + 0) * 6 * 4 = 72, behind the zeros of
                // body 0.
                uint8_t* entry = &files.index[size_t(((b * kCoordinates + c) * kPowers + p) * 4)];
                StoreLittleEndian16(int(next), entry);
                StoreLittleEndian16(int(terms.size()), entry + 2);
                for (const Term& t : terms) AppendTerm(t, files.terms);
                next += terms.size();
            }
        }
    }
    return files;
}

}  // namespace vsop87
