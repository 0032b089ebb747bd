/*
 * Chooses the codes a body graph should plot and hands them to the display hook held by the solar
 * system services; without a hook the request is dropped silently.
 */
#include "solarsystem/selection/planet_selection_graph.h"
#include "solarsystem/solarsystem_services.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"

namespace {

constexpr size_t kMostGraphMoons = 5;
constexpr double kSmallestMoonShare = 300.0;   // body radius / moon radius below this

}  // namespace

std::vector<int32_t> ChooseGraphBodies(const TDynamicPlanet& body) {
    std::vector<int32_t> codes{body.GetOwnCode()};
    const auto& children = body.GetChildren();
    // Counts children of every kind, so six children with only two moons among them still bring in
    // the size test.
    const bool crowded = children.size() > kMostGraphMoons;
    for (TFamilyObject* child : children) {
        // The list already holds the body itself, so it is full at six codes.
        if (codes.size() > kMostGraphMoons) break;
        const auto* moon = dynamic_cast<const TDynamicPlanet*>(child);
        const TStaticPlanet* record = moon != nullptr ? moon->GetStaticBody() : nullptr;
        if (record == nullptr || record->mBodyType != kBodyTypeMoon) continue;
        // A radius ratio of 240 passes, 600 does not.
        if (crowded && !(body.GetRadius() / moon->GetRadius() < kSmallestMoonShare)) continue;
        codes.push_back(moon->GetOwnCode());
    }
    return codes;
}

void GraphBodyAndMoons(TScene* scene, const TDynamicPlanet& body) {
    const auto show = SolarSystemServices().showBodyGraph;
    if (show != nullptr && CanGraphBodyAndMoons(scene, body)) show(scene, ChooseGraphBodies(body));
}

bool GraphShowerInstalled() { return SolarSystemServices().showBodyGraph != nullptr; }
