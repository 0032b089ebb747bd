#include "panels/finder/finder_panel_classes.h"

#include <memory>

#include "framework/layout/class_registry.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_panel.h"

namespace {

}  // namespace

void RegisterFinderPanelClasses() {
    RegisterLayoutClass(kIndicatorPanelClassID, MakeLayoutObject<TIndicatorPanel>);
    RegisterLayoutClass(kIndicatorBrowserClassID, MakeLayoutObject<TDataBrowser>);
    RegisterLayoutClass(kAddIndicatorDialogClassID, MakeLayoutObject<TAddIndicatorDialog>);
    RegisterLayoutClass(kEditIndicatorDialogClassID, MakeLayoutObject<TEditIndicatorDialog>);
    RegisterLayoutClass(kCalculatorDialogClassID, MakeLayoutObject<TCalculatorDialog>);
}
