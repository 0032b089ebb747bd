#pragma once
// Landscape descriptions (landscape.ini: [landscape] and [location] keys) turned into panorama
// descriptions and pictures. Three kinds are taken:
// - spherical: one picture wrapping the whole turn; it is copied as it is;
// - old_style: several side pictures laid one after another around the horizon; they are
//   cropped and joined into one strip (a cylindrical "tan_mode" side is resampled so that its
//   rows are even steps of altitude);
// - fisheye: one picture looking up at the zenith (equidistant, south at the top); it is
//   resampled into a strip of azimuth across and altitude down.
// Every strip runs with increasing azimuth to the right, its left edge at azimuth
// 90 + the landscape's own rotation, as the spherical pictures do.
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/surfaces/picture_files.h"

using IniValues = std::map<std::string, std::string>;   // "section.key" -> value

IniValues ReadIni(std::istream& in);
// A name that stays inside its folder.
bool IsBareName(const std::string& name);

// Where the strip lies: altitudes of its top and bottom edges and the azimuth of its left edge
// (degrees).
struct StripPlacement {
    std::string name;      // display name
    std::string picture;   // picture file name, bare
    double top = 90.0, bottom = -90.0;
    double leftAzimuth = 90.0;
};
// The panorama description of a strip (the program's key and value mark-up).
std::string DescriptionText(const StripPlacement& strip);

struct SideCrop {
    std::string texture;                           // picture file name, bare
    double x0 = 0.0, y0 = 0.0, x1 = 1.0, y1 = 1.0;   // texture fractions, y up from the bottom
};
struct MultiSideLandscape {
    std::vector<SideCrop> sides;   // side0 first, left to right
    int repeat = 1;                // how often the sides go round
    double bottom = 0.0, top = 0.0;   // altitudes of the sides' edges
    bool tanMode = false;          // rows even in tan(altitude): a cylinder's picture
    double rotateZ = 0.0;
};
struct FisheyeLandscape {
    std::string texture;
    double fov = 180.0;   // degrees across the picture's circle
    double rotateZ = 0.0;
};

// Each answers nothing and says why when the description is not of its kind or unusable.
std::optional<StripPlacement> ReadSpherical(const IniValues& ini, std::string& error);
std::optional<MultiSideLandscape> ReadMultiSide(const IniValues& ini, std::string& error);
std::optional<FisheyeLandscape> ReadFisheye(const IniValues& ini, std::string& error);

// The sides (pictures in the order of `landscape.sides`' textures) cropped, each scaled to
// sideWidth x height, joined left to right and repeated. Empty on a missing picture.
ImageRGBA JoinSides(const MultiSideLandscape& landscape, const std::map<std::string, ImageRGBA>& pictures,
                    int sideWidth, int height);
// The fisheye picture as a strip from the zenith (top row) down to 90 - fov/2 (bottom row).
ImageRGBA FisheyeToStrip(const FisheyeLandscape& landscape, const ImageRGBA& picture, int width, int height);
