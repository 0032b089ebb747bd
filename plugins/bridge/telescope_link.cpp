/*
 * Reaches the telescope plug-in and the telescope panels through the bridge's service record, read
 * anew at each call, so a link installed or withdrawn later is noticed.
 */
#include "plugins/bridge/telescope_link.h"
#include "plugins/bridge/plugins_bridge_services.h"

TTelescopeLink* GetTelescopeLink() { return PluginsBridgeServices().telescopeLink; }

PluginCommandStatusRecord AskTelescopeStatus(TTelescopeLink& link, int32_t command) {
    // Zeroed first, so a field the plug-in leaves alone reads as 0.
    PluginCommandStatusRecord record{};
    record.command = command;
    link.DoOperation(kSelTelescopeStatus, &record);
    return record;
}

void RefreshTelescopePanels() {
    if (const auto refresh = PluginsBridgeServices().refreshTelescopePanels) refresh();
}
