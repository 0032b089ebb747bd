#pragma once
// Events that subsystems below the plug-in manager send to it. Each call does nothing
// while no manager is running; the manager puts its receiver in the bridge's services.
class TScene;
class TSelection;
class TSituation;

struct TPluginEventReceiver {
    void (*objectUnderMouse)(TSelection* selection, TScene* scene, bool changed) = nullptr;
    void (*findPanelSearch)() = nullptr;
    bool (*sceneClick)(TScene* scene, short h, short v, unsigned short modifiers) = nullptr;   // true: claimed
    bool (*cursor)(TScene* scene, short h, short v, unsigned short modifiers) = nullptr;       // true: claimed
    void (*viewChanged)(TScene* scene) = nullptr;
    void (*timeChanged)(TScene* scene) = nullptr;
    void (*locationChanged)(TScene* scene, bool broadcastB) = nullptr;
    void (*selectionChanged)(TSituation* situation) = nullptr;
    void (*frontSceneChanged)(TScene* scene) = nullptr;

    explicit operator bool() const {
        return objectUnderMouse != nullptr && findPanelSearch != nullptr && sceneClick != nullptr && cursor != nullptr &&
               viewChanged != nullptr && timeChanged != nullptr && locationChanged != nullptr &&
               selectionChanged != nullptr && frontSceneChanged != nullptr;
    }
};

void SendObjectUnderMouse(TSelection* selection, TScene* scene, bool changed);
void SendFindPanelEvent();
bool OfferSceneClick(TScene* scene, short h, short v, unsigned short modifiers);
bool OfferCursor(TScene* scene, short h, short v, unsigned short modifiers);
void SendViewChanged(TScene* scene);
void SendTimeChanged(TScene* scene);
void SendLocationChanged(TScene* scene, bool broadcastB);
// Another sky view (or none) became the front one.
void SendFrontSceneChanged(TScene* scene);
// The situation's selection changed: the plug-ins hear of its one selected object.
void SendSelectionChanged(TSituation* situation);
