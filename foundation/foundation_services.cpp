/*
 * Keeps the service record that installing writes and readers get by const reference, and lists
 * its two fields in a hook record.
 */
#include "foundation/foundation_services.h"

#include "toolbox/hook_list.h"

namespace {

using TFoundation = TFoundationServices;
const THookRecord<TFoundation> kFoundationFields("foundation", FoundationServices,
                                                 HookField("settings", &TFoundation::settings),
                                                 HookField("findProductIdentity", &TFoundation::findProductIdentity));

}  // namespace

// Overwrites the whole record: a field left unset in services becomes null again.
void InstallFoundationServices(const TFoundationServices& services) { StoredServices<TFoundationServices>() = services; }
const TFoundationServices& FoundationServices() { return StoredServices<TFoundationServices>(); }
