#include "plugins/bridge/telescope_link.h"

namespace {
TTelescopeLink* gLink = nullptr;
void (*gRefresh)() = nullptr;
}

TTelescopeLink* GetTelescopeLink() { return gLink; }
void SetTelescopeLink(TTelescopeLink* link) { gLink = link; }

PluginCommandStatusRecord AskTelescopeStatus(TTelescopeLink& link, int32_t command) {
    PluginCommandStatusRecord record{};
    record.command = command;
    link.DoOperation(kSelTelescopeStatus, &record);
    return record;
}

void SetTelescopePanelRefresher(void (*refresh)()) { gRefresh = refresh; }

void RefreshTelescopePanels() {
    if (gRefresh != nullptr) gRefresh();
}
