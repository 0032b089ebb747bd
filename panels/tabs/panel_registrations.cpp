/*
 * Ties each panel class ID to a MakeLayoutObject factory for its C++ class, so that a layout
 * naming the ID can produce the object. The calls stand alone and pass nothing to one another.
 * They have to run before a layout that uses one of these IDs is read.
 */
#include "panels/tabs/panel_registrations.h"

#include "framework/layout/class_registry.h"
#include "panels/browsers/selection_browser.h"
#include "panels/calendar/popup_dialog.h"
#include "panels/calendar/win32/calendar_control.h"
#include "panels/find/find_edit_text.h"
#include "panels/find/find_panel.h"
#include "panels/info/goto_dialog.h"
#include "panels/info/info_browser.h"
#include "panels/info/info_panel.h"
#include "panels/options/options_panel.h"
#include "panels/toolbar/telescope_panel.h"
#include "panels/toolbar/zoom_slider.h"
#include "panels/movies/win32/movies_panel.h"
#include "panels/tabs/panel_views.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"
#include "panels/tabs/animated_multi_panel_view.h"
#include "panels/status/status_pane.h"
#include "panels/calendar/win32/moon_calendar.h"
#include "panels/toolbar/win32/scene_toolbar.h"

namespace {

}  // namespace

// A new layout class needs its own ID constant and a line here. TPanel, TStatusPane and the
// multi-panel views have a constructor taking an LStream for this path.
void RegisterPanelClasses() {
    RegisterLayoutClass(kPanelClassID, MakeLayoutObject<TPanel>);
    // The two sliding base classes have no entry of their own; layouts get their behaviour through
    // this derived class.
    RegisterLayoutClass(kSceneMultiPanelClassID, MakeLayoutObject<TMultiPanelViewAssociatedWithScene>);
    RegisterLayoutClass(kSceneTabsClassID, MakeLayoutObject<TSceneTabs>);
    RegisterLayoutClass(kPopupDialogClassID, MakeLayoutObject<CPopupDialog>);
    RegisterLayoutClass(kCalendarControlClassID, MakeLayoutObject<CCalendarControl>);
    RegisterLayoutClass(kFindPanelClassID, MakeLayoutObject<TFindPanel>);
    RegisterLayoutClass(kFindFieldClassID, MakeLayoutObject<TFindEditText>);
    RegisterLayoutClass(kSelectionBrowserClassID, MakeLayoutObject<TSelectionBrowser>);
    RegisterLayoutClass(kInfoPanelClassID, MakeLayoutObject<TInfoPanel>);
    RegisterLayoutClass(kInfoBrowserClassID, MakeLayoutObject<TInfoBrowser>);
    RegisterLayoutClass(kTelescopePanelClassID, MakeLayoutObject<TTelescopePanel>);
    RegisterLayoutClass(kOptionsPanelClassID, MakeLayoutObject<TOptionsPanel>);
    RegisterLayoutClass(kOptionsBrowserClassID, MakeLayoutObject<TOptionsBrowser>);
    RegisterLayoutClass(kZoomSliderClassID, MakeLayoutObject<TZoomSlider>);
    RegisterLayoutClass(kStatusPaneClassID, MakeLayoutObject<TStatusPane>);
    RegisterLayoutClass(kAnimatedMultiPanelClassID, MakeLayoutObject<TAnimatedMultiPanelView>);
    RegisterLayoutClass(kToolbarViewClassID, MakeLayoutObject<TToolbarView>);
    // The ID and the class are named differently here, as with the moon calendar below, so search
    // for both when tracing a layout.
    RegisterLayoutClass(kSceneToolbarClassID, MakeLayoutObject<TCXToolbarView>);
    RegisterLayoutClass(kTimeToolbarClassID, MakeLayoutObject<TTimeToolbar>);
    RegisterLayoutClass(kMoonCalendarClassID, MakeLayoutObject<TCalendar>);
    // The movie panel and the goto dialog bring their own registration functions.
    RegisterMoviePanelClasses();
    RegisterGotoDialogClasses();
}
