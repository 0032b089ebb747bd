// Whether the situation's ground hides what lies below the horizon: the observer's place
// asks it for the horizon's dip, below which the view need not look, and the scene asks
// whether an object it is about to centre lies below that ground.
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

bool TSituation::IsHiddenByGround(const TSelection* object) {
    auto* place = dynamic_cast<TPlanetLocation*>(mLocation.get());
    if (object == nullptr || place == nullptr || place->GetKind() != kLocationKindSurface) return false;
    TDynamicPlanet* body = place->GetBody();
    if (body == nullptr) return false;
    // The ground underfoot never hides its own body.
    if (object->IsSolarSystemBody() && object->GetObjectSlot(this) == body->GetStaticBody()) return false;
    if (!ShowsSolidGround() || mLocalizer == nullptr || !mLocalizer->IsLocalMode() || !(body->IsViewerNearSurface() || body->IsViewerOverGroundBelowHorizon()))
        return false;
    if (!(body->GetScaledRadius() > kSmallestHidingRadiusAU)) return false;
    const double groundSine = body->GetHorizonSine(place->GetRange());
    TCartesian direction, local;
    object->GetDirection(this, direction, kDirectionTolerance);
    mLocalizer->Convert(kFrameJ2000, kFrameLocal, direction, local);
    return local.z < groundSine;
}
