// Points of a body's surface and lines of sight meeting it, in the body's own frame and
// size (the scaled radius, or the true one where asked).
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_figure.h"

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
