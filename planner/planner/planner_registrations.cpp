/*
 * Pairs the layout class IDs of the planner's panel, browsers, dialogs, graph view and conjunction
 * button with factories for their C++ classes, so that a layout can create them by ID.
 */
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

}  // namespace

// Has to run before a layout naming one of these IDs is built. A new planner layout class needs
// its own line here, and the ID must be paired with the matching type, since the two are separate
// arguments.
void RegisterPlannerClasses() {
    RegisterLayoutClass(kPlannerPanelClassID, MakeLayoutObject<TPlannerPanel>);
    RegisterLayoutClass(kPlannerBrowserClassID, MakeLayoutObject<TPlannerBrowser>);
    RegisterLayoutClass(kPlannerSettingsClassID, MakeLayoutObject<TPlannerSettings>);
    RegisterLayoutClass(kInterestingDialogClassID, MakeLayoutObject<TInterestingDialog>);
    RegisterLayoutClass(kEventsBrowserClassID, MakeLayoutObject<TEventsBrowser>);
    RegisterLayoutClass(kGraphViewClassID, MakeLayoutObject<TGraphView>);
    RegisterLayoutClass(kGraphBrowserClassID, MakeLayoutObject<TGraphBrowser>);
    RegisterLayoutClass(kConjunctionButtonClassID, MakeLayoutObject<TConjunctionPushButton>);
    RegisterLayoutClass(kGraphDialogClassID, MakeLayoutObject<TGraphDialog>);
}

