// Where the selected body is seen from a situation's observer, how far, how bright and how
// large. A situation without the body answers as for an unknown object.
#include <algorithm>
#include <climits>
#include <optional>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

constexpr int32_t kSaturnCode = 17;
// The largest zoom measure the projector takes, and the one a framing asks for beyond it.
constexpr double kLargestScale = 71582788.0;
constexpr double kLargestFramingScale = kLargestScale - 5.0;
// Position stamps no body holds when a selection asks, one for each of its two passes: both
// compute afresh, and the situation's stamp is left to the frame.
constexpr int32_t kFreshStamp = INT32_MIN;

// The body underfoot is as far as the observer stands from its centre. Its light-time place
// goes through its planet's, which a frame takes at the planet's own light time while the
// observer's place was reckoned with the ground's: for the Moon that is the Earth 1.3 s
// apart, some 38 km along its orbit, and the ground came out inside its own globe.
std::optional<double> UnderfootDistance(TDynamicPlanet& body, TSituation* situation) {
    if (!body.IsObserverBody()) return std::nullopt;
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    if (place == nullptr || place->GetBody() != &body) return std::nullopt;
    TCartesian offset;
    place->GetSurfaceOffset(offset);
    return offset.Length();
}

}  // namespace

double PlanetFramingScale(double radius, double distance, double frameHeight, bool saturn, double currentScale) {
    const double angle = radius / distance;
    double pixels = frameHeight <= 300.0 ? 0.4 * frameHeight : std::min(0.3 * frameHeight, 130.0);
    if (saturn) pixels *= 0.5;
    double scale = pixels / angle;
    if (currentScale > scale) return currentScale;
    if (scale > kLargestScale) scale = kLargestFramingScale;
    return scale;
}

void TPlanetSelection::GetDirection(TSituation* situation, TCartesian& out, double precision) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr) {
        TSelection::GetDirection(situation, out, precision);
        return;
    }
    const double T = situation->GetTime()->GetJulianCenturiesTT();
    TCartesian observer;
    situation->GetLocation()->GetPosition(kFrameEquatorOfDate, observer);
    body->GetApparentVector(precision, observer, T, out);
    out.Normalize();
    situation->GetLocalizer()->ApplyInverse(out);
    out.Normalize();
}

double TPlanetSelection::GetDistanceFromObserver(TSituation* situation) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr) return TSelection::GetDistanceFromObserver(situation);
    TCartesian direction;
    GetDirection(situation, direction, 0.0);
    return UnderfootDistance(*body, situation).value_or(body->viewDistance) * kMetresPerAU;
}

bool TPlanetSelection::GetPosition(TCartesian& out, TSituation* situation) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr) return TSelection::GetPosition(out, situation);
    const double T = situation->GetTime()->GetJulianCenturiesTT();
    TCartesian observer;
    situation->GetLocation()->GetPosition(kFrameEquatorOfDate, observer);
    TCartesian first;
    body->GetSystemPosition(first, T, kFreshStamp, kCoarseAccuracy);
    TCartesian between;
    TCartesian::Subtract(between, first, observer);
    const double lightTime = TDynamicPlanet::LightTimeCenturies(between.Length());
    // Under a fresh stamp too: the situation's stamp would keep this instant, early by the
    // coarse light time's error (a tenth of a second for the ground underfoot), for every later
    // request of the frame, and the body's distance would be measured from it.
    body->GetSystemPosition(out, T - lightTime, kFreshStamp + 1, 0.0);
    situation->GetLocalizer()->ApplyInverse(out);
    return true;
}

double TPlanetSelection::CurrentDistance(TDynamicPlanet& body, TSituation* situation) const {
    double distance = 0.0;
    if (!body.GetDistanceAndTest(situation->GetChangeCount(), distance)) {
        TCartesian direction;
        GetDirection(situation, direction, 0.0);
        body.GetDistanceAndTest(situation->GetChangeCount(), distance);
    }
    return UnderfootDistance(body, situation).value_or(distance);
}

double TPlanetSelection::GetVisualMagnitude(TSituation* situation) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr) return TSelection::GetVisualMagnitude(situation);
    // The magnitude depends on the observer-relative values: bring them up to date first.
    (void)CurrentDistance(*body, situation);
    return body->ComputeMagnitude(nullptr) / 100.0;
}

double TPlanetSelection::GetAngularDiameter(TSituation* situation) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr) return TSelection::GetAngularDiameter(situation);
    return 2.0 * body->ComputeAngularDiameterHalf(CurrentDistance(*body, situation), 1.0);
}

bool TPlanetSelection::GetFramingScale(TSituation* situation, double frameHeight, double currentScale,
                                       double& out) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body == nullptr || body->GetStaticBody() == nullptr) return false;
    // A body not drawn since the situation changed has no distance worth reading yet.
    const double distance = CurrentDistance(*body, situation);
    const bool comet = body->GetStaticBody()->mBodyType == kBodyTypeComet;
    const double radius = comet ? std::max(body->GetExtent(), body->GetRadius()) : body->GetScaledRadius();
    out = PlanetFramingScale(radius, distance, frameHeight, mBodyCode == kSaturnCode, currentScale);
    return true;
}
