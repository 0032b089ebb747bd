/*
 * Passes program events on to the functions of the plug-in receiver held in the bridge's services.
 * Each call tests its own pointer, so a receiver that is filled in part gets just the events it
 * has functions for.
 */
#include "plugins/bridge/plugin_events.h"

#include "plugins/bridge/plugins_bridge_services.h"

namespace {
// Looked up anew at every use, so a receiver that is put in or taken out counts from the next
// event on.
const TPluginEventReceiver& Receiver() { return PluginsBridgeServices().eventReceiver; }
}  // namespace

void SendObjectUnderMouse(TSelection* selection, TScene* scene, bool changed) {
    if (Receiver().objectUnderMouse != nullptr) Receiver().objectUnderMouse(selection, scene, changed);
}
void SendFindPanelEvent() {
    if (Receiver().findPanelSearch != nullptr) Receiver().findPanelSearch();
}
bool OfferSceneClick(TScene* scene, short h, short v, unsigned short modifiers) {
    // Without a function the answer is false, so the click counts as unclaimed.
    return Receiver().sceneClick != nullptr && Receiver().sceneClick(scene, h, v, modifiers);
}
bool OfferCursor(TScene* scene, short h, short v, unsigned short modifiers) {
    return Receiver().cursor != nullptr && Receiver().cursor(scene, h, v, modifiers);
}
void SendViewChanged(TScene* scene) {
    if (Receiver().viewChanged != nullptr) Receiver().viewChanged(scene);
}
void SendTimeChanged(TScene* scene) {
    if (Receiver().timeChanged != nullptr) Receiver().timeChanged(scene);
}
void SendLocationChanged(TScene* scene, bool broadcastB) {
    if (Receiver().locationChanged != nullptr) Receiver().locationChanged(scene, broadcastB);
}
void SendSelectionChanged(TSituation* situation) {
    if (Receiver().selectionChanged != nullptr) Receiver().selectionChanged(situation);
}
void SendFrontSceneChanged(TScene* scene) {
    if (Receiver().frontSceneChanged != nullptr) Receiver().frontSceneChanged(scene);
}
