#pragma once
// Reader of the star zone files of the stellarium-data package: little-endian files of stars
// grouped by the triangles of a subdivided icosahedron, each position given in the plane of
// its triangle's centre. Levels 0-2 hold 28-byte records (with Hipparcos numbers, parallaxes
// and proper motions), level 3 10-byte Tycho records.
#include <cstdint>
#include <string>
#include <vector>

namespace starsource {

struct ZoneStar {
    int32_t hip = 0;           // 0 for Tycho stars
    double x = 0, y = 0, z = 0;   // J2000 unit direction, equatorial
    int32_t milliMag = 0;
    double bv = 0;             // from the zone file's 0.03-step code
    int32_t parallax = 0;      // hundredths of a milliarcsecond; 0 for none
    int32_t dx0 = 0, dx1 = 0;  // raw proper-motion codes, east and north
};

// Reads one zone file; throws std::runtime_error on a malformed file.
std::vector<ZoneStar> ReadZoneFile(const std::string& path);

}  // namespace starsource
