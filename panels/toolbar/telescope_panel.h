#pragma once
// TTelescopePanel ('TePa'): the side panel that drives the telescope plug-in: one button per
// telescope command, enabled and titled from the plug-in's command status, a switch that
// lets the scene follow the telescope, and a status section that folds away. The plug-in's
// reports reach the status display 'Stat' through SetStatusText.
#include "foundation/messaging/broadcaster.h"
#include "panels/tabs/side_panel.h"

class TScene;

inline constexpr uint32_t kTelescopePanelClassID = FourCC("TePa");

class TTelescopePanel : public TPanel, public LListener {
public:
    explicit TTelescopePanel(LStream* stream);
    ~TTelescopePanel() override;

    void OnCreationComplete() override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    // Every button from the telescope plug-in's status; without the plug-in all are disabled.
    void UpdateButtons();
    // Hands the plug-in's report to the status display; nothing without one.
    void SetStatusText(const unsigned char* statusText, const unsigned char* detailText, double firstAngle,
                       double secondAngle);
    void UnfoldStatus();
    void FoldStatus();

    TScene* GetScene() const;

private:
    void Connect(LPane* sender);
    void SwitchFollowing();
    void MoveBelowStatus(int32_t dv);

    bool mUpdating = false;   // the buttons' own messages while their values are set
};

// The telescope panel of the scene's side tab strip; null when the scene has no strip or
// the strip has no telescope panel. hasStrip tells which.
TTelescopePanel* FindTelescopePanel(TScene& scene, bool& hasStrip);

// Every telescope panel updates its buttons (after a connect or disconnect from the menu).
void RefreshAllTelescopePanels();
