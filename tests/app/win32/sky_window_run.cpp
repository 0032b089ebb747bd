/*
 * Runs the program's own start and then reads the fixture's pointers from its first document, and
 * reaches a window's side panels through the strip found by pane id.
 */
#include "tests/app/win32/sky_window_run.h"

#include "framework/views/multi_panel_view.h"
#include "panels/tabs/vertical_tab_button.h"

namespace program_test {

void SkyWindowRun::StartSkyWindow() {
    // Cleared before the start, so that a repeated start that fails leaves no pointers from the
    // previous run.
    doc = nullptr;
    scene = nullptr;
    situation = nullptr;
    ProgramRun::StartSkyWindow(window);
    if (window == nullptr) return;
    doc = Docs()[0];
    scene = window->GetScene();
    situation = doc->GetSituation();
}

TSceneTabs* SideStripOf(TSkyWindow& window) {
    return dynamic_cast<TSceneTabs*>(window.FindPaneWithId(kSceneTabsPaneID));
}

TPanel* OpenSidePanel(TSkyWindow& window, const char* tabTitle) {
    TSceneTabs* strip = SideStripOf(window);
    TVerticalTabButton* tab = strip != nullptr ? strip->FindTabByTitle(LStr255(tabTitle)) : nullptr;
    // A null tab covers both a missing strip and an unknown title, so the strip is non-null below.
    if (tab == nullptr) return nullptr;
    strip->SelectTab(tab, true, false);
    strip->Open(false);
    caelix_test::PumpPending();
    LMultiPanelView* panels = strip->FindMultiPanelView();
    // Panels count from 1, and the match is by the panel's own tab, not by position.
    for (uint16_t i = 1; i <= panels->GetPanelCount(); ++i)
        if (auto* panel = dynamic_cast<TPanel*>(panels->PanelAt(i)); panel != nullptr && panel->GetTab() == tab)
            return panel;
    return nullptr;
}

}  // namespace program_test
