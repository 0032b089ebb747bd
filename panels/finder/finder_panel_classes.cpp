#include "panels/finder/finder_panel_classes.h"

#include <memory>

#include "framework/layout/class_registry.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_panel.h"
#include "scene/selection/selection_windows.h"

namespace {

// An object's menu aims a new indicator at the object.
void OpenAimedIndicatorDialog(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh) {
    OpenAddIndicatorDialogAt(scene, direction, dv, dh);
}

}  // namespace

void RegisterFinderPanelClasses() {
    RegisterLayoutClass(kIndicatorPanelClassID, MakeLayoutObject<TIndicatorPanel>);
    RegisterLayoutClass(kIndicatorBrowserClassID, MakeLayoutObject<TDataBrowser>);
    RegisterLayoutClass(kAddIndicatorDialogClassID, MakeLayoutObject<TAddIndicatorDialog>);
    RegisterLayoutClass(kEditIndicatorDialogClassID, MakeLayoutObject<TEditIndicatorDialog>);
    RegisterLayoutClass(kCalculatorDialogClassID, MakeLayoutObject<TCalculatorDialog>);
    SetAddIndicatorOpener(OpenAimedIndicatorDialog);
}
