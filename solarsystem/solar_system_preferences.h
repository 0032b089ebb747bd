#pragma once
// The program-wide preferences of the solar-system layer: limits and shared colours of
// the bodies from the element files, label limits, pen sizes of orbits and trails, trail
// length, glare and markers, enlargements and altitude thresholds. Kept by the planet
// handler with the application's preferences; values read back are held to ranges the
// drawing can use.
#include <cstdint>

#include "foundation/values/rgb_color.h"

class TValueList;

constexpr int16_t kPlanetOptionKeysListID = 10105;

struct TPenSize {
    int16_t width = 1;
    int16_t height = 1;
    friend bool operator==(const TPenSize&, const TPenSize&) = default;
};

struct TSolarSystemPreferences {
    // The edition's switch for the larger element files chooses the three small-body limits.
    void SetDefaults(bool extendedData);
    // Every key present; absent keys and values that are not numbers keep the field. The
    // rasteriser's ambient level and the surface tone strength are not members: they come
    // in and out beside.
    void Read(const TValueList& list, double& rasterAmbient, double& surfaceContrast);
    void Write(TValueList& list, double rasterAmbient, double surfaceContrast) const;

    int32_t preference30 = 1;
    int32_t preference31 = 1;
    int32_t glareMode = 2;
    bool lensFlareEnabled = true;
    int32_t maxPlanetLabels = 20;
    int32_t maxSatellites = 10;
    int32_t maxSatelliteLabels = 40;
    TRGBColor satelliteColour{0x3000, 0x4000, 0xBBBB};
    TRGBColor satelliteOrbitColour{0x3000, 0x4000, 0xBBBB};
    TRGBColor satelliteSecondColour{0x0000, 0x0000, 0x8BBB};
    double satelliteAbsoluteMagnitude = 26.5;
    int32_t maxAsteroids = 5;
    int32_t maxAsteroidLabels = 20;
    TRGBColor asteroidColour{0x9666, 0xD888, 0x8777};
    TRGBColor asteroidOrbitColour{0x9999, 0xCCCC, 0xAAAA};
    TRGBColor asteroidSecondColour{0x5999, 0x9CCC, 0x7AAA};
    int32_t maxComets = 5;
    int32_t maxCometLabels = 20;
    TRGBColor cometColour{0x9666, 0x9888, 0xE777};
    TRGBColor cometOrbitColour{0x7666, 0x9888, 0x0000};
    TRGBColor cometSecondColour{0x3666, 0x5888, 0x0000};
    double locationScrollFactor = 2.5;
    bool enlargeMoon = true;
    double moonEnlargement = 5.0;
    double bodyEnlargement = 1.0;
    double surfaceAltitudeRatio = 0.00004;
    double lowAltitudeRatio = 0.0018;
    TPenSize orbitPenSize{1, 2};
    TPenSize trailPenSize{1, 1};
    int32_t trailLength = 500;
    bool suppressBodyLabels = false;
    double observerHeightAboveBody = 250.0;
    bool showPericentreMarkers = true;
    bool showAscendingNodeMarkers = true;
    bool showDescendingNodeMarkers = true;
    int32_t orbitBrightness = 49152;

    static constexpr double kDefaultRasterAmbient = 1.0 / 31.0;
    static constexpr double kDefaultSurfaceContrast = 0.4;
    // Every trail of every body holds this many points at most.
    static constexpr int32_t kMaxTrailLength = 10000;
};
