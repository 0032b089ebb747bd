#pragma once
// What the ground view of the body the observer stands on computes before it draws: the
// apparent horizon, whether the sky is dark, the ground's colour, whether the ground can be
// in the view at all, and where the compass points stand.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"

class TDynamicPlanet;
class TPlanetLocation;
class TProjector;

// The sine of 34 arc minutes of refraction: the Earth's horizon near the ground.
constexpr double kEarthHorizonSine = -0.009890619607;

// The sine of the apparent horizon's altitude for an observer that high above the body
// (metres): the refracted or geometric horizon near the ground, the dip higher up (never below
// -1). A dip that cannot be computed falls back to the near-ground value. Where the air lifts
// the sky (TDynamicPlanet::SeesRefractedSky) the answer is where that horizon is seen.
double ApparentHorizonSine(const TDynamicPlanet& body, double elevationMetres);

// The Sun's upper limb below the refracted horizon: c is the cosine of the Sun's distance
// from the zenith, sunDistance in AU (0: never dark).
bool IsSunBelowHorizon(double c, double sunDistance);
// Night, or on the Earth the Moon covering part of the Sun.
bool IsSkyDark(TDynamicPlanet& body, TPlanetLocation& location);
// The unit direction to the Sun in the local horizon frame and the Sun's distance (AU);
// false when the body circles no Sun or the location has no situation.
bool SunDirection(TDynamicPlanet& body, TPlanetLocation& location, TCartesian& towards, double& sunDistance);
// The sine of the Sun's altitude for the observer and the Sun's distance (AU), as above.
bool SunAltitudeSine(TDynamicPlanet& body, TPlanetLocation& location, double& sine, double& sunDistance);

// The Sun's reflection strip on a scenery's ground: computed only for a scenery horizon with
// its switch on, under a bright sky, when the ground is filled and the observer stands on
// another body than the Sun.
bool WantsSunReflection(uint8_t horizonSource, bool showSunReflection, bool dark, uint8_t groundMode, int32_t bodyCode);
// Its two half-axes in pixels (v, h; truncated toward zero): towards is the unit direction
// from the observer to the Sun in the view's base frame, gazeLongitude the view's, scale the
// projector's pixels per radian. Along the Sun's azimuth the strip lengthens as the Sun sinks
// (its sine taken as at least that of 3.5 degrees), and it widens with the observer's height.
void ComputeSunReflection(const TCartesian& towards, double gazeLongitude, double elevationMetres, double scale,
                          QDPoint& a, QDPoint& b);

struct TGroundColourCase {
    bool printing = false;
    bool colourDevice = true;
    bool busyOverlay = false;
    bool dark = false;
    bool onEarth = false;
    TRGBColor bodyColour;
};
TRGBColor GroundColourFor(const TGroundColourCase& input);

// The ground can be in the view: the lower middle point of the view (the upper one when the
// view is upside down) lies below or not far above the horizon.
bool IsGroundInView(TProjector& projector, const FRect& view, double horizonSine);

// The compass labels' string list (N, S, W, E, NE, NW, SE, SW).
constexpr int16_t kCompassLabelsListID = 10113;
// The eight compass points: items 1 to 8 of the compass labels, drawn in this order.
constexpr int16_t kCompassDrawingOrder[8] = {6, 1, 5, 4, 7, 2, 8, 3};
// The direction of compass item 1..8 on the apparent horizon of the sine z (frame 1).
TCartesian CompassDirection(int16_t item, double z);
// The label's pen position: centred under the projected point, 42 pixels lower, but pulled
// inside the bounds (3 pixels from their edges) where it would pass them, so that a point
// near the view's lower edge or its sides keeps its label whole (descent: what the text
// reaches below its baseline).
FPoint CompassLabelOrigin(FPoint projected, int32_t textWidth, const FRect& bounds, int32_t descent);
