#pragma once
// A ringed planet's bands on the screen: for the far arc (drawn before the globe) or the
// near arc (after it), each band's quadrilaterals between its inner and outer edge, the
// ones behind the observer's plane left out, each marked when wholly in the planet's
// shadow, with the shadowed part of a segment the shadow crosses. Band C innermost, then B, then A with the gap before it.
#include <cstdint>
#include <vector>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "ephemeris/geometry/ring_geometry.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "render/colour/float_colour.h"

class TDynamicPlanet;

struct TRingSegment {
    FPoint outer0, inner0, inner1, outer1;
    // Where the segment's ends lie round the ring, 0..2π from the body frame's +y toward +x.
    double angle0 = 0.0, angle1 = 0.0;
    bool inShadow = false;   // all four corners in the planet's shadow
    // The part in the planet's shadow: triangles and quadrilaterals whose edges inside the
    // segment follow the shadow's boundary (empty when no corner is in shadow).
    std::vector<std::vector<FPoint>> shadow;
};

struct TRingBandDrawing {
    ring_geometry::TRingBand band;
    TFloatColour colour;
    std::vector<TRingSegment> segments;
};

// The shadow each band casts on the globe (A first), as screen outlines of the points that
// fall on the globe's visible side, and how dark it is: opaque with the Sun in the ring
// plane, gone with the Sun 30 degrees or more from it.
struct TRingShadowOnGlobe {
    double opacity = 0.0;
    std::vector<std::vector<FPoint>> outlines;
};
TRingShadowOnGlobe MakeRingShadowOnGlobe(const TDynamicPlanet& body, const TBodyScreenView& view, double T);

// The three bands, A first, over the arc (span radians, segments) centred away from the
// observer, or toward the observer when towardObserver is set. ringView: the observer-to-planet
// vector in the body frame (the body's UpdateRingGeometry).
std::vector<TRingBandDrawing> MakeRingBands(const TDynamicPlanet& body, const TBodyScreenView& view,
                                            const TCartesian& ringView, const ring_geometry::TRingArc& arc,
                                            bool towardObserver);
