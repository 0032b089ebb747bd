#pragma once
// The Messier picture list's sources: the corners of the deep-sky photographs
// (textures.json of stellarium-data, a JSON that is not strict: ".9794" is a number there)
// and the Messier rows of the OpenNGC catalogue (written as tab-separated text by the fetch
// script), joined into the 110 images of the list in Messier order.
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace messier {

struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One photograph: its file and its four corners (right ascension, declination in degrees)
// in the order of its texture corners (0,0), (1,0), (1,1), (0,1): bottom-left, bottom-right,
// top-right, top-left of the picture.
struct Photograph {
    std::string file;
    std::array<std::array<double, 2>, 4> corners{};
};

// The photographs of Messier objects by Messier number (the first one of a number).
std::map<int, Photograph> ReadPhotographs(std::string_view json);

struct CatalogueRow {
    int messier = 0;
    int kind = 0;              // the catalogue's object type
    double ra = 0, dec = 0;    // degrees, J2000
    double magnitude = 99.0;   // 99 unknown
    std::string designation;   // "NGC 224"
    std::string commonName;    // "Andromeda Galaxy", or empty
    double major = 0, minor = 0, positionAngle = 0;   // arcminutes, degrees
};

// The rows of the fetch script's text: messier, type, ra, dec, magnitude, identifier,
// long name, major, minor, position angle.
std::vector<CatalogueRow> ReadCatalogueRows(std::string_view text);

// The picture list's object type of a Messier object.
int ImageTypeOf(const CatalogueRow& row);

}  // namespace messier
