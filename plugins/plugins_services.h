#pragma once
// What the plug-in host and its built-in views ask of the program, in one record that the
// program's start fills.
class TSelection;

struct TPluginsServices {
    // B-V and magnitude (absolute or apparent) of a selected object on the colour-magnitude
    // diagram; false when the diagram has no point for it. The star and body selections live
    // beside the plug-ins.
    bool (*hrMarkPoint)(const TSelection& selection, bool absolute, double& colourIndex, double& magnitude) = nullptr;
};

void InstallPluginsServices(const TPluginsServices& services);
const TPluginsServices& PluginsServices();
