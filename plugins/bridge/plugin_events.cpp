#include "plugins/bridge/plugin_events.h"

namespace {
TPluginEventReceiver gReceiver;
}

void SetPluginEventReceiver(const TPluginEventReceiver& receiver) { gReceiver = receiver; }

void SendObjectUnderMouse(TSelection* selection, TScene* scene, bool changed) {
    if (gReceiver.objectUnderMouse != nullptr) gReceiver.objectUnderMouse(selection, scene, changed);
}
void SendFindPanelEvent() {
    if (gReceiver.findPanelSearch != nullptr) gReceiver.findPanelSearch();
}
bool OfferSceneClick(TScene* scene, short h, short v, unsigned short modifiers) {
    return gReceiver.sceneClick != nullptr && gReceiver.sceneClick(scene, h, v, modifiers);
}
bool OfferCursor(TScene* scene, short h, short v, unsigned short modifiers) {
    return gReceiver.cursor != nullptr && gReceiver.cursor(scene, h, v, modifiers);
}
void SendViewChanged(TScene* scene) {
    if (gReceiver.viewChanged != nullptr) gReceiver.viewChanged(scene);
}
void SendTimeChanged(TScene* scene) {
    if (gReceiver.timeChanged != nullptr) gReceiver.timeChanged(scene);
}
void SendLocationChanged(TScene* scene, bool broadcastB) {
    if (gReceiver.locationChanged != nullptr) gReceiver.locationChanged(scene, broadcastB);
}
void SendSelectionChanged(TSituation* situation) {
    if (gReceiver.selectionChanged != nullptr) gReceiver.selectionChanged(situation);
}
void SendFrontSceneChanged(TScene* scene) {
    if (gReceiver.frontSceneChanged != nullptr) gReceiver.frontSceneChanged(scene);
}
