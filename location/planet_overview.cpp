// Where a surface location puts the observer to look at its whole body, and over which side
// of a small body it sets down.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"

namespace {

constexpr double kOverviewRadii = 5.0;
constexpr double kLeastOverviewMetres = 500000.0;
constexpr double kFacingParentRadii = 2.3;
constexpr int32_t kCometType = 2;

// v turned by angle about the unit axis a, which is perpendicular to v.
TCartesian TurnAboutPerpendicularAxis(const TCartesian& v, const TCartesian& a, double angle) {
    TCartesian across;
    across.SetCross(a, v);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Because v is perpendicular to a, the rotation formula loses its term along the axis and only
    // v and a × v remain; for another axis the result would be wrong.
    return TCartesian(v.x * c + across.x * s, v.y * c + across.y * s, v.z * c + across.z * s);
}

}  // namespace

double TPlanetLocation::GetOverviewElevation() const {
    const TStaticPlanet* record = GetStaticRecord();
    if (record == nullptr) return kLeastOverviewMetres;
    // GetRadius is in AU, hence the factor to metres. A body of 50 km radius would get 250 km here
    // and is raised to the least height of 500 km.
    return std::max(record->GetRadius() * kOverviewRadii * kMetresPerAU, kLeastOverviewMetres);
}

void TPlanetLocation::GetOverviewPosition(TCartesian& out) {
    if (GetSituation() == nullptr) {
        out.Set(1.0, 1.0, 1.0);
        return;
    }
    // The position is worked out from the location's own range, so the overview range is put in
    // for the one call and the old elevation restored afterwards.
    const double kept = mElevation;
    SetRange(GetOverviewElevation());
    GetPosition(kFrameJ2000, out);
    SetRange(kept);
}

void TPlanetLocation::PlaceFacingParent() {
    if (mBody == nullptr) return;
    TDynamicPlanet* parent = mBody->GetParentBody();
    if (parent == nullptr) return;
    const double radiusMetres = mBody->GetScaledRadius() * kMetresPerAU;
    TCartesian q;
    mBody->GetPositionVector(q);
    const double d = q.Length();
    TCartesian v;
    if (parent->GetOwnCode() == kSunCode) {
        TCartesian::Negated(v, q);
    } else {
        const double t = parent->TangentDistance(mElevation);
        TCartesian axis;
        axis.SetCross(q, TCartesian(0.0, 0.0, 1.0));
        axis.Normalize();
        // The angle between q and v is acos(t / d): 60° for t / d = 0.5, nearing 90° as t / d
        // shrinks to 0. The axis q × z makes the turn go towards +z, and the clamp keeps asin from
        // giving NaN when t exceeds d.
        v = TurnAboutPerpendicularAxis(q, axis, std::numbers::pi / 2.0 - std::asin(std::clamp(t / d, -1.0, 1.0)));
    }
    v.Normalize();
    const TStaticPlanet* record = mBody->GetStaticBody();
    if (record != nullptr && record->mBodyType == kCometType) std::swap(v.x, v.y);
    SetAnchorVectorAndRange(v, kFacingParentRadii * radiusMetres, 1);
    SetAnchorMode(0);
}
