#pragma once
// TPanel: the base of every side panel of the sky window: a view that is also a commander
// (it can be the keyboard target) and that is associated with a scene. A plain TPanel made
// from a layout ('PaEl') is a container with no behaviour of its own.
#include "framework/commander/commander.h"
#include "framework/views/view.h"
#include "scene/options/scene_association.h"

class TVerticalTabButton;

inline constexpr uint32_t kPanelClassID = 0x5061456C;   // 'PaEl'
// The refresh button of the panels whose contents follow the time (info, planner).
inline constexpr PaneIDT kRefreshNowPaneID = 0x7265664E;   // 'refN'

class TPanel : public LView, public LCommander, public TSceneAssociationMixin {
public:
    // Tab goes round a panel's own controls: the sky window takes no dialog keys.
    explicit TPanel(LStream* stream);
    TPanel(const PaneRecord& pane, const ViewRecord& view);
    ~TPanel() override;

    // The panel's commander part; null for a null panel.
    virtual LCommander* AsCommander() { return this; }
    static LCommander* CommanderOf(TPanel* panel) { return panel != nullptr ? panel->AsCommander() : nullptr; }

    TVerticalTabButton* GetTab() const { return mTab; }
    void SetTab(TVerticalTabButton* tab) { mTab = tab; }

private:
    TVerticalTabButton* mTab = nullptr;   // the strip's button; not owned
};
