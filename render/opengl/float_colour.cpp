#include "render/opengl/float_colour.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>

void TFloatColour::SetFromRGB24(uint32_t rgb) {
    red = float((rgb >> 16) & 0xFF) / 255.0f;
    green = float((rgb >> 8) & 0xFF) / 255.0f;
    blue = float(rgb & 0xFF) / 255.0f;
    alpha = 1.0f;
}

TFloatColour FloatColourFromRGB(const TRGBColor& colour) {
    return TFloatColour(float(colour.Red()) / 65535.0f, float(colour.Green()) / 65535.0f, float(colour.Blue()) / 65535.0f, 1.0f);
}

void TFloatColour::SetFromForeColour() {
    TRGBColor colour;
    TTavrinGDI::Get().GetDrawColor(colour);
    *this = FloatColourFromRGB(colour);
}

TRGBColor TFloatColour::ToRGBColor16() const {
    auto channel = [](float x) { return uint16_t(std::clamp(x * 65535.0f, 0.0f, 65535.0f)); };
    return TRGBColor(channel(red), channel(green), channel(blue));
}

void TFloatColour::ApplyAsForeColour() const {
    const TRGBColor colour = ToRGBColor16();
    TTavrinGDI::Get().SetDrawColor(&colour);
}

void TFloatColour::Scale(float factor) {
    red *= factor;
    green *= factor;
    blue *= factor;
    Clamp();
}

void TFloatColour::Invert() {
    red = 1.0f - red;
    green = 1.0f - green;
    blue = 1.0f - blue;
}

void TFloatColour::BlendWith(const TFloatColour& other, float factor) {
    red = other.red * factor + red * (1.0f - factor);
    green = other.green * factor + green * (1.0f - factor);
    blue = other.blue * factor + blue * (1.0f - factor);
    Clamp();
}

void TFloatColour::Clamp() {
    red = std::clamp(red, 0.0f, 1.0f);
    green = std::clamp(green, 0.0f, 1.0f);
    blue = std::clamp(blue, 0.0f, 1.0f);
}
