// Points of a body's surface and lines of sight meeting it, in the body's own frame and
// size (the scaled radius, or the true one where asked).
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_figure.h"
#include "foundation/geometry/unit_factors.h"

#include <algorithm>
#include <cmath>

namespace {
// 34' of refraction at the Earth's horizon.
constexpr double kEarthRefractedHorizonSine = -0.009890619607;
// Below this elevation (in body radii) the ground hides the dip of the horizon.
constexpr double kLowElevationRadii = 5.220957834102105e-05;
}  // namespace

namespace {
bool NearGround(double elevationMetres, double radius) { return !(elevationMetres * kAUPerMetre > kLowElevationRadii * radius); }
}  // namespace

bool TDynamicPlanet::SeesRefractedSky(double elevationMetres) const {
    return GetOwnCode() == kEarthCode && NearGround(elevationMetres, GetScaledRadius());
}

double TDynamicPlanet::GetHorizonSine(double elevationMetres) const {
    const double radius = GetScaledRadius();
    const double elevation = elevationMetres * kAUPerMetre;
    if (NearGround(elevationMetres, radius)) return GetOwnCode() == kEarthCode ? kEarthRefractedHorizonSine : 0.0;
    // The line of sight grazing the sphere leaves the observer at the dip angle below the
    // horizontal: its sine is the tangent distance over the distance from the centre.
    const double centre = radius + elevation;
    const double tangent = std::sqrt(std::max(0.0, centre * centre - radius * radius));
    return std::max(-1.0, -tangent / centre);
}

double TDynamicPlanet::GetFlattening() const { return staticBody != nullptr ? staticBody->mFlattening : 0.0; }

void TDynamicPlanet::ApplyFlattening(TCartesian& v) const { body_figure::ApplyFlattening(v, GetFlattening()); }

void TDynamicPlanet::MoveToLimb(TCartesian& p) const {
    TCartesian view;
    TMatrix3x3::TransposeTimes(view, orientation, viewVector);
    body_figure::MoveToLimb(p, view, GetScaledRadius(), GetFlattening());
}

bool TDynamicPlanet::IntersectRay(const TCartesian& origin, const TCartesian& direction, TCartesian& out,
                                  bool snapToLimb, bool farSide, bool unscaled) const {
    body_figure::TBodyFigure figure;
    figure.centre = systemPosition;
    figure.orientation = orientation;
    figure.radius = unscaled ? GetRadius() : GetScaledRadius();
    figure.flattening = GetFlattening();
    return body_figure::IntersectBody(figure, origin, direction, snapToLimb, farSide, out);
}

void TDynamicPlanet::MakeLimbPoints(double extra, std::vector<TCartesian>& out) const {
    TCartesian view;
    TMatrix3x3::TransposeTimes(view, orientation, viewVector);
    out = body_figure::MakeLimbPoints(view, GetScaledRadius(), GetFlattening(),
                                      body_figure::LimbPointCount(screenDiameter), extra);
}
