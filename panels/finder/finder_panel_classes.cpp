/*
 * Joins the finder dialogs and the indicator list to the rest of the program:
 * RegisterFinderPanelClasses ties layout class ids to their makers, and the two other functions
 * open an aimed add dialog and copy out the handler's indicators.
 */
#include "panels/finder/finder_panel_classes.h"

#include <memory>
#include <vector>

#include "framework/layout/class_registry.h"
#include "layers/finder/telrad_handler.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_panel.h"
#include "panels/tools/fov_display.h"
#include "scene/selection/selection_windows.h"

void OpenAimedIndicatorDialog(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh) {
    OpenAddIndicatorDialogAt(scene, direction, dv, dh);
}

// The field menu lists the indicators with their sizes.
std::vector<TFieldIndicator> ListIndicatorFields() {
    std::vector<TFieldIndicator> fields;
    const TTelradLH* finder = GetTelradHandler();
    if (finder == nullptr) return fields;
    for (const auto& indicator : finder->GetIndicators()) {
        // Each entry is filled from the indicator's present state, so a later change shows only
        // after another call.
        TFieldIndicator field;
        field.name.Assign(indicator->GetIndicatorName());
        field.size = indicator->GetSize();
        field.shown = indicator->IsShown();
        fields.push_back(field);
    }
    return fields;
}

void RegisterFinderPanelClasses() {
    RegisterLayoutClass(kIndicatorPanelClassID, MakeLayoutObject<TIndicatorPanel>);
    // The browser id has no class of its own here; it makes a plain TDataBrowser.
    RegisterLayoutClass(kIndicatorBrowserClassID, MakeLayoutObject<TDataBrowser>);
    RegisterLayoutClass(kAddIndicatorDialogClassID, MakeLayoutObject<TAddIndicatorDialog>);
    RegisterLayoutClass(kEditIndicatorDialogClassID, MakeLayoutObject<TEditIndicatorDialog>);
    RegisterLayoutClass(kCalculatorDialogClassID, MakeLayoutObject<TCalculatorDialog>);
}

