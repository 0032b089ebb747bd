// Whether the situation's ground hides what lies below the horizon: the observer's place
// asks it for the horizon's dip, below which the view need not look, and the scene asks
// whether an object it is about to centre lies below that ground.
#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"

namespace {
constexpr uint8_t kSolidGroundMode = 1;
}  // namespace

bool TSituation::ShowsSolidGround() {
    const auto groundMode = SceneServices().groundMode;
    if (mPlanetLayer == nullptr || groundMode == nullptr) return false;
    const auto* layer = dynamic_cast<const TLayer*>(mPlanetLayer);
    const TOptions* own = layer != nullptr ? layer->GetOptions() : nullptr;
    const TOptions* horizon = mPlanetLayer->GetHorizonOptionSet();
    return own != nullptr && own->IsEnabled() && horizon != nullptr && horizon->IsEnabled() &&
           groundMode(*horizon) == kSolidGroundMode;
}

namespace {
// Bodies smaller than this (5 km) hide nothing behind their ground.
constexpr double kSmallestHidingRadiusAU = 3.342293562027895e-08;
// A third of a degree is close enough for the question.
constexpr double kDirectionTolerance = 0.005235987755982989;
}  // namespace

TDynamicPlanet* TSituation::SolidGroundUnderfoot() {
    auto* place = dynamic_cast<TPlanetLocation*>(mLocation.get());
    if (place == nullptr || place->GetKind() != kLocationKindSurface) return nullptr;
    TDynamicPlanet* body = place->GetBody();
    if (body == nullptr) return nullptr;
    if (!ShowsSolidGround() || mLocalizer == nullptr || !mLocalizer->IsLocalMode() || !(body->IsViewerNearSurface() || body->IsViewerOverGroundBelowHorizon()))
        return nullptr;
    if (!(body->GetScaledRadius() > kSmallestHidingRadiusAU)) return nullptr;
    return body;
}

TDynamicPlanet* TSituation::GroundThatMayHide(const TSelection* object, TCartesian& local) {
    if (object == nullptr) return nullptr;
    TDynamicPlanet* body = SolidGroundUnderfoot();
    if (body == nullptr) return nullptr;
    // The ground underfoot never hides its own body.
    if (object->IsSolarSystemBody() && object->GetObjectSlot(this) == body->GetStaticBody()) return nullptr;
    TCartesian direction;
    object->GetDirection(this, direction, kDirectionTolerance);
    mLocalizer->Convert(kFrameJ2000, kFrameLocal, direction, local);
    return body;
}

bool TSituation::IsHiddenByGround(const TSelection* object) {
    TCartesian local;
    TDynamicPlanet* body = GroundThatMayHide(object, local);
    if (body == nullptr) return false;
    auto* place = static_cast<TPlanetLocation*>(mLocation.get());
    return local.z < body->GetHorizonSine(place->GetRange());
}

bool TSituation::IsLocalHiddenByDrawnGround(TDynamicPlanet& body, TCartesian local, const Skyline& skyline) {
    auto* place = static_cast<TPlanetLocation*>(mLocation.get());
    if (local.z < body.GetHorizonSine(place->GetRange())) return true;
    if (!skyline || !(local.Length() > 0.0)) return false;
    local.Normalize();
    const double top = skyline(body, local);
    return !std::isnan(top) && std::asin(std::clamp(local.z, -1.0, 1.0)) < top;
}

bool TSituation::IsHiddenByDrawnGround(const TSelection* object, const Skyline& skyline) {
    TCartesian local;
    TDynamicPlanet* body = GroundThatMayHide(object, local);
    return body != nullptr && IsLocalHiddenByDrawnGround(*body, local, skyline);
}

bool TSituation::IsDirectionHiddenByDrawnGround(const TCartesian& direction, const Skyline& skyline) {
    TDynamicPlanet* body = SolidGroundUnderfoot();
    if (body == nullptr) return false;
    TCartesian local;
    mLocalizer->Convert(kFrameJ2000, kFrameLocal, direction, local);
    return IsLocalHiddenByDrawnGround(*body, local, skyline);
}
