#pragma once
// A colour of four float channels in 0..1, as the OpenGL path and the label drawing use it.
#include <algorithm>
#include <cstdint>

#include "foundation/values/rgb_color.h"

struct TFloatColour {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 1.0f;

    TFloatColour() = default;
    constexpr TFloatColour(float r, float g, float b, float a = 1.0f) : red(r), green(g), blue(b), alpha(a) {}

    // Each 16-bit channel over 65535, alpha 1.
    static TFloatColour FromRGB(const TRGBColor& colour) {
        return {colour.Red() / 65535.0f, colour.Green() / 65535.0f, colour.Blue() / 65535.0f, 1.0f};
    }
    // 0xRRGGBB, opaque.
    void SetFromRGB24(uint32_t rgb) {
        *this = {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f};
    }
    TRGBColor ToRGBColor16() const {
        auto channel = [](float x) { return uint16_t(std::clamp(x * 65535.0f, 0.0f, 65535.0f)); };
        return TRGBColor(channel(red), channel(green), channel(blue));
    }
    // 1 - value on the three colour channels.
    void Invert() {
        red = 1.0f - red;
        green = 1.0f - green;
        blue = 1.0f - blue;
    }
    // The three colour channels times the factor, kept in 0..1.
    void Scale(float factor) {
        red *= factor;
        green *= factor;
        blue *= factor;
        Clamp();
    }
    // The three colour channels plus the amount, each kept in 0..1.
    void Lighten(float amount) {
        red += amount;
        green += amount;
        blue += amount;
        Clamp();
    }
    // The factor of the other colour mixed into this one, kept in 0..1.
    void BlendWith(const TFloatColour& other, float factor) {
        red = other.red * factor + red * (1.0f - factor);
        green = other.green * factor + green * (1.0f - factor);
        blue = other.blue * factor + blue * (1.0f - factor);
        Clamp();
    }
    void Clamp() {
        red = std::clamp(red, 0.0f, 1.0f);
        green = std::clamp(green, 0.0f, 1.0f);
        blue = std::clamp(blue, 0.0f, 1.0f);
    }

    // The drawing port's foreground colour, opaque; and back (the Windows build's port).
    void SetFromForeColour();
    void ApplyAsForeColour() const;
};
