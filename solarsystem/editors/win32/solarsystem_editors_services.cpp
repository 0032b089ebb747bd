/*
 * Keeps the editors' services record in shared storage, where installing replaces the whole record
 * and reading returns a reference to it, and registers its elementsPlacement field by name in a
 * hook record.
 */
#include "solarsystem/editors/win32/solarsystem_editors_services.h"

#include "toolbox/hook_list.h"

namespace {

using TEditors = TSolarSystemEditorsServices;
const THookRecord<TEditors> kSolarSystemEditorsFields("solarsystem/editors/win32", SolarSystemEditorsServices,
                                                      HookField("elementsPlacement", &TEditors::elementsPlacement));

}  // namespace

void InstallSolarSystemEditorsServices(const TSolarSystemEditorsServices& services) {
    StoredServices<TSolarSystemEditorsServices>() = services;
}
const TSolarSystemEditorsServices& SolarSystemEditorsServices() {
    return StoredServices<TSolarSystemEditorsServices>();
}
