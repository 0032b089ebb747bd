#pragma once
// TTimeWindow ('FloT'): a floating window of time controls. It hands its scene to every
// control in it that follows one, keeps its 'Sync' box in step with the shared clock, and
// opens the Julian date dialog from its 'SetJ' button. Every time window follows the
// program's current scene (message 10201).
#include "foundation/messaging/broadcaster.h"
#include "framework/windows/window.h"
#include "panels/panel_messages.h"
#include "scene/options/scene_association.h"

inline constexpr uint32_t kTimeWindowClassID = 0x466C6F54;   // 'FloT'
inline constexpr PaneIDT kSyncBoxID = 0x53796E63;            // 'Sync'
inline constexpr PaneIDT kSetJulianButtonID = 0x5365744A;    // 'SetJ'

class TTimeWindow : public LWindow, public TSceneAssociationMixin, public LListener {
public:
    explicit TTimeWindow(LStream* stream);
    ~TTimeWindow() override;

    void OnCreationComplete() override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    // Sends 10201 to every open time window (the scene services' current-scene listener).
    static void TellAllOfCurrentScene();

private:
    void UpdateJulianButton();
};
