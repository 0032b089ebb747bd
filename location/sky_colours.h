#pragma once
// The colour of a daylight sky, of the glow near the horizon, and the sky brightness that
// dims faint objects, from the observer's height in the atmosphere, the Sun's height and
// the covered part of the Sun.
#include <cstdint>

#include "foundation/values/rgb_color.h"

struct SkyColours {
    TRGBColor sky{0, 0, 0};
    TRGBColor glow{0x2EE0, 0x2EE0, 0x2EE0};
    int16_t brightness = 32767;
};

// The answer of a sky with no daylight.
inline SkyColours NightSky() { return SkyColours{}; }

// The height (metres) where the daylight sky has darkened to the night's: the top of the air
// that scatters the Sun's light, the Earth's or the other body's.
double DaylightSkyCeiling(bool earth);

// earth: the Earth's sky and atmosphere, else those of the other body with a daylight sky.
// sunScale: the body's solar elevation term × 100000 (negative with the Sun down).
// eclipsed: the covered fraction of the Sun's disc (Earth only), 0..1.
SkyColours ComputeDaylightSky(bool earth, double elevationMetres, double sunScale, double eclipsed);
