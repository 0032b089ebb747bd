#pragma once
// The Sun's lens flare apart from drawing: the images its list file names, with their
// places on the line from the Sun through the view centre, and the conditions under which
// a frame shows the flare at all.
#include <cstdint>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"

class TValueList;

struct TFlareImageSpec {
    LStr255 name;            // file name in the flare folder
    double position = 0.0;   // -1..3: 0 the Sun, 1 the view centre, 2 the Sun's mirror point
    double intensity = 1.0;  // 0..1, the alpha of the image's colour
    double brightness = 1.0; // 0..1
    bool tinted = true;      // coloured by the sky's glow rather than white
};

// One list value "name, position, intensity, brightness, tinted"; empty or missing fields
// keep their defaults, and a value of three characters or fewer is not read at all.
TFlareImageSpec ParseFlareValue(const LString& value);
// The values of keys stem0, stem1, ... up to the first index without a non-empty value.
std::vector<TFlareImageSpec> ReadFlareList(const TValueList& list, const LString& stem);

// Where an image's centre lies between the Sun's point and the view centre.
FPoint FlareImageCentre(FPoint sun, FPoint viewCentre, double position);

struct TFlareConditions {
    bool lensFlareEnabled = true;
    int32_t glareMode = 2;         // 1 none, 3 only while the sky has a glow
    bool skyGlow = false;
    bool planetsShown = true;
    bool sunOnScreen = true;       // the Sun's screen-bounds test succeeded
    double sunRadiusPixels = 0.0;
    double fieldOfView = 1.0;      // radians, the view's first extent
    double observerDistance = 0.0; // AU from the Sun's system centre
    bool sunHiddenByGround = false;
    bool sunHiddenByMoon = false;  // a deep solar eclipse: the corona shows, not the Sun
};

// Cheapest first, before any image is touched.
bool FlareWanted(const TFlareConditions& c);

// Up to this elevation (metres) the observer stands on the ground, which hides the Sun
// below the horizon; higher up only the body seen along the line of sight hides it.
inline constexpr double kFlareGroundElevation = 200000.0;

// Whether the Sun has set for an observer on the ground: its upper limb (altitude of the
// centre plus the apparent radius) lies below the horizon, which dips by horizonDip (≤ 0).
// Radians.
bool SunBelowHorizon(double sunAltitude, double sunAngularRadius, double horizonDip);

// The altitude up to which the ground hides the sky in one direction: the horizon's dip, or
// the drawn ground's skyline there when it stands higher (NaN: no skyline there). Radians.
double GroundTopAltitude(double horizonDip, double skylineAltitude);

// Whether a flare image (other than the Sun's own glow) would lie over the ground: its centre's
// altitude less its angular half-size falls below the horizon, which dips by horizonDip.
// Radians. A lens would show it there too, but over the ground it reads as a light on the
// landscape.
bool FlareImageOverGround(double centreAltitude, double angularHalfSize, double horizonDip);
