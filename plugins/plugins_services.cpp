#include "plugins/plugins_services.h"

#include "toolbox/hook_list.h"

namespace {

using TPlugins = TPluginsServices;
const THookRecord<TPlugins> kPluginsFields("plugins", PluginsServices, HookField("hrMarkPoint", &TPlugins::hrMarkPoint),
                                           HookField("pluginFailureListener", &TPlugins::pluginFailureListener),
                                           HookField("runningHUDSettings", &TPlugins::runningHUDSettings));

}  // namespace

void InstallPluginsServices(const TPluginsServices& services) { StoredServices<TPluginsServices>() = services; }
const TPluginsServices& PluginsServices() { return StoredServices<TPluginsServices>(); }
