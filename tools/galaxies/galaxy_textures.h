#pragma once
// The galaxy textures of the three-dimensional catalogue, made from face-on photographs: each
// picture squared about its centre and scaled to the edges of the texture levels, its sky
// background turned black (black is clear when a texture is drawn) and everything outside
// the galaxy's disc too; and the parameter file naming the pictures of each type.
#include <cstdint>
#include <string>
#include <vector>

namespace galaxy_textures {

// 8-bit RGB, rows top down.
struct Picture {
    int edge = 0;   // square
    std::vector<uint8_t> rgb;
};

// The photograph (RGBA, width x height) cut to its centred square, scaled to edge pixels,
// its background level taken off and the outside of the inscribed disc blackened.
Picture MakeTexture(const std::vector<uint8_t>& rgba, int width, int height, int edge);

// The pictures' names: spirals (types from -2 on) and ellipticals.
inline constexpr const char* kSpiralPicture = "Spiral";
inline constexpr const char* kEllipticalPicture = "Elliptical";

// The parameter file (value-list text) of the catalogue: every type's keys as the program
// writes them, naming the spiral picture for the spiral types and the elliptical one below.
std::string ParameterFileText(const std::string& catalogueName);

// The parameter file's name.
std::string ParameterFileName(const std::string& catalogueName);

// The texture file name of the picture at the edge and size class, as the program looks it up.
std::string TextureFileName(const std::string& catalogueName, int typeCode, int level, int sizeClass);

// The photograph's credit in the pictures' list (a lenient JSON text): the "short" text of
// the image credits of the entry whose image is the file; empty when there is none.
std::string FindCredit(const std::string& json, const std::string& imageFile);

}  // namespace galaxy_textures
