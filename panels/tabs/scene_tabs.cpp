/*
 * Joins tabs, panels and keyboard target for the side strip. AddPanel makes or takes a panel, fits
 * it into the multi-panel view and gives it a tab. Selecting a tab, opening, closing, showing and
 * hiding each run the base class first and then MoveTarget, which asks CurrentPanelCommander where
 * the keyboard belongs.
 */
#include "panels/tabs/scene_tabs.h"

#include "framework/registry/layout_creation.h"
#include "framework/views/multi_panel_view.h"
#include "panels/tabs/side_panel.h"
#include "panels/tabs/vertical_tab_button.h"
#include "toolbox/problem_log.h"
#include <algorithm>
#include <string>

namespace {

constexpr uint16_t kOwnWidth = 9999;
constexpr uint16_t kNarrowestGiven = 30;
constexpr uint16_t kWidthForNarrow = 100;

}  // namespace

// The strip is its own fallback until SetFallbackCommander names another.
TSceneTabs::TSceneTabs(LStream* stream) : TVerticalTabsView(stream), mFallback(this) { AddPanelStrip(this); }

TSceneTabs::~TSceneTabs() {
    RemovePanelStrip(this);
    TSceneAssociationMixin::SetScene(nullptr);
}

void TSceneTabs::MoveTarget() { LCommander::ChangeTarget(CurrentPanelCommander()); }

LCommander* TSceneTabs::CurrentPanelCommander() {
    // A panel in a hidden or closed strip can't be seen, so it must not hold the keyboard.
    if (!IsVisible() || IsClosed()) return mFallback;
    LMultiPanelView* panels = FindMultiPanelView();
    auto* panel = panels != nullptr ? dynamic_cast<TPanel*>(panels->PanelAt(panels->GetCurrentIndex())) : nullptr;
    return panel != nullptr ? panel->AsCommander() : mFallback;
}

LView* TSceneTabs::TurnPanel(bool backward) {
    const int32_t count = CountTabs();
    if (!IsVisible() || IsClosed() || count == 0) return nullptr;
    // No current tab counts as the first. Tabs run from 1 and wrap: with four tabs, backward from
    // 1 gives (1 + 4 - 2) % 4 + 1 = 4, and forward from 4 gives 1.
    const int32_t at = std::max<int32_t>(CurrentTabIndex(), 1);
    SetNumericValue(backward ? (at + count - 2) % count + 1 : at % count + 1);
    LMultiPanelView* panels = FindMultiPanelView();
    return panels != nullptr ? dynamic_cast<TPanel*>(panels->PanelAt(panels->GetCurrentIndex())) : nullptr;
}

void TSceneTabs::SetNumericValue(int32_t value) {
    TVerticalTabsView::SetNumericValue(value);
    // The target moves after the base class has taken the value, because the lookup reads the
    // view's current index.
    MoveTarget();
}

void TSceneTabs::Open(bool animate) {
    TVerticalTabsView::Open(animate);
    MoveTarget();
}

void TSceneTabs::Close(bool animate) {
    TVerticalTabsView::Close(animate);
    MoveTarget();
}

void TSceneTabs::OnShow() {
    TVerticalTabsView::OnShow();
    Broadcast(msg_SidePanelsChanged);
    MoveTarget();
}

void TSceneTabs::OnHide() {
    TVerticalTabsView::OnHide();
    Broadcast(msg_SidePanelsChanged);
    MoveTarget();
}

TPanel* TSceneTabs::AddPanel(TSceneAssociationHost* scene, LCommander* superCommander, int16_t layoutId, TPanel* panel,
                             const LString& title, int16_t icon, uint16_t panelWidth, bool resizable,
                             uint16_t minWidth, uint16_t maxWidth, int16_t helpList, int16_t helpIndex) {
    LMultiPanelView* panels = FindMultiPanelView();
    if (panels == nullptr) return nullptr;
    // A width of 30 or less becomes 100. This comes before the 9999 substitution, so a panel's own
    // width is never raised here.
    if (panelWidth <= kNarrowestGiven) panelWidth = kWidthForNarrow;
    if (panel == nullptr) {
        LPane* made = nullptr;
        try {
            // A layout that throws is handled like one that makes no panel: logged, with null
            // returned.
            made = CreatePaneFromLayout(layoutId, panels, superCommander);
        } catch (...) {
            made = nullptr;
        }
        panel = dynamic_cast<TPanel*>(made);
        if (panel == nullptr) {
            // A layout that makes no side panel: nothing to show, so no tab either.
            delete made;
            LogProblem("side panel layout " + std::to_string(layoutId) + " makes no panel; no tab added");
            return nullptr;
        }
    }
    panel->SetScene(scene);
    int16_t ownWidth = 0, ownHeight = 0;
    panel->CopyFrameSize(ownWidth, ownHeight);
    // 9999 stands for the width the panel has now, in any of the three width arguments.
    auto own = [&](uint16_t width) { return width == kOwnWidth ? uint16_t(ownWidth) : width; };
    panelWidth = own(panelWidth);
    minWidth = own(minWidth);
    maxWidth = own(maxWidth);

    int16_t viewWidth = 0, viewHeight = 0;
    panels->CopyFrameSize(viewWidth, viewHeight);
    uint8_t anchors[4];
    panel->GetEdgeAnchors(anchors[0], anchors[1], anchors[2], anchors[3]);
    // With its anchors off, the panel keeps its size while the view takes on the panel's
    // dimensions. The anchors return before the view goes back to its old size, so that the panel
    // follows that change from a matching start.
    panel->SetEdgeAnchors(0, 0, 0, 0);
    panels->SetFrameSize(ownWidth, ownHeight, false);
    panel->SetEdgeAnchors(anchors[0], anchors[1], anchors[2], anchors[3]);
    panels->AddPanelLayout(layoutId, panel, 0xFFFF);
    panels->SetFrameSize(viewWidth, viewHeight, false);

    TVerticalTabButton* tab =
        AddTab(title, icon, false, panelWidth, resizable, minWidth, maxWidth, helpList, helpIndex);
    // The panel only borrows this pointer; see GetTab.
    panel->SetTab(tab);
    // Only the current panel shows: another one's controls would stand over it (and past the
    // strip) once the strip opens.
    if (panels->PanelAt(panels->GetCurrentIndex()) != panel) panel->HidePane();
    return panel;
}
