#pragma once
// The galaxy catalogue converter's core: reads the deep-sky catalogue stream (big-endian,
// version "3.16") and its names list, and writes the galaxies that have a distance or a
// positive redshift and a magnitude as fixed-column rows of the three-dimensional catalogue,
// with their common names. The rows suit a Hubble constant of 75 km/s/Mpc: the program's
// formulas give back the source's distance (velocity = 75 x distance in Mpc, else c z).
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace galaxies {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One object of the source catalogue: the fields the converter takes.
struct SourceObject {
    double ra = 0.0, dec = 0.0;   // J2000, radians
    double bMag = 99.0, vMag = 99.0;
    uint32_t kind = 0;            // 0..3 are galaxies
    std::string hubbleClass;
    double majorAxis = 0.0, minorAxis = 0.0;   // degrees
    uint32_t positionAngle = 0;                // degrees
    double redshift = 99.0;
    double distance = 0.0;                     // kiloparsecs
    uint32_t ngc = 0, ic = 0, messier = 0, pgc = 0, ugc = 0;
    std::string hcg;
};

// Every object of the stream; a stream cut short or of another version throws.
std::vector<SourceObject> ReadCatalogue(std::string_view bytes);

// Common names by designation ("M 31", "NGC 224", "PGC 2557", "UGC 454"), the first line of
// each; names that the single-byte character set cannot hold are counted in leftOut.
std::map<std::string, std::string> ReadNames(std::string_view text, int& leftOut);

// The stage code (-6..11) of a Hubble class text; 99 when it gives none.
int StageCode(std::string_view hubbleClass);

struct Converted {
    std::vector<std::string> rows;                           // one per galaxy, no line ends
    std::vector<std::pair<std::string, std::string>> names;  // catalogue number text, common name
    int leftOut = 0;                                         // galaxies without a PGC number
};
Converted ConvertGalaxies(const std::vector<SourceObject>& objects, const std::map<std::string, std::string>& names);

constexpr double kHubbleConstant = 75.0;
constexpr double kSpeedOfLight = 299792.458;

}  // namespace galaxies
