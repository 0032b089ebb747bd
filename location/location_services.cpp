/*
 * Keeps one shared record of the locations' callbacks; installing copies the whole record over it,
 * so a field left unset becomes null again.
 */
#include "location/location_services.h"

#include "toolbox/hook_list.h"

namespace {

const THookRecord<TLocationServices> kLocationFields("location", LocationServices,
                                                     HookField("shipTickScope", &TLocationServices::shipTickScope));

}  // namespace

void InstallLocationServices(const TLocationServices& services) { StoredServices<TLocationServices>() = services; }
const TLocationServices& LocationServices() { return StoredServices<TLocationServices>(); }
