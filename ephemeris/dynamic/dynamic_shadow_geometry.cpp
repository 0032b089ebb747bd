// The geometry of one body's shadow on another: whether it falls at all, its radii where it
// falls, and the caster's terminator with the edges of its shadow cones.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/observer_place.h"

namespace {
constexpr double kHighestEarthObserver = 10000000.0;   // metres
}  // namespace

// Appends to out and keeps what is already there, so several rings can share one list.
void TDynamicPlanet::MakeTerminatorRing(std::vector<TCartesian>& out, int32_t count, double extra) const {
    const std::vector<TCartesian> ring =
        shadow_cone::MakeTerminatorRing(systemPosition, orientation, GetRadius(), GetFlattening(), count, extra);
    out.insert(out.end(), ring.begin(), ring.end());
}

// Relies on lightDirection pointing away from the Sun: a pole with a positive component along it
// lies on the night side, and a product of exactly zero counts as lit.
bool TDynamicPlanet::IsNorthPoleDark() const {
    TCartesian pole;
    TMatrix3x3::Times(pole, orientation, TCartesian(0.0, 0.0, GetScaledRadius()));
    return TCartesian::Dot(pole, lightDirection) > 0.0;
}

void TDynamicPlanet::MakeShadowEdgeDirections(const std::vector<TCartesian>& ring, std::vector<TCartesian>& umbra,
                                              std::vector<TCartesian>& penumbra) const {
    shadow_cone::MakeShadowEdgeDirections(systemPosition, ring, umbra, penumbra);
}

// This body is the receiver. The early returns leave out untouched, but once the cone is computed
// out holds it even when the result is false.
bool TDynamicPlanet::MeasureShadow(TDynamicPlanet& caster, bool casterIsParent, bool outlineMode,
                                   shadow_cone::TShadowCone& out) {
    shadow_cone::TShadowInputs in;
    in.casterRadius = caster.GetRadius() * sizeFactor;
    if (in.casterRadius < shadow_cone::kSmallestCaster) return false;
    in.separation = casterIsParent ? theoryPosition.radius : caster.theoryPosition.radius;
    const double reach = caster.staticBody != nullptr ? caster.staticBody->mShadowLength : 0.0;
    // Rejects distant pairs before any cone is computed: a reach of 0.004 with a separation of
    // 0.01 gives 0.008 < 0.01 and ends here. Without a static body the reach is 0, so any positive
    // separation fails.
    if (2.0 * reach < in.separation) return false;
    in.casterPosition = caster.systemPosition;
    // Distances are measured from the Sun at the origin, so a caster farther out than the receiver
    // cannot shade it.
    const bool casterFarther = caster.systemPosition.Length() > systemDistance;
    if (casterFarther) {
        // The Earth's shadow at the Moon's distance, outlined for an observer on the Earth.
        const TObserverPlace* place = situation != nullptr ? situation->GetObserverPlace() : nullptr;
        const bool earthOnMoon = GetOwnCode() == kMoonCode && caster.GetOwnCode() == kEarthCode && outlineMode &&
                                 caster.IsObserverBody() && place != nullptr &&
                                 place->GetSurfaceElevation() < kHighestEarthObserver;
        if (!earthOnMoon) return false;
    }
    in.receiverPosition = systemPosition;
    in.receiverRadius = GetScaledRadius();
    in.sunRadius = shadow_cone::kSunRadius * sizeFactor;
    out = shadow_cone::ComputeShadowCone(in);
    const bool earthOrMoon = GetOwnCode() == kEarthCode || GetOwnCode() == kMoonCode;
    // In outline mode the cone is wanted even where the shadow misses the body.
    if (earthOrMoon && outlineMode) return true;
    return shadow_cone::ShadowReaches(out, in.receiverRadius, earthOrMoon);
}
