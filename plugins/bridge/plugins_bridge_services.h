#pragma once
// What the plug-in bridge asks of the program, in one record that the program's start fills
// (the hook tables, the event receiver and the telescope link: the plug-in manager, for its
// life).
#include "plugins/bridge/plugin_events.h"

class TPluginHookTables;
class TTelescopeLink;
class TSituation;

struct TPluginsBridgeServices {
    // The document showing a situation, as the documents tell it (null when none shows it).
    void* (*documentOf)(const TSituation* situation) = nullptr;
    // After a connect or disconnect from the menu, every telescope panel updates its buttons.
    void (*refreshTelescopePanels)() = nullptr;
    // The running plug-in manager's hook tables, while it lives; without them the drawing
    // loops call no plug-in.
    TPluginHookTables* hookTables = nullptr;
    // The running plug-in manager's ears for the events the lower floors send.
    TPluginEventReceiver eventReceiver;
    // The telescope plug-in's link, while the plug-in manager holds one; without it the
    // telescope panel and commands find no telescope.
    TTelescopeLink* telescopeLink = nullptr;
};

void InstallPluginsBridgeServices(const TPluginsBridgeServices& services);
const TPluginsBridgeServices& PluginsBridgeServices();
