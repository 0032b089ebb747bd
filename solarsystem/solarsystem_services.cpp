#include "solarsystem/solarsystem_services.h"

#include "toolbox/hook_list.h"

namespace {

using TSolarSystem = TSolarSystemServices;
const THookRecord<TSolarSystem> kSolarSystemFields(
    "solarsystem", SolarSystemServices, HookField("showBodyGraph", &TSolarSystem::showBodyGraph),
    HookField("showElementsWindow", &TSolarSystem::showElementsWindow),
    HookField("addInElementsWindow", &TSolarSystem::addInElementsWindow),
    HookField("isElementsPreview", &TSolarSystem::isElementsPreview));

}  // namespace

void InstallSolarSystemServices(const TSolarSystemServices& services) {
    StoredServices<TSolarSystemServices>() = services;
}
const TSolarSystemServices& SolarSystemServices() { return StoredServices<TSolarSystemServices>(); }
