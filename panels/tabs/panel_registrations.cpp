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

template <class T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}

}  // namespace

void RegisterPanelClasses() {
    RegisterLayoutClass(kPanelClassID, Make<TPanel>);
    RegisterLayoutClass(kSceneMultiPanelClassID, Make<TMultiPanelViewAssociatedWithScene>);
    RegisterLayoutClass(kSceneTabsClassID, Make<TSceneTabs>);
    RegisterLayoutClass(kPopupDialogClassID, Make<CPopupDialog>);
    RegisterLayoutClass(kCalendarControlClassID, Make<CCalendarControl>);
    RegisterLayoutClass(kFindPanelClassID, Make<TFindPanel>);
    RegisterLayoutClass(kFindFieldClassID, Make<TFindEditText>);
    RegisterLayoutClass(kSelectionBrowserClassID, Make<TSelectionBrowser>);
    RegisterLayoutClass(kInfoPanelClassID, Make<TInfoPanel>);
    RegisterLayoutClass(kInfoBrowserClassID, Make<TInfoBrowser>);
    RegisterLayoutClass(kTelescopePanelClassID, Make<TTelescopePanel>);
    RegisterLayoutClass(kOptionsPanelClassID, Make<TOptionsPanel>);
    RegisterLayoutClass(kOptionsBrowserClassID, Make<TOptionsBrowser>);
    RegisterLayoutClass(kZoomSliderClassID, Make<TZoomSlider>);
    RegisterLayoutClass(kStatusPaneClassID, Make<TStatusPane>);
    RegisterLayoutClass(kAnimatedMultiPanelClassID, Make<TAnimatedMultiPanelView>);
    RegisterLayoutClass(kToolbarViewClassID, Make<TToolbarView>);
    RegisterLayoutClass(kSceneToolbarClassID, Make<TCXToolbarView>);
    RegisterLayoutClass(kTimeToolbarClassID, Make<TTimeToolbar>);
    RegisterLayoutClass(kMoonCalendarClassID, Make<TCalendar>);
    RegisterMoviePanelClasses();
    RegisterGotoDialogClasses();
    InstallGotoDialog();
}
