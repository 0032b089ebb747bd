#include "planner/planner/planner_registrations.h"

#include "framework/layout/class_registry.h"
#include "planner/events/win32/events_dialog.h"
#include "planner/graphs/win32/conjunction_button.h"
#include "planner/graphs/win32/graph_browser.h"
#include "planner/graphs/win32/graph_dialog.h"
#include "planner/graphs/win32/graph_view.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "planner/planner/win32/planner_settings_dialog.h"

namespace {

template <class T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}

}  // namespace

void RegisterPlannerClasses() {
    RegisterLayoutClass(kPlannerPanelClassID, Make<TPlannerPanel>);
    RegisterLayoutClass(kPlannerBrowserClassID, Make<TPlannerBrowser>);
    RegisterLayoutClass(kPlannerSettingsClassID, Make<TPlannerSettings>);
    RegisterLayoutClass(kInterestingDialogClassID, Make<TInterestingDialog>);
    RegisterLayoutClass(kEventsBrowserClassID, Make<TEventsBrowser>);
    RegisterLayoutClass(kGraphViewClassID, Make<TGraphView>);
    RegisterLayoutClass(kGraphBrowserClassID, Make<TGraphBrowser>);
    RegisterLayoutClass(kConjunctionButtonClassID, Make<TConjunctionPushButton>);
    RegisterLayoutClass(kGraphDialogClassID, Make<TGraphDialog>);
    SetScenePlannerFinder(&TPlannerBrowser::FindForScene);
}
