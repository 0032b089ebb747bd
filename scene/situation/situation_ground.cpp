// Whether the situation's ground hides what lies below the horizon: the observer's place
// asks it for the horizon's dip, below which the view need not look.
#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/situation/situation.h"

namespace {
constexpr uint8_t kSolidGroundMode = 1;
GroundModeReader gGroundModeReader = nullptr;
}  // namespace

void SetGroundModeReader(GroundModeReader reader) { gGroundModeReader = reader; }

bool TSituation::ShowsSolidGround() {
    if (mPlanetLayer == nullptr || gGroundModeReader == nullptr) return false;
    const auto* layer = dynamic_cast<const TLayer*>(mPlanetLayer);
    const TOptions* own = layer != nullptr ? layer->GetOptions() : nullptr;
    const TOptions* horizon = mPlanetLayer->GetHorizonOptionSet();
    return own != nullptr && own->IsEnabled() && horizon != nullptr && horizon->IsEnabled() &&
           gGroundModeReader(*horizon) == kSolidGroundMode;
}
