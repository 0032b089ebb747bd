#pragma once
// A colour of four float channels in 0..1, as the OpenGL path and the label drawing use it.
#include <algorithm>

#include "foundation/values/rgb_color.h"

struct TFloatColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    // Each 16-bit channel over 65535, alpha 1.
    static TFloatColour FromRGB(const TRGBColor& colour) {
        return {colour.Red() / 65535.0f, colour.Green() / 65535.0f, colour.Blue() / 65535.0f, 1.0f};
    }
    // 1 - value on the three colour channels.
    void Invert() {
        red = 1.0f - red;
        green = 1.0f - green;
        blue = 1.0f - blue;
    }
    // The three colour channels times the factor.
    void Scale(float factor) {
        red *= factor;
        green *= factor;
        blue *= factor;
    }
    // The three colour channels plus the amount, each kept in 0..1.
    void Lighten(float amount) {
        red = std::clamp(red + amount, 0.0f, 1.0f);
        green = std::clamp(green + amount, 0.0f, 1.0f);
        blue = std::clamp(blue + amount, 0.0f, 1.0f);
    }
};
