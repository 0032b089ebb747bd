#pragma once
// TInfoPanel ('InPa'): the side panel that lists what is known of the selected object, or
// of the view, in its information browser, and keeps the values current while time and
// place change.
#include <memory>

#include "foundation/messaging/broadcaster.h"
#include "panels/tabs/side_panel.h"
#include "scene/pane/scene.h"

class TInfoBrowser;
class TSelection;

inline constexpr uint32_t kInfoPanelClassID = 0x496E5061;   // 'InPa'
inline constexpr PaneIDT kInfoListPaneID = 0x44617442;      // 'DatB'
inline constexpr PaneIDT kInfoRadiosPaneID = 0x52616449;    // 'RadI'
inline constexpr PaneIDT kInfoObjectPaneID = 0x496E6653;    // 'InfS'
inline constexpr PaneIDT kInfoViewPaneID = 0x496E6656;      // 'InfV'
inline constexpr PaneIDT kInfoLivePaneID = 0x4C697665;      // 'Live'
inline constexpr PaneIDT kAutoRefreshPaneID = 0x72656641;   // 'refA'

class TInfoPanel : public TPanel, public LListener, public TSceneInfoPanel {
public:
    explicit TInfoPanel(LStream* stream) : TPanel(stream) {}
    ~TInfoPanel() override;

    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;
    void ShowSelection(const TSelection* object, bool reveal) override;

    virtual void Rebuild();
    void UpdateSelectionTitle();
    // The value cells whose text changed are drawn again.
    void RefreshValues();

    TInfoBrowser* GetBrowser() const { return mBrowser; }
    const TSelection* GetSelection() const { return mSelection.get(); }
    TScene* GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

private:
    LPane* FindInWindow(PaneIDT id);
    void Reveal();
    // With no object of its own, the panel takes a copy of the situation's only selected
    // object; true when it did.
    bool TakeSingleSelection();

    TInfoBrowser* mBrowser = nullptr;        // a sub-pane
    std::unique_ptr<TSelection> mSelection;  // the panel's own copy
};
