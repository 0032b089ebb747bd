#include "plugins/online/plugins_online_services.h"

#include "toolbox/hook_list.h"

namespace {

using TOnline = TPluginsOnlineServices;
const THookRecord<TOnline> kPluginsOnlineFields("plugins/online", PluginsOnlineServices,
                                                HookField("redrawAfterDownload", &TOnline::redrawAfterDownload),
                                                HookField("programURLValues", &TOnline::programURLValues),
                                                HookField("uploader", &TOnline::uploader),
                                                HookField("connectorMaker", &TOnline::connectorMaker));

}  // namespace

void InstallPluginsOnlineServices(const TPluginsOnlineServices& services) {
    StoredServices<TPluginsOnlineServices>() = services;
}
const TPluginsOnlineServices& PluginsOnlineServices() { return StoredServices<TPluginsOnlineServices>(); }
