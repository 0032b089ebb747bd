#pragma once
// Writes the Hipparcos-Tycho catalogue file (meta-chunked, 28-byte records brightest first in
// every cell, a name block, a fast-star block and a parallax block), the region table and the
// Hipparcos number index. The output depends on the sources only.
#include <cstdint>
#include <vector>

#include "tools/stars/star_sources.h"

namespace starsource {

struct CatalogueGrid {
    int16_t rows = 90, columns = 180;
    int16_t capHeight = 5, bandHeight = 10, bandCount = 8, sectorWidth = 15, sectorsPerBand = 12;
};
constexpr double kFastThresholdMas = 1000.0;   // |pmRA| + |pmDec| of the fast-star block
constexpr double kNearParallaxMas = 10.0;      // the parallax block: stars within 100 parsecs

std::vector<unsigned char> BuildCatalogueFile(const std::vector<SourceStar>& stars, const CatalogueGrid& grid);
std::vector<unsigned char> BuildRegionTable();
std::vector<unsigned char> BuildHipparcosIndex(const std::vector<SourceStar>& stars);

}  // namespace starsource
