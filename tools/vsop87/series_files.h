#pragma once
// The two series inputs of the solar-system data file builder.
//   index: for series body b = 0..8 (0 unused, all zero), coordinate c = 0..2 (L, B, R) and
//          power p = 0..5, at byte ((b * 3 + c) * 6 + p) * 4 a little-endian int16 pair
//          (first term, counted in terms from the start of the terms file; term count).
//   terms: 24 bytes per term, A, B, C as big-endian IEEE doubles.
// Each series is sorted by decreasing |A| (ties keep the source order), so a truncated sum
// keeps the largest terms; each body's 18 series follow one another (L0..L5, B0..B5,
// R0..R5), and a missing power has count 0 and starts where the next series does.
#include "tools/vsop87/package_data.h"
#include <cstdint>
#include <vector>

namespace vsop87 {

constexpr size_t kIndexBytes = size_t(kPlanets + 1) * kCoordinates * kPowers * 4;  // 648
constexpr size_t kTermBytes = 24;

struct SeriesFiles {
    std::vector<uint8_t> index;
    std::vector<uint8_t> terms;
};

// Sorts each series of a copy by decreasing amplitude.
PlanetSeries SortedByAmplitude(PlanetSeries planet);

// planets[0] is Mercury. Throws DataError when a first term or a count does not fit an int16.
SeriesFiles BuildSeriesFiles(const std::array<PlanetSeries, kPlanets>& planets);

}  // namespace vsop87
