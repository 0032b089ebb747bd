#pragma once
// Filling the records that plug-ins receive, and carrying out the directions they answer.
#include "plugins/sdk/caelix_plugin.h"

class TLocation;
class TScene;
class TSelection;

void FillViewRecord(TScene* scene, PluginViewRecord& record);
// A built-in plug-in's answer to the open call (the record may be null): it loads, wants no
// Go menu item, no idle time and no window, and draws at the layer order.
void FillBuiltInOpenRecord(void* param, int32_t layerOrder);
void FillLocationRecord(TScene* scene, TLocation* location, PluginLocationRecord& record);
// Nothing is written when the selection or the scene is null.
void FillPluginObjectRecord(TSelection* selection, PluginObjectRecord& record, TScene* scene);
// Azimuth as the real world counts it.
double RealWorldAzimuth(double horizonLongitude);

// Actions 2 (the direction in the local horizon frame) and 3 (through the view's mapping).
void CentreOnPluginDirection(TScene& scene, const PluginDirectionRecord& direction, bool localHorizon);
// Action 1: a new place on the Earth, one undoable step. A record with a latitude,
// longitude, elevation or zone that is out of range or no number is ignored.
bool UsablePlace(const PluginLocationRecord& record);
void MoveObserverForPlugin(TScene& scene, const PluginLocationRecord& record);
