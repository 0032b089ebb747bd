/*
 * Holds the one record of services the horizon asks for; installing assigns the whole record, so a
 * field left unset becomes null again.
 */
#include "horizon/horizon_services.h"

#include "toolbox/hook_list.h"

namespace {

const THookRecord<THorizonServices> kHorizonFields("horizon", HorizonServices,
                                                   HookField("sceneryAlert", &THorizonServices::sceneryAlert));

}  // namespace

void InstallHorizonServices(const THorizonServices& services) { StoredServices<THorizonServices>() = services; }
const THorizonServices& HorizonServices() { return StoredServices<THorizonServices>(); }
