/*
 * Keeps one stored record of callbacks, which the installer overwrites whole and the getter
 * returns by reference, and lists two of its fields with the hook list under the name "framework".
 */
#include "framework/framework_services.h"

#include "toolbox/hook_list.h"

namespace {

using TFramework = TFrameworkServices;
const THookRecord<TFramework> kFrameworkFields("framework", FrameworkServices,
                                               HookField("selectToolOfCommand", &TFramework::selectToolOfCommand),
                                               HookField("expandWindowTitle", &TFramework::expandWindowTitle));

}  // namespace

void InstallFrameworkServices(const TFrameworkServices& services) { StoredServices<TFrameworkServices>() = services; }
const TFrameworkServices& FrameworkServices() { return StoredServices<TFrameworkServices>(); }
