#include "solarsystem/selection/planet_selection.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"

TPlanetSelection::TPlanetSelection(TDynamicPlanet* body)
    : TSelection(body != nullptr && body->GetStaticBody() != nullptr ? body->GetStaticBody()->mKindNumber : 0,
                 kPlanetKindId, kPlanetKindId),
      mBodyCode(body != nullptr ? body->GetOwnCode() : 0) {}

TPlanetSelection::TPlanetSelection(const TPlanetSelection& other) : TSelection(other), mBodyCode(other.mBodyCode) {}

void TPlanetSelection::GetDisplayName(LString& name, TSituation* situation, bool) const {
    if (const LStr255* own = GetOwnName()) {
        name.Assign(*own);
        return;
    }
    TDynamicPlanet* body = situation != nullptr ? situation->GetFamilyChild(mBodyCode) : nullptr;
    if (body != nullptr && body->GetStaticBody() != nullptr)
        body->GetStaticBody()->GetDisplayName(name);
    else
        name.AssignRaw("", 0);
}

bool TPlanetSelection::IsSameObject(const TSelection& other) const {
    const auto* planet = dynamic_cast<const TPlanetSelection*>(&other);
    return planet != nullptr && planet->mBodyCode == mBodyCode;
}
