#pragma once
// What the plug-in host and its built-in views ask of the program, in one record that the
// program's start fills (the failure listener: the plug-in manager, and the running
// heads-up display's settings: the display, each for its life).
class TExternalPlugin;
class TSelection;
struct THUDSettings;

struct TPluginsServices {
    // B-V and magnitude (absolute or apparent) of a selected object on the colour-magnitude
    // diagram; false when the diagram has no point for it. The star and body selections live
    // beside the plug-ins.
    bool (*hrMarkPoint)(const TSelection& selection, bool absolute, double& colourIndex, double& magnitude) = nullptr;
    // Told of every plug-in that failed, once, at the call that failed.
    void (*pluginFailureListener)(TExternalPlugin& plugin) = nullptr;
    // The settings of the running heads-up display: the sky view's I key toggles their show
    // switch without reaching the display's window code.
    THUDSettings* runningHUDSettings = nullptr;
};

void InstallPluginsServices(const TPluginsServices& services);
const TPluginsServices& PluginsServices();
