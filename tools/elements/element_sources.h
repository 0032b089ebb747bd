#pragma once
// The element text files of comets, asteroids and Earth satellites, made from the JPL
// small-body tables of Debian's kstars-data (comets.dat, asteroids.dat) and the two-line
// sets of Debian's gpredict (satellites.dat, visual.cat). The program keeps only the first
// entries of a file up to its limits, so each file is ordered: comets by their absolute
// magnitude, asteroids by how bright they look at a mean opposition, satellites the visually
// brightest first, then by catalogue number.
#include <stdexcept>
#include <string>
#include <string_view>

namespace elements {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConversionCounts {
    int read = 0;        // entries in the source
    int written = 0;     // entries in the file made
};

// Fixed-column lines, one per comet.
std::string ConvertComets(std::string_view cometsJson, ConversionCounts* counts = nullptr);
// Records of 266 characters and a line feed, one per asteroid.
std::string ConvertAsteroids(std::string_view asteroidsJson, ConversionCounts* counts = nullptr);
// A name line, then line 1 and line 2, for each satellite.
std::string ConvertSatellites(std::string_view satellitesDat, std::string_view visualCat,
                              ConversionCounts* counts = nullptr);

}  // namespace elements
