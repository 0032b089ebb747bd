/*
 * Derives a body's lighting from two vectors that both end at the body. The phase cosine feeds the
 * lit fraction, while the sunward direction, projected across the line of sight, gives the bright
 * limb's position angle.
 */
#include "ephemeris/geometry/body_lighting.h"

#include <algorithm>

#include "foundation/geometry/angle_functions.h"

namespace body_lighting {

double PhaseCosine(const TCartesian& sunToBody, const TCartesian& view) {
    // No sign change is needed: parallel vectors mean a full disc, and perpendicular ones give 0,
    // half lit.
    return TCartesian::Dot(sunToBody, view) / (view.Length() * sunToBody.Length());
}

double IlluminatedFraction(double phaseCosine) {
    // Rounding can carry the cosine just past ±1, hence the clamp.
    return std::clamp(0.5 * (1.0 + phaseCosine), 0.0, 1.0);
}

TCartesian LightDirection(const TCartesian& sunToBody, const TCartesian& view, bool fromObserver) {
    TCartesian d = fromObserver ? view : sunToBody;
    d.Normalize();
    return d;
}

TCartesian SunwardOnSky(const TCartesian& sunToBody, const TCartesian& view) {
    TCartesian u = view;
    u.Normalize();
    TCartesian toSun;
    TCartesian::Negated(toSun, sunToBody);
    TCartesian along = u;
    along.Scale(TCartesian::Dot(toSun, u));
    TCartesian::Subtract(toSun, toSun, along);
    toSun.Normalize();
    return toSun;
}

double BrightLimbPositionAngle(const TCartesian& sunToBody, const TCartesian& view) {
    TCartesian u = view;
    u.Normalize();
    // North and east at the body's place on the sky.
    TCartesian east;
    east.SetCross(TCartesian(0.0, 0.0, 1.0), u);
    east.Normalize();
    TCartesian north;
    north.SetCross(u, east);
    const TCartesian t = SunwardOnSky(sunToBody, view);
    // East is the y argument, so a limb due east gives π/2.
    return SafeAtan2(TCartesian::Dot(t, east), TCartesian::Dot(t, north));
}

}  // namespace body_lighting
