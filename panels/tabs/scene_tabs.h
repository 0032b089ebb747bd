#pragma once
// TSceneTabs ('tabS', the sky window's pane 'TabP'): the side tab strip that adds a panel and
// its tab in one call, gives the panel its scene, and keeps the keyboard target on the
// panel showing, or on a fallback commander (the toolbar's) while none is.
#include "framework/app/panel_keys.h"
#include "panels/tabs/vertical_tabs_view.h"
#include "scene/options/scene_association.h"

class TPanel;

inline constexpr uint32_t kSceneTabsClassID = 0x74616253;   // 'tabS'
inline constexpr PaneIDT kSceneTabsPaneID = 0x54616250;     // 'TabP'

class TSceneTabs : public TVerticalTabsView, public TSceneAssociationMixin, public LPanelStrip {
public:
    explicit TSceneTabs(LStream* stream);
    ~TSceneTabs() override;

    void SetNumericValue(int32_t value) override;
    void OnShow() override;
    void OnHide() override;
    void Close(bool animate) override;
    void Open(bool animate) override;

    // Makes the panel from its layout when none is given; null (and no tab) when the
    // layout makes no panel.
    virtual TPanel* AddPanel(TSceneAssociationHost* scene, LCommander* superCommander, int16_t layoutId, TPanel* panel,
                             const LString& title, int16_t icon, uint16_t panelWidth, bool resizable,
                             uint16_t minWidth, uint16_t maxWidth, int16_t helpList, int16_t helpIndex);

    // The current panel's commander while the strip shows and is open, else the fallback.
    LCommander* CurrentPanelCommander();
    void SetFallbackCommander(LCommander* commander) { mFallback = commander; }
    LCommander* GetFallbackCommander() const { return mFallback; }

    HWND GetStripWindow() override { return GetNativeWindow(); }
    LView* TurnPanel(bool backward) override;

private:
    void MoveTarget();

    LCommander* mFallback;   // not owned
};
