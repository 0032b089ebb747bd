#pragma once
// A body's limb as vertex records for the globe and the atmosphere: the screen point, the
// surface normal in the eye axes, whether it faces the observer and lies in the view, the
// light on it and its depth. Also the Earth's atmosphere bands: how wide, and their colours.
#include <cstdint>
#include <vector>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "render/colour/float_colour.h"

class TDynamicPlanet;

enum : uint32_t {
    kLimbFacingInClip = 0x01,
    kLimbFacing = 0x02,
    kLimbProjectedInClip = 0x04,
    kLimbFilled = 0x10,
};

struct TWindowPoint {
    FPoint screen;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    uint32_t flags = 0;
    float light = 0.0f;   // cosine of the normal and the light's travel: positive on the night side
    float depth = 0.0f;   // AU from the observer
};

// A body-fixed surface point seen: visibility (surface_projection.h's kinds), its screen
// point (one pixel beyond the disc edge when it cannot be projected), light term, eye-axis
// unit normal and depth.
int32_t ViewSurfacePoint(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                         FPoint& screen, double& light, float (&normal)[3], double& depth);
void MakeLimbVertex(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                    const FRect& clip, TWindowPoint& out);
// The limb of the body enlarged by extra as n + 1 records (the last repeats the first).
std::vector<TWindowPoint> MakeLimbVertices(TDynamicPlanet& body, const TBodyScreenView& view, double extra);

// The atmosphere's rim inside the limb and glow outside it, as fractions of the radius
// (negative inside): full width seen from space, none at the ground, growing with height.
struct TAtmosphereOffsets {
    double inner = -0.04;
    double outer = 0.01;
};
TAtmosphereOffsets AtmosphereOffsets(bool standingOnTheSurface, double elevationMetres, double scaledRadius);
// 0 at full phase to 1 at new phase, from the observer-to-body and Sun-to-body vectors.
double GlowPhaseFraction(const TCartesian& viewVector, const TCartesian& systemPosition);
// A glow vertex's colour: day blending into dusk with the phase, fading to black on the
// night side (light term 0.2 and beyond).
TFloatColour ComputeGlowColour(double light, double phase, const TFloatColour& day, const TFloatColour& dusk);
