#pragma once
// The constellation artwork made at build time from the western sky culture's art list: for
// each picture three of its pixels lie on three stars (Hipparcos numbers), which fix an affine
// map from the picture onto the plane tangent to the sky at the stars' middle; the picture's
// centre and corners are mapped back onto the sky. The program's artwork file holds one
// placement per entry, entries without a picture a blank one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/constellations/figure_sets.h"

namespace artwork {

struct ArtLine {
    std::string abbreviation, picture;
    std::array<double, 3> x{}, y{};   // pixels from the top-left corner
    std::array<int32_t, 3> hip{};
};
// "Abr picture.png x1 y1 hip1 x2 y2 hip2 x3 y3 hip3" lines; '#' and blank lines skipped.
std::vector<ArtLine> ReadArtLines(std::string_view text);

// Width and height of a PNG file; throws constellations::SourceError for anything else.
std::array<int32_t, 2> PngSize(std::string_view bytes);

struct Placement {
    figuresets::Direction centre{0, 0, 0};
    // Top-left, top-right, bottom-left, bottom-right pixel corners.
    std::array<figuresets::Direction, 4> corners{};
};
// Throws constellations::SourceError when the three stars fix no map (on one line).
Placement PlacePicture(const ArtLine& line, int32_t width, int32_t height, const figuresets::Records& records);

// The artwork file: kind 9, 89 records of 74 bytes, end marker 123456789. Entries without a
// placement get a blank record.
std::vector<uint8_t> ArtworkFile(const std::array<const Placement*, 89>& placements);

}  // namespace artwork
