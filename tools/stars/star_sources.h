#pragma once
// The star catalogue's sources brought together: the zone files for positions, parallaxes and
// the Tycho stars; the Hipparcos proper motions and parallax errors; d3-celestial's magnitudes,
// colours, names and designations; the variable and double star lists.
#include <cstdint>
#include <string>
#include <vector>

namespace starsource {

struct SourceStar {
    int32_t hip = 0;
    double x = 0, y = 0, z = 0;     // J2000 unit direction
    int32_t level = 0;              // hundredths of a magnitude
    int32_t bv = -32768;            // thousandths; -32768 none
    double parallax = 0;            // milliarcseconds; 0 none
    bool parallaxUsable = false;
    double pmRA = 0, pmDec = 0;     // milliarcseconds per year (RA along the parallel)
    int32_t variability = 0;        // 0 none, 1 pulsating, 2 eclipsing, 3 other
    bool multiple = false;
    std::string name, bayer, flamsteed;   // bayer in the symbol font's letters
    int32_t constellation = 0;      // 1..88 in the order of the constellation lists, 0 none
};

// Reads every source from the folder; throws std::runtime_error on a missing or malformed one.
std::vector<SourceStar> ReadStarSources(const std::string& folder);

// The 88 constellation abbreviations in the order of the constellation lists.
extern const char* const kConstellationAbbreviations[88];

}  // namespace starsource
