#include "panels/finder/finder_panel_classes.h"

#include <memory>

#include "framework/layout/class_registry.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_panel.h"

namespace {

template <class T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}

}  // namespace

void RegisterFinderPanelClasses() {
    RegisterLayoutClass(kIndicatorPanelClassID, Make<TIndicatorPanel>);
    RegisterLayoutClass(kIndicatorBrowserClassID, Make<TDataBrowser>);
    RegisterLayoutClass(kAddIndicatorDialogClassID, Make<TAddIndicatorDialog>);
    RegisterLayoutClass(kEditIndicatorDialogClassID, Make<TEditIndicatorDialog>);
    RegisterLayoutClass(kCalculatorDialogClassID, Make<TCalculatorDialog>);
}
