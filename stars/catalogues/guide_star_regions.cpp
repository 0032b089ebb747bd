/*
 * Converts a sky position in radians to the number of its small region, and a number back to its
 * bounds. The sky is cut into 24 latitude bands, each band into equally wide large regions, and
 * each of those into m by m small ones. RegionAt chains LargeRegionOf and SmallRegionOf, while
 * RegionBounds undoes the same numbering. All of them read tables built once from kBandRows.
 */
#include "stars/catalogues/guide_star_regions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Per band, southernmost first: the first large region and the subdivision of each large
// region in column order from right ascension 0.
struct BandRow {
    int16_t firstLarge;
    const char* subdivisions;
};
// Bands 12 to 23 hold large regions 1 to 366 going north, and bands 11 down to 0 hold 367 to 732
// going south. The length of a row must match the next start: 721 plus 9 characters gives 730.
constexpr BandRow kBandRows[GuideStarRegionTable::kBands] = {
    {730, "444"},
    {721, "444444444"},
    {706, "333444444444443"},
    {685, "333344444444444444433"},
    {658, "333333444444444444444444433"},
    {626, "33333334444444444444444444444333"},
    {590, "333333334444444444444444444444444333"},
    {550, "3222333334444444444444444444444444443333"},
    {507, "3222233334444444444444444444444444444443333"},
    {462, "322223333444444444443333344444444444444443333"},
    {415, "32222333334444444444333333334444444444444443333"},
    {367, "332233333444444444433333333334444444444444443333"},
    {1, "333333333444444444333333333333444444444444443333"},
    {49, "33333333444444444333333333333344444444444444333"},
    {96, "333333444444444433333222333333444444444444433"},
    {141, "3333444444444443333222223333344444444444443"},
    {184, "4444444444444433332222333333444444444444"},
    {224, "444444444444333322223333344444444444"},
    {260, "44444444443333322233333444444444"},
    {292, "444444444333333333344444444"},
    {319, "444444433333333444444"},
    {340, "444443333334444"},
    {355, "444333444"},
    {364, "444"},
};

struct Tables {
    std::array<int8_t, 24> count{};
    std::array<double, 24> width{};
    // Large regions are numbered from 1, so element 0 of these arrays stays unused.
    std::array<int16_t, 733> firstSmall{};
    std::array<uint8_t, 733> subdivision{};
    std::array<int8_t, 733> bandOf{};
    std::array<int16_t, 733> columnOf{};
};

const Tables& GetTables() {
    static const Tables tables = [] {
        Tables t;
        for (int b = 0; b < 24; ++b) {
            const char* s = kBandRows[b].subdivisions;
            int n = 0;
            while (s[n] != 0) ++n;
            t.count[size_t(b)] = int8_t(n);
            t.width[size_t(b)] = 2.0 * std::numbers::pi / n;
            for (int k = 0; k < n; ++k) {
                const size_t large = size_t(kBandRows[b].firstLarge + k);
                t.subdivision[large] = uint8_t(s[k] - '0');
                t.bandOf[large] = int8_t(b);
                t.columnOf[large] = int16_t(k);
            }
        }
        // This needs every subdivision filled in first, because small numbers follow the large
        // region's number and not the band order. Region 1 is cut 3 by 3, so region 2 starts at
        // 10.
        int32_t next = 1;
        for (size_t large = 1; large <= 732; ++large) {
            t.firstSmall[large] = int16_t(next);
            next += t.subdivision[large] * t.subdivision[large];
        }
        return t;
    }();
    return tables;
}

int32_t BandOf(double latitude) {
    const int32_t b = int32_t((latitude + std::numbers::pi / 2) / GuideStarRegionTable::kBandHeight);
    // The north pole computes to band 24 and is brought back to 23.
    return b < 0 ? 0 : (b > 23 ? 23 : b);
}

// The band's edge nearer the equator: its top in the south, its bottom in the north. Bands 11 and
// 12 share the equator itself.
double EquatorEdgeOf(int32_t band) {
    const double h = GuideStarRegionTable::kBandHeight;
    return band < 12 ? (band + 1) * h - std::numbers::pi / 2 : band * h - std::numbers::pi / 2;
}

}  // namespace

// These lookups do not check their index: a band must be 0 to 23 and a large region 1 to 732.
int32_t GuideStarRegionTable::LargeRegionsInBand(int32_t band) { return GetTables().count[size_t(band)]; }
int32_t GuideStarRegionTable::FirstLargeRegionOfBand(int32_t band) { return kBandRows[band].firstLarge; }
int32_t GuideStarRegionTable::FirstSmallRegionOf(int32_t large) { return GetTables().firstSmall[size_t(large)]; }
int32_t GuideStarRegionTable::SubdivisionOf(int32_t large) { return GetTables().subdivision[size_t(large)]; }

int16_t GuideStarRegionTable::LargeRegionOf(double longitude, double latitude, double& westEdge,
                                            double& equatorEdge, double& width) {
    const Tables& t = GetTables();
    const int32_t b = BandOf(latitude);
    equatorEdge = EquatorEdgeOf(b);
    const int32_t n = t.count[size_t(b)];
    int32_t k = int32_t(longitude / (2.0 * std::numbers::pi) * n);
    // Longitude is clamped, not wrapped: a full turn falls in the last column and a negative value
    // in the first.
    if (k >= n) k = n - 1;
    if (k < 0) k = 0;
    width = t.width[size_t(b)];
    westEdge = k * width;
    return int16_t(kBandRows[b].firstLarge + k);
}

int32_t GuideStarRegionTable::SmallRegionOf(int32_t large, double westEdge, double equatorEdge, double width,
                                            double longitude, double latitude) {
    const Tables& t = GetTables();
    const int32_t m = t.subdivision[size_t(large)];
    int32_t c = int32_t(std::fabs(westEdge - longitude) / width * m);
    int32_t r = int32_t(std::fabs(equatorEdge - latitude) / kBandHeight * m);
    c = c < 0 ? 0 : (c >= m ? m - 1 : c);   // a latitude of exactly +-90 degrees lands on the far edge
    r = r < 0 ? 0 : (r >= m ? m - 1 : r);
    return t.firstSmall[size_t(large)] + r * m + c;
}

int32_t GuideStarRegionTable::RegionAt(double longitude, double latitude) {
    double west = 0, edge = 0, width = 0;
    const int32_t large = LargeRegionOf(longitude, latitude, west, edge, width);
    return SmallRegionOf(large, west, edge, width, longitude, latitude);
}

bool GuideStarRegionTable::RegionBounds(int32_t region, double& north, double& south, double& west, double& east) {
    north = south = west = east = 0.0;
    if (region < 1 || region > kSmallRegions) return false;
    const Tables& t = GetTables();
    // First numbers rise with the large region, so the search down from the top stops at the one
    // holding the number: 68 is below 73, the start of region 9, and settles on 8.
    int32_t large = 732;
    while (large > 1 && t.firstSmall[size_t(large)] > region) --large;
    const int32_t m = t.subdivision[size_t(large)];
    const int32_t index = region - t.firstSmall[size_t(large)];
    const int32_t r = index / m, c = index % m;
    const int32_t band = t.bandOf[size_t(large)];
    const double width = t.width[size_t(band)];
    west = t.columnOf[size_t(large)] * width + c * width / m;
    east = west + width / m;
    const double edge = EquatorEdgeOf(band), step = kBandHeight / m;
    // Rows climb from the equator edge in the north and descend from it in the south, so the edge
    // is the south bound in one case and the north bound in the other.
    if (band >= 12) {
        south = edge + r * step;
        north = south + step;
    } else {
        north = edge - r * step;
        south = north - step;
    }
    return true;
}
