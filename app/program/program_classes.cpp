#include "app/program/program_classes.h"
#include "app/windows/sky_window.h"
#include "framework/controls/help_button.h"
#include "framework/controls/popup_button.h"
#include "framework/layout/class_registry.h"
#include "framework/registry/framework_registrations.h"
#include "layers/attributes/state_list_view.h"
#include "panels/tabs/panel_registrations.h"
#include "toolbox/result_codes.h"
#include "panels/neo_slider.h"

void RegisterProgramClasses() {
    RegisterFrameworkClasses();
    RegisterLayoutClass(FourCC("Comb"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TComboBox>(&stream); });
    RegisterLayoutClass(FourCC("buHe"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<THelpButton>(&stream); });
    RegisterLayoutClass(FourCC("SkyW"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TSkyWindow>(&stream); });
    RegisterLayoutClass(FourCC("Scen"), CreateScenePaneFromLayout);
    RegisterLayoutClass(FourCC("AtLi"), CreateStateListView);
    RegisterLayoutClass(FourCC("FaLi"), CreateFamilyListView);
    RegisterLayoutClass(kNeoSliderClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TNeoSlider>(&stream); });
    RegisterPanelClasses();
}
