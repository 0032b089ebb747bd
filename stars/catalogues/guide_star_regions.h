#pragma once
// The region scheme of the guide-star catalogue: 24 declination bands of 7.5 degrees, 732
// large regions, each cut into m x m small regions (9537 in all). A star's designation is its
// small region and its number inside it; the region is computed from the direction.
#include <cstdint>

class GuideStarRegionTable {
public:
    static constexpr int32_t kBands = 24;
    static constexpr int32_t kLargeRegions = 732;
    static constexpr int32_t kSmallRegions = 9537;
    static constexpr double kBandHeight = 0.1308996938995747;   // 7.5 degrees

    // Small region (1..9537) of a right ascension in [0, 2 pi) and a declination, radians.
    static int32_t RegionAt(double longitude, double latitude);
    static int16_t LargeRegionOf(double longitude, double latitude, double& westEdge, double& equatorEdge,
                                 double& width);
    static int32_t SmallRegionOf(int32_t large, double westEdge, double equatorEdge, double width, double longitude,
                                 double latitude);

    static int32_t LargeRegionsInBand(int32_t band);
    static int32_t FirstLargeRegionOfBand(int32_t band);
    static int32_t FirstSmallRegionOf(int32_t large);   // 1..9537; large 1..732
    static int32_t SubdivisionOf(int32_t large);        // 2, 3 or 4
    // The bounds of a small region, radians; false for a number outside 1..9537.
    static bool RegionBounds(int32_t region, double& north, double& south, double& west, double& east);
};
