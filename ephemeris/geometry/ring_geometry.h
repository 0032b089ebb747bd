#pragma once
// The geometry of a ring system in its planet's equator plane (the body frame's x-y plane):
// the line of sight and the sunlight in that frame, the ring opening seen by the observer,
// the three bands, the arcs drawn behind and in front of the globe, the band directions of
// one arc, segments split where the angle wraps, and the planet's shadow on the rings and
// the rings' shadow on the globe.
#include <cstdint>
#include <vector>

#include "ephemeris/geometry/body_figure.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

namespace ring_geometry {

// Saturn's bands in AU (multiples of its equatorial radius of 60,268 km).
struct TRingBand {
    double inner;
    double outer;
    uint32_t code;   // 'rngA', 'rngB', 'rngC'
};
constexpr TRingBand kBandA{0.0008141935942178332, 0.0009124930682352263, 0x726E6741};
constexpr TRingBand kBandB{0.0006135659792151212, 0.0007839785919583886, 0x726E6742};
constexpr TRingBand kBandC{0.0004967346371452689, 0.0006135659792151212, 0x726E6743};
// Two planet radii: within it the observer sees the rings from close by.
constexpr double kNearRings = 0.0008057333935851887;

struct TRingView {
    TCartesian lineOfSight;    // observer to the planet, body frame; never exactly polar
    TCartesian sunDirection;   // Sun to the planet, body frame, in the ring plane, unit
    bool litSideVisible = false;   // observer and Sun on the same side of the ring plane
};
// orientation: body frame into the sky frame; view: observer to the planet; sunToBody:
// the Sun to the planet; both in the sky frame.
TRingView MakeRingView(const TMatrix3x3& orientation, const TCartesian& view, const TCartesian& sunToBody);

// The observer's latitude over the ring plane (radians, positive on the north face) from
// the body-frame line of sight.
double RingOpening(const TCartesian& lineOfSight);

struct TRingArc {
    double span = 0.0;       // radians
    int32_t segments = 0;    // 0: nothing to draw
    bool complete = false;   // the whole ring is drawn in this pass
};
// The far part, drawn before the globe, for an observer at distance d from the planet
// whose body-frame line of sight has the z component viewZ.
TRingArc ChooseFarArc(double distance, double viewZ);
// The near part, drawn after the globe; the two arcs make a full circle.
TRingArc ChooseNearArc(double distance);

// Textures are worth their cost when not printing and the disc's radius, in whole pixels,
// lies between 2 and 800000.
bool WantsRingTextures(bool printing, double screenRadius);

// segments + 1 unit directions in the ring plane across the arc centred on centre (only its
// x and y count), from +span/2 to −span/2 (counterclockwise seen from +z is positive).
std::vector<TCartesian> MakeArcDirections(const TCartesian& centre, double span, int32_t segments);

// A ring-plane point's angle in [0, 2π) from the body frame's +y toward +x.
double RingAngle(const TCartesian& p);

// One quadrilateral of a band, corners outer and inner at the start angle a0 and at the
// end angle a1, as a texture strip sees it.
struct TRingQuad {
    double a0 = 0.0, a1 = 0.0;
    FPoint outer0, inner0, inner1, outer1;
};
// A quad that spans half a turn or more crosses the 0/2π seam: it is cut there in two.
// Answers the number of parts written (1 or 2).
int SplitAtSeam(const TRingQuad& quad, TRingQuad parts[2]);

// Whether a body-frame point of the ring plane lies in the planet's shadow. The figure's
// centre is the planet's position from the Sun.
bool IsInPlanetShadow(const body_figure::TBodyFigure& planet, const TCartesian& point);

// Opacity of the rings' shadow on the globe: 1 − 2 |s · pole|, within 0..1 (s the unit
// Sun-to-planet direction).
double RingShadowOpacity(const TCartesian& sunToBody, const TCartesian& pole);

// The outline of a band's shadow-casting half in the body frame: from `across` (the ring-
// plane direction at right angles to the sunlight) 76 outer-edge points turning clockwise
// through half a turn in steps of 2.4°, then 76 inner-edge points back.
std::vector<TCartesian> MakeRingShadowOutline(const TCartesian& across, const TRingBand& band);

// Where the shadow of a body-frame ring point falls on the globe (body frame). False when
// the point lies behind the planet as seen from the Sun or its shadow misses the globe.
bool RingShadowOnGlobe(const body_figure::TBodyFigure& planet, const TCartesian& point, TCartesian& out);

}  // namespace ring_geometry
