#include "plugins/plugins_services.h"

#include "toolbox/hook_list.h"

namespace {

const THookRecord<TPluginsServices> kPluginsFields("plugins", PluginsServices,
                                                   HookField("hrMarkPoint", &TPluginsServices::hrMarkPoint));

}  // namespace

void InstallPluginsServices(const TPluginsServices& services) { StoredServices<TPluginsServices>() = services; }
const TPluginsServices& PluginsServices() { return StoredServices<TPluginsServices>(); }
