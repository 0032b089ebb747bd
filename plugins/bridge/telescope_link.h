#pragma once
// What the telescope panel asks of the plug-in host: the telescope plug-in's operations and
// the host's senders of the view, time and place. The host installs the link while a
// telescope plug-in is loaded (the bridge record's field); null otherwise.
#include "plugins/sdk/caelix_plugin.h"
#include <cstdint>

class TScene;

class TTelescopeLink {
public:
    virtual ~TTelescopeLink() = default;
    // The telescope plug-in's entry; its 16-bit answer.
    virtual int16_t DoOperation(int32_t selector, void* param) = 0;
    virtual void SendViewToTelescopeA(TScene* scene) = 0;   // command 8206, selector 29
    virtual void SendViewToTelescopeB(TScene* scene) = 0;   // command 8207, selector 30
    virtual void SendTimeToTelescope(TScene* scene) = 0;    // command 8201, selector 24
    virtual void SendLocationToTelescope(TScene* scene) = 0; // command 8202, selector 25
};

TTelescopeLink* GetTelescopeLink();

// Selector 22 for one command: the plug-in fills enabled and checked.
PluginCommandStatusRecord AskTelescopeStatus(TTelescopeLink& link, int32_t command);

// After a connect or disconnect from the menu, every telescope panel updates its buttons
// (through the bridge's services).
void RefreshTelescopePanels();
