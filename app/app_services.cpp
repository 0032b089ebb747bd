/*
 * Holds the single program-wide TAppServices record: InstallAppServices replaces it whole,
 * AppServices hands it out by reference, and its fields are registered as named hooks under "app".
 */
#include "app/app_services.h"

#include "toolbox/hook_list.h"

namespace {

const THookRecord<TAppServices> kAppFields("app", AppServices,
                                           HookField("savePreferences", &TAppServices::savePreferences),
                                           HookField("resetToFactory", &TAppServices::resetToFactory),
                                           HookField("preferencePlacement", &TAppServices::preferencePlacement),
                                           HookField("imageEditorPlacement", &TAppServices::imageEditorPlacement),
                                           HookField("printStyle", &TAppServices::printStyle));

}  // namespace

// A field left at its default in the argument clears what was installed before.
void InstallAppServices(const TAppServices& services) { StoredServices<TAppServices>() = services; }
const TAppServices& AppServices() { return StoredServices<TAppServices>(); }
