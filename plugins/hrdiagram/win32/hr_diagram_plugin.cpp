#include "plugins/hrdiagram/hr_diagram_plugin.h"

#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin_records.h"
#include "plugins/host/plugin_window.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "plugins/hrdiagram/sky_data_export.h"
#include "scene/pane/scene.h"

namespace {
THRDiagramPlugin* gDiagram = nullptr;
constexpr int32_t kDiagramLayerOrder = 60500;
}  // namespace

THRDiagramPlugin::THRDiagramPlugin() { gDiagram = this; }

THRDiagramPlugin::~THRDiagramPlugin() {
    DoOperation(kSelUnload, nullptr);
    if (gDiagram == this) gDiagram = nullptr;
}

THRDiagramPlugin* THRDiagramPlugin::Get() { return gDiagram; }

int32_t THRDiagramPlugin::DoOperation(int32_t selector, void* param) {
    switch (selector) {
        case kSelOpen:
            FillBuiltInOpenRecord(param, kDiagramLayerOrder);
            break;
        case kSelRegisterHooks:
            if (auto* record = static_cast<PluginHookRegistration*>(param)) {
                record->hook = &THRDiagramPlugin::ObjectHook;
                record->predicate = &THRDiagramPlugin::FrameHook;
                record->flagged = 1;
            }
            break;
        default:
            break;
    }
    return 0;
}

uint8_t THRDiagramPlugin::FrameHook(PluginFrameRecord* frame) {
    THRDiagramPlugin* self = gDiagram;
    if (self == nullptr || frame == nullptr) return 0;
    self->mSet.SetGathering(false);
    self->mGatheringScene = 0;
    auto* scene = static_cast<TScene*>(GetPluginIds().Find(frame->scene, TPluginIdKind::kScene));
    // Only the export's pass gathers until a diagram is shown beside the scene.
    if (scene == nullptr || scene != self->mExportScene || scene->IsPrinting() || !scene->IsCollectingLabelSources())
        return 0;
    if (self->mExport != nullptr) {
        frame->textRequested = 1;
        self->mExportPassRan = true;
    }
    self->mSet.BeginGathering();
    self->mGatheringScene = frame->scene;
    return self->mSet.IsGathering() ? 1 : 0;
}

void THRDiagramPlugin::ObjectHook(PluginHookRecord* record) {
    THRDiagramPlugin* self = gDiagram;
    if (self == nullptr || record == nullptr || record->scene == 0 || record->scene != self->mGatheringScene) return;
    if (record->catalogue == kHTHookKind) self->mSet.AddDataPoint(*record, GetHRDiagramSettings().absoluteMagnitudes);
    // A record whose layer formats no line carries an empty text.
    if (self->mExport != nullptr && record->text != nullptr && record->text[0] != 0) self->mExport->WriteLine(record->text);
}

int32_t THRDiagramPlugin::ExportSkyData(TScene* scene, const std::string& path) {
    if (scene == nullptr || path.empty() || mExport != nullptr) return -1;
    TSkyDataExport out;
    mExport = &out;
    mExportScene = scene;
    struct Clear {
        THRDiagramPlugin* self;
        ~Clear() {
            self->mExport = nullptr;
            self->mExportScene = nullptr;
            self->mGatheringScene = 0;
        }
    } clear{this};
    mExportPassRan = false;
    scene->ForceFullRedraw();
    scene->Update(true);
    // A view that could not be drawn wrote no lines: that is no empty sky.
    if (!mExportPassRan) return -1;
    return out.Save(path);
}
