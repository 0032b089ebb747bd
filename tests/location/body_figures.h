#pragma once
// The figures of the three bodies the surface tests stand on: mean radius, flattening and
// the J2000 direction of the north pole.
#include <cstdint>

namespace location_test {

struct Figure {
    const char* name;
    int32_t code;
    double radiusMetres;
    double flattening;
    double poleRA, poleDec;   // degrees, J2000
};

inline constexpr Figure kEarth{"Earth", 4, 6378137.0, 1.0 / 298.257223563, 0.0, 90.0};
inline constexpr Figure kMoon{"Moon", 10, 1737400.0, 0.0012, 269.9949, 66.5392};
inline constexpr Figure kMars{"Mars", 6, 3396190.0, 0.00589, 317.68143, 52.88650};
inline constexpr Figure kFigures[] = {kEarth, kMoon, kMars};

}  // namespace location_test
