#pragma once
// The built-in colour-magnitude diagram plug-in: through the draw hooks it gathers the
// Hipparcos-Tycho stars each full frame of a scene draws, and it runs the sky-data export,
// one forced redraw that writes a text line for every object drawn.
#include <cstdint>
#include <string>

#include "plugins/host/plugin.h"
#include "plugins/hrdiagram/hr_data_set.h"

class TScene;

class THRDiagramPlugin : public TPlugin {
public:
    THRDiagramPlugin();
    ~THRDiagramPlugin() override;
    int32_t DoOperation(int32_t selector, void* param) override;

    // The one instance while it lives, else null.
    static THRDiagramPlugin* Get();

    // One forced full redraw of the scene written to the file: 0, or -1 when the scene
    // could not be drawn or the file not written (an existing file then stays).
    int32_t ExportSkyData(TScene* scene, const std::string& path);
    // Asks for a file, then exports; a failure is told in an alert.
    void AskAndExportSkyData(TScene* scene);
    // The stars of the last frame gathered without a diagram pane.
    const THRDataSet& GetDataSet() const { return mSet; }

private:
    static uint8_t FrameHook(PluginFrameRecord* frame);
    static void ObjectHook(PluginHookRecord* record);

    THRDataSet mSet;                  // gathered by an export while no diagram is bound
    THRDataSet* mTarget = nullptr;    // the set the running frame fills
    CxObjectId mGatheringScene = 0;   // the scene whose frame fills the set
    TScene* mExportScene = nullptr;
    class TSkyDataExport* mExport = nullptr;
    bool mExportPassRan = false;
};
