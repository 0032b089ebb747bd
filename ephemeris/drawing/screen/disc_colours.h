#pragma once
// The colours a body's disc is painted with when no image covers it, the colours of the
// shadows on it, and the size of the Sun's glare.
#include <cstdint>

#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"

// The unlit plain disc: the body's colour kept dark (at most 0.11, 0.08, 0.14), inverted
// in a scene drawn on white.
TFloatColour PlainDiscColour(const TRGBColor& bodyColour, bool inverted);

struct TShadowColour {
    TFloatColour colour;
    int16_t transferMode = 0;   // 0: the mode is left as it is
    bool greyPattern = false;   // printing: black through the grey pattern
};
// Kinds: 0 the body's own night side, 1 a penumbra, 2 an umbra cast on it. The Earth
// shows the Moon's shadows in its own colours.
TShadowColour ShadowColourFor(uint8_t kind, bool onEarth, bool printing);

// The glare's half-size in pixels for the Sun's apparent diameter (pixels), 6 to 580.
double GlareHalfSize(double apparentDiameterPixels);
// Glare modes: 1 never; 2 when the Sun is small (20 pixels of radius or less); 3 when it is
// small and the sky sets a limiting magnitude (skyLimit not 0x7FFF).
bool GlareWanted(int32_t mode, int32_t skyLimit, double screenRadius);
