#include "solarsystem/selection/planet_selection_graph.h"
#include "toolbox/hook_list.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"

namespace {

constexpr size_t kMostGraphMoons = 5;
constexpr double kSmallestMoonShare = 300.0;   // body radius / moon radius below this

BodyGraphShower gGraphShower = nullptr;
const THookName kBodyGraphHook("solarsystem: body graph", [] { return gGraphShower != nullptr; });

}  // namespace

void SetBodyGraphShower(BodyGraphShower shower) { gGraphShower = shower; }

std::vector<int32_t> ChooseGraphBodies(const TDynamicPlanet& body) {
    std::vector<int32_t> codes{body.GetOwnCode()};
    const auto& children = body.GetChildren();
    const bool crowded = children.size() > kMostGraphMoons;
    for (TFamilyObject* child : children) {
        if (codes.size() > kMostGraphMoons) break;
        const auto* moon = dynamic_cast<const TDynamicPlanet*>(child);
        const TStaticPlanet* record = moon != nullptr ? moon->GetStaticBody() : nullptr;
        if (record == nullptr || record->mBodyType != kBodyTypeMoon) continue;
        if (crowded && !(body.GetRadius() / moon->GetRadius() < kSmallestMoonShare)) continue;
        codes.push_back(moon->GetOwnCode());
    }
    return codes;
}

void GraphBodyAndMoons(TScene* scene, const TDynamicPlanet& body) {
    if (gGraphShower != nullptr && CanGraphBodyAndMoons(scene, body)) gGraphShower(scene, ChooseGraphBodies(body));
}

bool GraphShowerInstalled() { return gGraphShower != nullptr; }
