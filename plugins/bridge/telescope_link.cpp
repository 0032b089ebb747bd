#include "plugins/bridge/telescope_link.h"
#include "plugins/bridge/plugins_bridge_services.h"

namespace {
TTelescopeLink* gLink = nullptr;
}

TTelescopeLink* GetTelescopeLink() { return gLink; }
void SetTelescopeLink(TTelescopeLink* link) { gLink = link; }

PluginCommandStatusRecord AskTelescopeStatus(TTelescopeLink& link, int32_t command) {
    PluginCommandStatusRecord record{};
    record.command = command;
    link.DoOperation(kSelTelescopeStatus, &record);
    return record;
}

void RefreshTelescopePanels() {
    if (const auto refresh = PluginsBridgeServices().refreshTelescopePanels) refresh();
}
