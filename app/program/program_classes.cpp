/*
 * Fills the layout class registry, which pairs a class id with a function that builds the object
 * from a layout stream. Some ids are paired here with a lambda or a named creator; others are
 * registered inside the functions of the libraries, called in between. The calls run in one fixed
 * sequence, and their order matters wherever two of them register the same id.
 */
#include "app/program/program_classes.h"
#include "app/program/hook_registrations.h"
#include "app/preferences/preferences.h"
#include "app/preferences/win32/preference_classes.h"
#include "app/windows/controller_window.h"
#include "app/windows/sky_window.h"
#include "framework/controls/help_button.h"
#include "framework/controls/popup_button.h"
#include "framework/layout/class_registry.h"
#include "framework/registry/framework_registrations.h"
#include "layers/attributes/state_list_view.h"
#include "panels/finder/finder_panel_classes.h"
#include "panels/tabs/panel_registrations.h"
#include "scene/options/win32/options_dialog.h"
#include "toolbox/result_codes.h"
#include "panels/neo_slider.h"
#include "panels/time/time_registrations.h"
#include "panels/tools/fov_display.h"
#include "panels/tools/fov_unit_dialog.h"
#include "panels/widgets/clusters.h"
#include "panels/widgets/font_popup.h"
#include "panels/tools/location_display.h"
#include "panels/tools/scene_push_buttons.h"
#include "panels/tools/tool_popup.h"
#include "horizon/ground_view.h"
#include "planner/planner/planner_registrations.h"
#include "solarsystem/surface/win32/texture_pane.h"
#include "layers/images/image_handler.h"
#include "layers/constellations/win32/const_tool_options.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "location/dialog/win32/location_dialog.h"
#include "scene/pane/scene_scroller.h"
#include "plugins/builtin_registrations.h"
#include "plugins/views/hr_diagram_options.h"
#include "plugins/views/tracking_panel.h"

void RegisterProgramClasses() {
    // Moved further down, this call would take back ids that the program gives to its own classes.
    RegisterFrameworkClasses();
    RegisterProgramHooks();
    // The lambda's return type is spelled out because make_unique would otherwise make it
    // unique_ptr<TComboBox>, which is a different function type from a creator of LayoutObject.
    // The unique_ptr hands ownership of the new object to whoever asked for it.
    RegisterLayoutClass(FourCC("Comb"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TComboBox>(&stream); });
    // The four characters must match the id used in the layouts exactly, upper and lower case
    // included; a changed letter leaves those layout items without this creator.
    RegisterLayoutClass(FourCC("buHe"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<THelpButton>(&stream); });
    RegisterLayoutClass(FourCC("SkyW"),
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TSkyWindow>(&stream); });
    RegisterLayoutClass(FourCC("CoWi"), MakeLayoutObject<TControlsWindow>);
    RegisterControllerWindowClasses();
    // For these two ids a named function is the creator, so the class that gets built is decided
    // there and not visible in this list.
    RegisterLayoutClass(FourCC("Scen"), CreateScenePaneFromLayout);
    RegisterLayoutClass(FourCC("Ster"), CreateStereoScenePaneFromLayout);
    RegisterLayoutClass(kSceneScrollerClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TSceneScroller>(&stream); });
    RegisterLayoutClass(FourCC("AtLi"), CreateStateListView);
    RegisterLayoutClass(FourCC("FaLi"), CreateFamilyListView);
    RegisterLayoutClass(kNeoSliderClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TNeoSlider>(&stream); });
    // The ids registered by such library functions do not appear here. Check them before adding a
    // new id, since a later registration under the same id takes its place.
    RegisterPanelClasses();
    RegisterFinderPanelClasses();
    RegisterPreferenceWindowClasses();
    RegisterTimeControlClasses();
    // The lambda captures nothing and makes a new object at each call, so one creator serves any
    // number of items in any number of layouts.
    RegisterLayoutClass(kToolPopupClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TToolPopup>(&stream); });
    RegisterScenePushButtonClasses();
    RegisterClusterClasses();
    RegisterFontPopupClass();
    RegisterLayoutClass(kLocationDisplayClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TLocationDisplay>(&stream); });
    RegisterLayoutClass(kFOVDisplayClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TFOVDisplay>(&stream); });
    RegisterLayoutClass(kFOVUnitDialogClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TFOVUnitDialog>(&stream); });
    InstallHorizonDrawing();
    InstallImageLayers();
    RegisterLayoutClass(kTexturePaneClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TTexturePane>(&stream); });
    RegisterPlannerClasses();
    RegisterConstToolOptionsClass();
    RegisterCustomOptionsClass();
    TCustomSelection::Register();
    RegisterLocationDialogClasses();
    RegisterBodyEditorClasses();
    RegisterOptionsDialogClasses();
    // The plug-ins' classes come after the panels, windows and editors above, so an id shared with
    // one of those would go to the plug-in.
    RegisterBuiltinPluginClasses();
    RegisterTrackingPanelClasses();
    RegisterHRDiagramClasses();
}
