#include "panels/tabs/panel_registrations.h"

#include "framework/layout/class_registry.h"
#include "panels/calendar/popup_dialog.h"
#include "panels/tabs/panel_views.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"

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
}
