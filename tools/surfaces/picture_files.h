#pragma once
// Reading and writing the pictures the surface and panorama tools work with: JPEG and PNG.
#include <cstdint>
#include <string>
#include <vector>

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;   // 3 bytes a pixel
};

// A picture with its transparency, 4 bytes a pixel (straight, not premultiplied, alpha).
struct ImageRGBA {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool ReadJpeg(const std::string& path, Image& out);
// Any PNG (grey, palette, with or without transparency) as RGBA.
bool ReadPng(const std::string& path, ImageRGBA& out);
// The part of the image at (left, top), width x height.
bool WriteJpeg(const std::string& path, const Image& image, int left, int top, int width, int height);
bool WriteJpeg(const std::string& path, const Image& image);
// The picture with its transparency.
bool WritePng(const std::string& path, const ImageRGBA& image);

// Pictures drawn over the sky must end in black, or their edges show as a box. The share
// (0..0.5) of the smaller side over which the edge fades, from the picture's own colour at
// its inside to black at its border.
void FadeEdgesToBlack(Image& image, double share);
// The same for a round picture: from the picture's colour inside the circle of radius
// (1 - share) of the half-side to black at the inscribed circle and beyond it.
void FadeToBlackOutsideCircle(Image& image, double share);
// Takes the sky's level at the border (each channel's median over the outermost ring of
// pixels) off every pixel, so that the background is black before the edges fade.
void SubtractBorderLevel(Image& image);
