#pragma once
// The sky window's button pictures: 47 images of 16 x 16 pixels side by side in one strip,
// standard actions taken from symbolic icon PNGs and the sky's own ones drawn here, written as
// 8-bit Windows bitmaps (the normal strip and a greyed one for disabled buttons).
#include <cstdint>
#include <string>
#include <vector>

constexpr int kButtonImageCount = 47;
constexpr int kButtonSide = 16;

// A strip of straight RGBA pixels, kButtonImageCount images wide.
struct ButtonStrip {
    int width = kButtonImageCount * kButtonSide;
    int height = kButtonSide;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(width) * height * 4, 0);
};

// The icon file (without folder) that image n takes, or empty when the image is drawn.
std::string StandardIconName(int image);
// Draws the sky's own image n into the strip (nothing for a standard one).
void DrawSkyImage(ButtonStrip& strip, int image);
// Puts a 16 x 16 RGBA icon at image n.
void PlaceIcon(ButtonStrip& strip, int image, const std::vector<uint8_t>& iconRGBA);

// The 8-bit bitmap file of the strip over the button face grey (192, 192, 192), which the
// 3-D colour mapping of the loader turns into the face colour; `greyed` fades the pictures.
std::vector<uint8_t> StripBitmapFile(const ButtonStrip& strip, bool greyed);
