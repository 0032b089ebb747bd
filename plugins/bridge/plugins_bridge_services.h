#pragma once
// What the plug-in bridge asks of the program, in one record that the program's start fills
// (the hook tables: the plug-in manager, for its life).
class TPluginHookTables;
class TSituation;

struct TPluginsBridgeServices {
    // The document showing a situation, as the documents tell it (null when none shows it).
    void* (*documentOf)(const TSituation* situation) = nullptr;
    // After a connect or disconnect from the menu, every telescope panel updates its buttons.
    void (*refreshTelescopePanels)() = nullptr;
    // The running plug-in manager's hook tables, while it lives; without them the drawing
    // loops call no plug-in.
    TPluginHookTables* hookTables = nullptr;
};

void InstallPluginsBridgeServices(const TPluginsBridgeServices& services);
const TPluginsBridgeServices& PluginsBridgeServices();
