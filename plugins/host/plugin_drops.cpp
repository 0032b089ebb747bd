// What the plug-ins hear of drags over the sky and of drops on it.
#include "plugins/host/plugin_manager.h"
#include "plugins/host/plugin_records.h"
#include "plugins/sdk/caelix_plugin.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"

// Both answers start false, so an early return refuses the drag: outside the rim, or, unless the
// scene is wide field, where FindObjectAt finds nothing.
void UPlugins::SendDropPoint(void* drag, uint32_t item, TScene& scene, QDPoint local, bool& accept, bool& track) {
    accept = false;
    track = false;
    FPoint at;
    at.h = float(local.h);
    at.v = float(local.v);
    if (!scene.GetProjector().IsInsideRim(at)) return;
    if (!scene.IsWideField()) {
        double distance = 0.0;
        if (!scene.FindObjectAt(at.h, at.v, distance, false)) return;
    }
    PluginDragRecord record{};
    record.dragReference = drag;
    record.itemReference = item;
    // The plug-ins share one record and are asked in list order; the first to set accept or taken
    // ends the round.
    for (const auto& plugin : mPlugins) {
        plugin->DoOperation(kSelDragOver, &record);
        if (record.accept != 0 || record.taken != 0) break;
    }
    accept = record.accept != 0;
    track = record.taken != 0;
}

void UPlugins::SendDropObject(void* drag, uint32_t item, TScene* scene, TSelection* object) {
    PluginDropRecord record{};
    record.dragReference = drag;
    record.itemReference = item;
    // A null object is still sent on: hasObject stays 0 and the object part stays zeroed, so
    // hasObject tells the two cases apart.
    if (object != nullptr) {
        record.hasObject = 1;
        FillPluginObjectRecord(object, record.object, scene);
    }
    SendToAll(kSelDrop, &record);
}
