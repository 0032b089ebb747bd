#pragma once
// Writes the Hipparcos-Tycho catalogue file (meta-chunked, 28-byte records brightest first in
// every cell, a name block, a fast-star block and a parallax block), the region table and the
// Hipparcos number index. The output depends on the sources only.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "tools/stars/star_sources.h"

namespace starsource {

struct CatalogueGrid {
    int16_t rows = 90, columns = 180;
    int16_t capHeight = 5, bandHeight = 10, bandCount = 8, sectorWidth = 15, sectorsPerBand = 12;
};
constexpr double kFastThresholdMas = 1000.0;   // |pmRA| + |pmDec| of the fast-star block
constexpr double kNearParallaxMas = 10.0;      // the parallax block: stars within 100 parsecs

// The 28-byte record of each Hipparcos number as the catalogue file holds it (the first
// star of a number wins).
using HipparcosRecords = std::map<int32_t, std::array<unsigned char, 28>>;

// Fills records, when given, with the Hipparcos stars' records as written.
std::vector<unsigned char> BuildCatalogueFile(const std::vector<SourceStar>& stars, const CatalogueGrid& grid,
                                              HipparcosRecords* records = nullptr);
// The records as a file: per star its number (32 bits, big-endian), then its record,
// by rising number.
std::vector<unsigned char> HipparcosRecordsFile(const HipparcosRecords& records);
std::vector<unsigned char> BuildRegionTable();
std::vector<unsigned char> BuildHipparcosIndex(const std::vector<SourceStar>& stars);

}  // namespace starsource
