#pragma once
// The preferences and switches orbits and trails read each frame. The layer fills them from
// the handler's preferences and its option sets; the defaults are the preferences' own.
#include <cstdint>

#include "foundation/values/rgb_color.h"

struct TOrbitSettings {
    bool showAscendingNodeMarkers = true;
    bool showDescendingNodeMarkers = true;
    bool showPericentreMarkers = true;
    int32_t orbitBrightness = 49152;   // 0..65536; under 32768 darkens the orbit colour
    int16_t orbitPenWidth = 1;
    int16_t orbitPenHeight = 2;
    // Whether each family's option set is enabled: the orbit switches count only then.
    bool planetsEnabled = true;
    bool cometsEnabled = true;
    bool asteroidsEnabled = true;
    bool satellitesEnabled = true;
};

struct TTrailSettings {
    bool trailDots = true;
    bool trailDates = true;
    bool trailLines = true;
    bool trailTimesInUT = false;
    int16_t trailLabelStep = 10;
    TRGBColor skyTrailColour{0xCCCC, 0x3333, 0x0000};
    TRGBColor localTrailColour{0x0000, 0xCCCC, 0x0000};
    TRGBColor trailLabelColour{0xDDDD, 0x0000, 0x0000};   // the application's preference
    int16_t trailPenWidth = 1;
    int16_t trailPenHeight = 1;
};
