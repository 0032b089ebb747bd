#pragma once
// The colour of the OpenGL path: four floats, each 0..1.
#include "foundation/values/rgb_color.h"
#include <cstdint>

struct TFloatColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    TFloatColour() = default;
    constexpr TFloatColour(float r, float g, float b, float a = 1.0f) : red(r), green(g), blue(b), alpha(a) {}

    void SetFromRGB24(uint32_t rgb);
    // The drawing port's foreground colour, opaque.
    void SetFromForeColour();
    TRGBColor ToRGBColor16() const;
    void ApplyAsForeColour() const;
    void Scale(float factor);
    void Invert();
    void BlendWith(const TFloatColour& other, float factor);
    void Clamp();
};

// A 16-bit-per-channel colour as an opaque float colour.
TFloatColour FloatColourFromRGB(const TRGBColor& colour);
