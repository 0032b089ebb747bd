// The apparent magnitude of a body from the observer's place, cached until the next view
// update (which resets cachedMagnitude).
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/theories/magnitude_laws.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/localizer.h"
#include "foundation/time/observer_place.h"
#include "ephemeris/dynamic/body_situation.h"
#include <cmath>

namespace {

constexpr int32_t kSaturnCode = 17;
constexpr int32_t kFormulaCodeLimit = 38;
constexpr double kFormulaElevationLimit = 10000000.0;   // metres

// The fixed planet formulas hold for an observer on (or near) the Earth's surface.
bool ObserverOnEarth(TBodySituation* situation) {
    // Without a situation or an observer place the answer is false, which sends the magnitude to
    // the general laws.
    if (situation == nullptr) return false;
    const TObserverPlace* location = situation->GetObserverPlace();
    return location != nullptr && location->GetSurfaceBodyCode() == kEarthCode &&
           location->GetSurfaceElevation() < kFormulaElevationLimit;
}

// Gives the ring law Saturn's pole and the direction to the observer, both referred to the equator
// of the date. A missing instant, localizer or static body yields 0, so the planet formula still
// runs, just without a ring contribution.
double SaturnRingTerm(TDynamicPlanet& body) {
    TBodySituation* situation = body.GetSituation();
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    if (instant == nullptr || body.localizer == nullptr ||
        body.staticBody == nullptr)
        return 0.0;
    TCartesian u;
    // viewVector runs from the observer to the body; the ring law is given the opposite direction,
    // from the body to the observer.
    TCartesian::Negated(u, body.viewVector);
    u.Normalize();
    const double T = instant->GetJulianCenturiesTT();
    TCartesian pole;
    pole.SetFromSpherical(body.staticBody->GetPoleAt(T));
    // The pole comes in the J2000 frame while u is of the date, so it has to be converted before
    // the two can be compared.
    body.localizer->Convert(kFrameJ2000, kFrameEquatorOfDate, pole, pole);
    return magnitude_laws::SaturnRingTerm(pole, u);
}

}  // namespace

// Tries the laws in order: comet, fixed planet formula, then the Moon's or the general law. It
// reads systemPosition, viewVector and viewDistance as they stand, so the position pipeline must
// have run for the current view first.
int16_t TDynamicPlanet::ComputeMagnitude(bool* eclipsedOut) {
    // The eclipsed field is kept beside the cached magnitude, so a cached answer reports the same
    // flag as the call that computed it.
    if (cachedMagnitude != kMagnitudeNotComputed) {
        if (eclipsedOut != nullptr) *eclipsedOut = eclipsed;
        return cachedMagnitude;
    }
    if (eclipsedOut != nullptr) *eclipsedOut = false;
    eclipsed = false;
    const double H = staticBody != nullptr ? double(staticBody->GetAbsoluteMagnitude()) : 0.0;
    const double r = systemPosition.Length();
    const double delta = viewDistance;

    if (staticBody != nullptr && staticBody->mBodyType == kBodyTypeComet) {
        cachedMagnitude =
            magnitude_laws::StoreMagnitude(magnitude_laws::CometMagnitude(H, delta, r, staticBody->mMagnitudeSlope));
        if (eclipsedOut != nullptr) *eclipsedOut = eclipsed;
        return cachedMagnitude;
    }

    // Cosine of the angle at the body between the Sun and the observer, since both vectors point
    // toward the body. For an outer planet at opposition they are parallel and c is 1, the fully
    // lit disc.
    const double c = TCartesian::Dot(viewVector, systemPosition) / (delta * r);
    // The unsigned comparison also rejects negative codes: -1 becomes 4294967295, far beyond the
    // limit.
    if (uint32_t(GetOwnCode()) < uint32_t(kFormulaCodeLimit) && ObserverOnEarth(situation)) {
        const double ring = GetOwnCode() == kSaturnCode ? SaturnRingTerm(*this) : 0.0;
        // A body without a fixed formula gives an empty result here and falls through to the laws
        // below.
        if (const auto m = magnitude_laws::FormulaMagnitude(GetOwnCode(), delta, r, c, ring)) {
            cachedMagnitude = magnitude_laws::StoreMagnitude(*m);
            if (eclipsedOut != nullptr) *eclipsedOut = eclipsed;
            return cachedMagnitude;
        }
    }

    double m = GetOwnCode() == kMoonCode ? magnitude_laws::MoonMagnitude(H, delta, r, c)
                                         : magnitude_laws::GeneralMagnitude(H, delta, r, c);
    TDynamicPlanet* parent = GetParentBody();
    TDynamicPlanet* grandparent = parent != nullptr ? parent->GetParentBody() : nullptr;
    // A grandparent that is the Sun marks a moon of a planet; the Sun and the planets themselves
    // skip the shadow test.
    if (grandparent != nullptr && grandparent->GetOwnCode() == kSunCode) {
        magnitude_laws::UmbraInputs in;
        in.moonPosition = systemPosition;
        in.planetPosition = parent->systemPosition;
        in.planetRadius = parent->GetRadius();
        in.sizeFactor = sizeFactor;
        in.moonPlanetDistance = theoryPosition.radius;
        in.planetShadowLength = parent->staticBody != nullptr ? parent->staticBody->mShadowLength : 0.0;
        if (magnitude_laws::InPlanetUmbra(in)) {
            // In hundredths of a magnitude this makes the moon four magnitudes fainter.
            m += 400.0;
            eclipsed = true;
        }
    }
    cachedMagnitude = magnitude_laws::StoreMagnitude(m);
    if (eclipsedOut != nullptr) *eclipsedOut = eclipsed;
    return cachedMagnitude;
}
