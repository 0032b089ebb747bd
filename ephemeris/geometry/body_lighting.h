#pragma once
// How a body is lit as the observer sees it: the cosine of the phase angle, the lit
// fraction of the disc, the direction the light travels, and where the bright limb lies
// on the sky. Vectors are in one frame (the equator of the date for the position angle):
// view is observer to body, sunToBody is the Sun to the body.
#include "foundation/geometry/vectors.h"

namespace body_lighting {

// Cosine of the angle Sun–body–observer; 1 when the disc is full. Zero vectors give NaN.
double PhaseCosine(const TCartesian& sunToBody, const TCartesian& view);

// Lit fraction of the disc's area, (1 + cos i) / 2, kept within [0, 1].
double IlluminatedFraction(double phaseCosine);

// Unit direction in which light travels at the body: from the Sun, or along the line of
// sight when the night side is not shown (and for the Sun itself).
TCartesian LightDirection(const TCartesian& sunToBody, const TCartesian& view, bool fromObserver);

// Unit vector at the body, across the line of sight, pointing to the bright limb (the
// Sun's side of the disc). A body exactly in line with the Sun gives (0, 0, 1) of the
// tangent plane's rule in TCartesian::Normalize.
TCartesian SunwardOnSky(const TCartesian& sunToBody, const TCartesian& view);

// Position angle of the bright limb's midpoint in [0, 2π): from the celestial north pole
// (0, 0, 1) through east.
double BrightLimbPositionAngle(const TCartesian& sunToBody, const TCartesian& view);

}  // namespace body_lighting
