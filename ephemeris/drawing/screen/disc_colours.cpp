/*
 * Works out disc and shadow colours and the size and use of the glare from plain arguments, with
 * no shared state. Channels of 16 bits become floats from 0 to 1 through one helper, with alpha 1.
 * ShadowColourFor returns a transfer mode and a pattern flag that belong with its colour.
 */
#include "ephemeris/drawing/screen/disc_colours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kShadowTransferMode = 35;
constexpr float kChannel = 65535.0f;

TFloatColour FromChannels(uint16_t r, uint16_t g, uint16_t b) {
    return TFloatColour(r / kChannel, g / kChannel, b / kChannel, 1.0f);
}

}  // namespace

TFloatColour PlainDiscColour(const TRGBColor& bodyColour, bool inverted) {
    TFloatColour c = FromChannels(bodyColour.Red(), bodyColour.Green(), bodyColour.Blue());
    // Clamping comes before inversion, so a full red channel gives 0.11, or 0.89 when inverted.
    c.red = std::clamp(c.red, 0.0f, 0.11f);
    c.green = std::clamp(c.green, 0.0f, 0.08f);
    c.blue = std::clamp(c.blue, 0.0f, 0.14f);
    if (inverted) {
        c.red = 1.0f - c.red;
        c.green = 1.0f - c.green;
        c.blue = 1.0f - c.blue;
    }
    return c;
}

TShadowColour ShadowColourFor(uint8_t kind, bool onEarth, bool printing) {
    TShadowColour s;
    if (kind == 1) {
        s.transferMode = kShadowTransferMode;
        s.colour = onEarth ? FromChannels(0x2000, 0x2000, 0x2400) : FromChannels(0x4000, 0x4000, 0x4000);
    } else if (kind == 2) {
        if (onEarth) {
            s.colour = FromChannels(0x0AAA, 0x0AAA, 0x0AAA);
        } else {
            s.transferMode = kShadowTransferMode;
            s.colour = FromChannels(0x2710, 0x8000, 0x8000);
        }
    } else if (printing) {
        // Printing matters only for kinds other than 1 and 2, which are settled above.
        s.colour = FromChannels(0, 0, 0);
        s.greyPattern = true;
    } else {
        s.colour = FromChannels(0x0AAA, 0x0AAA, 0x0AAA);
    }
    return s;
}

double GlareHalfSize(double apparentDiameterPixels) {
    const double d = apparentDiameterPixels > 0.0 ? apparentDiameterPixels : 0.0;   // NaN too
    // The square root slows the growth: 5 pixels give 125, 20 give 250, and the limit of 580 is
    // reached near 108.
    const double g = 125.0 * std::sqrt(d / 5.0);
    return std::clamp(g, 6.0, 580.0);
}

bool GlareWanted(int32_t mode, int32_t skyLimit, double screenRadius) {
    if (mode == 2) return screenRadius <= 20.0;
    if (mode == 3) return skyLimit != 0x7FFF && screenRadius <= 20.0;
    return false;
}
