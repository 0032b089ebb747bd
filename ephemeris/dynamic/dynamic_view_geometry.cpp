// A body's view geometry: what its drawing reads besides the screen position and size.
// The pure geometry lives in ephemeris/geometry; these members feed it the body's fields.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "ephemeris/geometry/body_figure.h"
#include "ephemeris/geometry/body_lighting.h"
#include "ephemeris/geometry/phase_outline.h"
#include "ephemeris/geometry/ring_geometry.h"
#include "ephemeris/geometry/view_geometry.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/observer_place.h"

namespace {
// In scaled radii of the body: beyond this GetObserverAltitude takes the body for a sphere and
// leaves its flattening out.
constexpr double kFarObserverRadii = 10.0;
}  // namespace

// The position fields, both distances and the screen position must be current on entry, and
// viewDistance must not be zero. UpdateRingGeometry, GetBodyBounds and GetPhaseOutline read what
// is stored here, so they come after it.
void TDynamicPlanet::ComputeViewGeometry(FPoint projectionCentre, bool noDarkSide) {
    const double i = 1.0 / viewDistance;
    horizonDistance = TangentDistance(GetObserverAltitude());
    // Distance along the line to the centre at which the horizon circle's plane lies. For a sphere
    // of radius 3 seen from 5 the tangent is 4, so this is 16 / 5 = 3.2 and the circle's radius
    // below is 3 × 4 / 5 = 2.4.
    horizonTerm = horizonDistance * horizonDistance * i;
    horizonRadius = GetScaledRadius() * horizonDistance * i;
    if (GetOwnCode() == kSunCode) {
        phaseCosine = 1.0;
        // The Sun is passed true whatever the caller asked, so it has no night side, in keeping
        // with its fixed phase cosine of 1.
        lightDirection = body_lighting::LightDirection(systemPosition, viewVector, true);
    } else {
        lightDirection = body_lighting::LightDirection(systemPosition, viewVector, noDarkSide);
        // Dot product over both lengths: parallel vectors give 1, perpendicular ones 0.
        phaseCosine = TCartesian::Dot(systemPosition, viewVector) * i / systemDistance;
    }
    const FPoint far = view_geometry::StretchFarOffset(
        FPoint{screenV - projectionCentre.v, screenH - projectionCentre.h});
    farOffsetV = far.v;
    farOffsetH = far.h;
    UpdateOrientation(positionTime);
}

// The answer is in metres. The cases run from cheapest to dearest: the place's own elevation, then
// a sphere, then the flattened figure, which needs a rotation matrix.
double TDynamicPlanet::GetObserverAltitude() {
    const TObserverPlace* place = situation != nullptr ? situation->GetObserverPlace() : nullptr;
    if (IsObserverBody() && place != nullptr) return place->GetSurfaceElevation();
    const double r = GetScaledRadius();
    if (kFarObserverRadii * r < viewDistance) return (viewDistance - r) * view_geometry::kMetresPerAU;
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    const double T = instant != nullptr ? instant->GetJulianCenturiesTT() : positionTime;
    TMatrix3x3 m;
    // The light time is taken off so that the body is turned as it was when the light now arriving
    // left it.
    GetBodyFixedMatrix(T - LightTimeCenturies(viewDistance), TSpherical(0.0, kAngleHalfPi, 1.0), m);
    TCartesian w;
    TMatrix3x3::Times(w, m, viewVector);
    // The length must be the radius before flattening is applied, because the changed length is
    // then subtracted as the surface radius in this direction.
    w.SetLength(r);
    ApplyFlattening(w);
    return (viewDistance - w.Length()) * view_geometry::kMetresPerAU;
}

double TDynamicPlanet::TangentDistance(double altitudeMetres) const {
    return view_geometry::TangentDistance(altitudeMetres, GetScaledRadius(), GetFlattening());
}

namespace {
// Without a situation or a place the elevation counts as 0, so the observer is taken to stand on
// the surface.
double ObserverSurfaceElevation(TBodySituation* situation) {
    const TObserverPlace* place = situation != nullptr ? situation->GetObserverPlace() : nullptr;
    return place != nullptr ? place->GetSurfaceElevation() : 0.0;
}
}  // namespace

// With the handler's factory ratio of 4e-05, a body of radius 6378 km has its limit near 255 m.
// The scaled radius is used, so enlarging the body raises the limit.
bool TDynamicPlanet::IsViewerNearSurface() {
    if (!IsObserverBody()) return false;
    const double ratio =
        planetHandler != nullptr ? planetHandler->GetNearSurfaceRatio() : view_geometry::kNearSurfaceRatio;
    return view_geometry::IsNearSurface(ObserverSurfaceElevation(situation), GetScaledRadius(), ratio);
}

bool TDynamicPlanet::IsViewerOverGroundBelowHorizon() {
    if (!IsObserverBody()) return false;
    const double near =
        planetHandler != nullptr ? planetHandler->GetNearSurfaceRatio() : view_geometry::kNearSurfaceRatio;
    const double globe = planetHandler != nullptr ? planetHandler->GetGlobeViewRatio() : view_geometry::kGlobeViewRatio;
    return view_geometry::SeesGroundBelowDippedHorizon(ObserverSurfaceElevation(situation), GetScaledRadius(), near,
                                                       globe);
}

void TDynamicPlanet::GetBodyBounds(FRect& out) const {
    out = view_geometry::BodyBounds(FPoint{screenV, screenH}, screenDiameter, GetScaledRadius(), horizonDistance);
}

void TDynamicPlanet::UpdateRingGeometry(TCartesian& out) {
    const ring_geometry::TRingView ring = ring_geometry::MakeRingView(orientation, viewVector, systemPosition);
    out = ring.lineOfSight;
    ringSunDirection = ring.sunDirection;
    ringLitSideVisible = ring.litSideVisible;
}

std::vector<FPoint> TDynamicPlanet::GetPhaseOutline(uint8_t& state, FPoint sunward) const {
    phase_outline::TPhaseOutline outline =
        phase_outline::MakePhaseOutline(FPoint{screenV, screenH}, screenRadius, phaseCosine, sunward);
    state = outline.state;
    // A member of a local object is not moved implicitly on return; without std::move the points
    // would be copied.
    return std::move(outline.points);
}

// Besides returning the angle this overwrites tooClose, so the flag describes the distance and
// scale of the latest call.
double TDynamicPlanet::ComputeAngularDiameterHalf(double distance, double scale) {
    const view_geometry::TAngularRadius a =
        view_geometry::AngularRadius(GetRadius(), GetScaledRadius(), distance, scale);
    tooClose = a.tooClose;
    return a.angle;
}

bool TDynamicPlanet::IsLargeEnough(double scale, double length) const {
    return view_geometry::IsLargeEnough(viewDistance, scale, length);
}
