/*
 * Keeps the bridge's services in one stored record: installing copies the given record over the
 * stored one, and every reader gets that same record by reference. The hook list names each field
 * for checking, with the telescope link optional because null is an ordinary state for it.
 */
#include "plugins/bridge/plugins_bridge_services.h"

#include "toolbox/hook_list.h"

namespace {

using TBridge = TPluginsBridgeServices;
const THookRecord<TBridge> kPluginsBridgeFields("plugins/bridge", PluginsBridgeServices,
                                                HookField("documentOf", &TBridge::documentOf),
                                                HookField("refreshTelescopePanels", &TBridge::refreshTelescopePanels),
                                                HookField("hookTables", &TBridge::hookTables),
                                                HookField("eventReceiver", &TBridge::eventReceiver),
                                                OptionalHookField("telescopeLink", &TBridge::telescopeLink));

}  // namespace

void InstallPluginsBridgeServices(const TPluginsBridgeServices& services) {
    // The whole record is replaced, so a caller that changes one field must start from a copy of
    // the current one.
    StoredServices<TPluginsBridgeServices>() = services;
}
const TPluginsBridgeServices& PluginsBridgeServices() { return StoredServices<TPluginsBridgeServices>(); }
