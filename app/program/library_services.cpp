/*
 * Fills the hook records through which the libraries reach code above them, in two stages. The
 * start builds the records from free functions, small lambdas and long-lived objects; later the
 * application adds pointers into its own preferences and placements, and a null application takes
 * them out again. The second stage mostly reads a record back, changes its own fields and installs
 * it again, so the start's stage has to come first: run afterwards, it would replace several
 * records and drop the application's fields.
 */
#include "app/program/library_services.h"

#include <memory>

#include "app/app_services.h"
#include "app/documents/caelix_doc.h"
#include "app/documents/go_menu_document.h"
#include "app/media/win32/image_editor.h"
#include "app/media/win32/scene_media.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/program/online_setup.h"
#include "app/program/program_hooks.h"
#include "app/program/run_program.h"
#include "app/program/startup_reporting.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_services.h"
#include "framework/framework_services.h"
#include "horizon/ground_view.h"
#include "horizon/horizon_options.h"
#include "horizon/horizon_services.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_namer.h"
#include "layers/constellations/constellation_options.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/layers_services.h"
#include "location/location_services.h"
#include "location/spaceship_location.h"
#include "panels/context_popup.h"
#include "panels/finder/finder_panel_classes.h"
#include "panels/finder/panels_finder_services.h"
#include "panels/info/goto_dialog.h"
#include "panels/options/go_popup.h"
#include "panels/panels_services.h"
#include "panels/time/time_window.h"
#include "panels/toolbar/telescope_panel.h"
#include "panels/tools/fov_display.h"
#include "panels/tools/tools.h"
#include "panels/widgets/font_popup.h"
#include "planner/graphs/win32/graph_view.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner_services.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "plugins/bridge/telescope_link.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/online/plugins_online_services.h"
#include "plugins/plugins_services.h"
#include "plugins/views/hr_diagram_options.h"
#include "render/opengl/texture_loader.h"
#include "render/render_services.h"
#include "scene/data_files/user_places.h"
#include "scene/layers/handler_list.h"
#include "scene/options/situation_options.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/pane/win32/space_indicator_drawing.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/editors/win32/solarsystem_editors_services.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/solarsystem_services.h"
#include "solarsystem/surface/win32/lens_flare.h"
#include "solarsystem/surface/win32/surface_features.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "stars/stars_services.h"

namespace {

// Takes a pointer to one of the product's yes-or-no methods, so one null check serves every
// feature asked about. Without a product the answer is no.
bool EditionOffers(bool (TProduct::*feature)() const) {
    TProduct* edition = TProduct::Get(false);
    return edition != nullptr && (edition->*feature)();
}

std::unique_ptr<TSelection> NewPlanetSelection(int32_t code) { return std::make_unique<TPlanetSelection>(code); }

// Gives null for a selection that is not a planet, so callers can pass any kind of selection. The
// planet comes from the selection's own lookup in the given situation and is not owned by the
// caller.
TDynamicPlanet* PlanetOf(const TSelection& selection, TSituation* situation) {
    auto* planet = dynamic_cast<const TPlanetSelection*>(&selection);
    return planet != nullptr ? planet->GetCachedObject(situation) : nullptr;
}

std::unique_ptr<TSelection> ConstellationOfSituationAt(TSituation* situation, const TCartesian& direction) {
    // The cast gives null both when the layer is absent and when it has another type, so the one
    // test below covers both.
    auto* layer = situation != nullptr ? dynamic_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))
                                       : nullptr;
    if (layer == nullptr) return nullptr;
    return layer->IdentifyConstellationAt(direction);
}

// Only while the constellations are among the layers: without them an image keeps the
// number it had.
uint8_t ImageConstellationAt(const TCartesian& direction) {
    // This value is returned when the lookup can't be made, whether the handler list, the
    // constellation handler or the constellation data is lacking.
    constexpr uint8_t kNoConstellation = 100;
    TLHList* handlers = GetHandlerList();
    TConstellationDI* di = GetConstellationDI();
    if (handlers == nullptr || handlers->FindHandler(kConstellationLayerKind) == nullptr || di == nullptr)
        return kNoConstellation;
    return di->FindConstellationAt(direction);
}

// The start's progress goes to the splash, its alerts to the user.
TStartupReporter& ProgramStartupReporter() {
    // Being static, the reporter is made on the first call and stays at one address, which the
    // scene record needs because it keeps a pointer to it.
    static TProgramStartupReporter reporter;
    return reporter;
}

bool FindPlacesFile(const LString& body, bool user, FSSpec& spec) {
    // The text is copied by its stored length, so the search doesn't depend on a terminating zero.
    const std::string name(reinterpret_cast<const char*>(body.TextPtr()), body.Length());
    return LocatePlacesFile(name, spec, user) == noErr;
}

// The Sun's glare submenu shows the solar-system preferences.
TContextDisplaySettings SolarSystemDisplay() {
    // Without a planet handler the settings go back with the values they were constructed with.
    TContextDisplaySettings settings;
    if (gPlanetHandler != nullptr) {
        settings.mode = int16_t(gPlanetHandler->GetPreferences().glareMode);
        settings.flag = gPlanetHandler->GetPreferences().lensFlareEnabled;
    }
    return settings;
}

// The plug-ins' items in an object's menu answer while there are plug-ins.
TPanelsServices ProgramPanelsServices() {
    TPanelsServices services;
    // The lambdas here capture nothing and ask for the plug-in host at each call. The record can
    // therefore be installed before the host exists and stay in place after it goes.
    services.addPluginMenuItems = [](TSelection* clicked, TScene* scene, HMENU menu, bool listRow) {
        if (UPlugins* plugins = UPlugins::Get()) plugins->AddContextMenuItems(clicked, scene, listRow, menu);
    };
    services.offerPluginMenuChoice = [](TSelection* clicked, TScene* scene, bool selected, int32_t command) {
        UPlugins* plugins = UPlugins::Get();
        // With no host the answer is false, and the choice is not offered to anyone.
        return plugins != nullptr && plugins->OfferContextMenuChoice(clicked, scene, selected, command);
    };
    services.contextDisplay = SolarSystemDisplay;
    services.telescopeLoaded = [] { return GetTelescopeLink() != nullptr; };
    services.hasJulianDateDialog = [] { return EditionOffers(&TProduct::HasTimePopupItem1113); };
    services.hasSharedClock = [] { return EditionOffers(&TProduct::HasTimePopupItem1114); };
    services.makePlanetSelection = NewPlanetSelection;
    services.planetOf = PlanetOf;
    // The go-to dialog's tab before an application gives the dialog its place.
    services.gotoLastTab = &ApplicationPreferences().mGotoSetting;
    // The angle is read at each call, so a change in the preferences shows at the next question.
    services.widestField = [] { return ApplicationPreferences().GetAngleSetting(); };
    services.fieldPreferences = &ApplicationPreferences();
    services.fieldIndicators = ListIndicatorFields;
    services.groupGo = OpenGroupPopup;
    services.playSceneMedia = PlayInSceneMedia;
    services.zoomGraph = [](LPane* graph, bool inwards) {
        // The hook receives a plain pane; one that is not a graph view is left alone.
        if (auto* view = dynamic_cast<TGraphView*>(graph)) view->ZoomTime(inwards);
    };
    return services;
}

// Searches from the root of the static bodies. The result is 0 when the planet handler, the root
// or the named body is missing, so a caller has to treat 0 as not found.
int32_t BodyCodeNamed(const LString& name) {
    TStaticPlanet* root = gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : nullptr;
    TStaticPlanet* body = root != nullptr ? root->FindByName(name, true) : nullptr;
    return body != nullptr ? body->GetOwnCode() : 0;
}

TPlannerServices ProgramPlannerServices() {
    TPlannerServices services;
    // The planner shares this factory with the panels, so both make planet selections in the same
    // way.
    services.makeBody = NewPlanetSelection;
    services.findBodyCode = BodyCodeNamed;
    return services;
}

// The image list's commands open the image editor; the rim draws the Sun's lens flare.
TLayersServices ProgramLayersServices() {
    // The constellation lookup for images is not set here, because it is one of the fields that
    // come and go with the application.
    TLayersServices services;
    services.editImage = [](TScene* scene, TImageLH& handler, int32_t number) {
        TImageEditor::EditImage(scene, handler, number);
    };
    services.newImage = [](TScene* scene, const TSelection& selection) {
        TImageEditor::OpenNewImageEditor(scene, selection);
    };
    services.isImageEditorOpen = [] { return TImageEditor::GetOpenEditor() != nullptr; };
    services.sceneOf = [](TSituation* situation) { return TScene::FindSceneOf(situation); };
    services.refreshImageViews = RefreshImageEditorViews;
    services.drawSunFlare = DrawSunFlare;
    return services;
}

// The fields the start fills; the rest keep what their owners installed (see
// hook_registrations.cpp).
void FillSceneServices(TSceneServices& services) {
    // The record comes in by reference with its present contents. A field not assigned below keeps
    // its value, so a new field that someone else installs must not be reset here.
    services.optionsDialog = ShowOptionsDialog;
    services.whiteSky = [](const TSituation& situation) {
        // The options are reached through a non-const situation, hence the cast; the hook only
        // reads the flag.
        return const_cast<TSituation&>(situation).GetOptions().whiteSky;
    };
    services.goMenuDocument = GoMenuDocumentOf;
    services.horizonEdit = &HorizonEditor();
    services.sceneMedia = MakeSceneMedia;
    services.plannerOf = &TPlannerBrowser::FindForScene;
    services.locationOverlay = DrawLocationOverlay;
    services.panoramaLowestAltitude = GroundPanoramaLowestAltitude;
    services.groundSkylineAltitude = GroundSkylineAltitude;
    services.exportSkyData = ExportSkyDataOf;
    // The record holds the address of the preference, not a copy, so later changes are seen
    // through it.
    services.scrollBarPreference = &ApplicationPreferences().mShowScrollBars;
    services.sceneKey = HandleEditionSceneKey;
    services.imageWindow = ImageEditorWindowHooks();
    services.addIndicator = OpenAimedIndicatorDialog;
    services.constellationNamer = NameConstellationFromBoundaries;
    services.fontPanes = FontPopupPaneHooks();
    services.objectForgetter = ForgetTrackedObject;
    services.groundMode = GroundModeOf;
    services.gotoDialog = OpenGotoDialog;
    services.startupReporter = &ProgramStartupReporter();
    services.currentSceneChanged = &TTimeWindow::TellAllOfCurrentScene;
    services.contextMenu = ShowSceneContextMenu;
    services.positionAngleOffered = [] { return EditionOffers(&TProduct::HasAdvancedFeatures); };
    services.finishedMovieOpener = OpenFinishedMovie;
    services.placeWriteFailure = NativePlaceWriteAlert;
}

TSolarSystemServices ProgramSolarSystemServices() {
    TSolarSystemServices services;
    services.showElementsWindow = OpenElementsWindowFor;
    services.addInElementsWindow = AddBodyInElementsWindow;
    services.isElementsPreview = IsElementsWindowPreview;
    return services;
}

// The scenes redraw when a download arrives.
TPluginsOnlineServices ProgramPluginsOnlineServices() {
    // Starts from a blank record; the values for the addresses' placeholders are added with the
    // application.
    TPluginsOnlineServices services;
    services.redrawAfterDownload = [] { TScene::RedrawAllScenes(false); };
    return services;
}

// A Window-menu item names its window without the product's title decoration; the window
// is found by its whole title.
void ExpandWindowTitle(LString& text) {
    TProduct* product = TProduct::Get(false);
    // Without a product the text stays as it came.
    if (product == nullptr) return;
    LStr255 title;
    // The expansion is written to a separate string, so the source is not overwritten while it is
    // being read, and is then copied back over the text.
    product->GetEditionStringExpanded(text, title);
    text.Assign(title);
}

// The fields that point into the application, or, without one, none: the go-to dialog, the
// find panels, the field calculator and the elements windows keep their values in their own
// modules again, the object menu and the images find no constellation, no graph opens, no
// window command picks a tool and the addresses keep their placeholders.
void PointIntoApplication(TXApplication* application) {
    // One flag decides between setting and clearing, so both directions run through the same lines
    // and a field added here is also taken back when the application goes.
    const bool on = application != nullptr;
    // The find panels' and the go-to dialog's boxes, tab and place are saved with the rest.
    TPanelsServices panels = PanelsServices();
    panels.constellationAt = on ? ConstellationOfSituationAt : nullptr;
    panels.gotoLastTab = on ? &application->GetPreferences().mGotoSetting : nullptr;
    panels.gotoPlacement =
        on ? &application->GetPreferenceFiles().Placement(TXApplication::kGotoPlacementIndex) : nullptr;
    panels.zoomToFoundObjects = on ? &application->GetPreferences().mFindZoomFlag : nullptr;
    InstallPanelsServices(panels);
    TLayersServices layers = LayersServices();
    layers.imageConstellationAt = on ? ImageConstellationAt : nullptr;
    InstallLayersServices(layers);
    TSolarSystemServices solarSystem = SolarSystemServices();
    solarSystem.showBodyGraph = on ? ShowBodyGraph : nullptr;
    InstallSolarSystemServices(solarSystem);
    TFrameworkServices framework = FrameworkServices();
    framework.selectToolOfCommand = on ? SelectToolOfWindowCommand : nullptr;
    InstallFrameworkServices(framework);
    // This record starts blank, unlike the ones above: the two fields set here are the ones it
    // carries, and anything installed earlier is dropped.
    TPanelsFinderServices finder;
    finder.calculatorValues = on ? application->GetPreferences().mCalculatorValues : nullptr;
    finder.calculatorPlacement =
        on ? &application->GetPreferenceFiles().Placement(TXApplication::kCalculatorPlacementIndex) : nullptr;
    InstallPanelsFinderServices(finder);
    // Also built from blank, so without an application the placement is null and the elements
    // windows get no place to save to.
    TSolarSystemEditorsServices editors;
    editors.elementsPlacement =
        on ? &application->GetPreferenceFiles().Placement(TXApplication::kElementsPlacementIndex) : nullptr;
    InstallSolarSystemEditorsServices(editors);
    // The record is rebuilt from blank, which clears the application's fields when there is none.
    // The print style is the one value carried over, since the start set it and it has to survive
    // both calls.
    TAppServices app;
    app.printStyle = AppServices().printStyle;   // the start's
    if (on) {
        app.savePreferences = []() -> OSErr {
            // The running application is looked up at the call instead of being captured. If none
            // is running, saving reports noErr and the reset below does nothing.
            auto* running = dynamic_cast<TXApplication*>(gApplication);
            return running != nullptr ? running->SavePreferencesNow() : OSErr(noErr);
        };
        app.resetToFactory = [] {
            if (auto* running = dynamic_cast<TXApplication*>(gApplication)) running->ResetToFactoryDefaults(true);
        };
        // These are addresses inside the application's own preference files, so they must be
        // cleared before the application is destroyed.
        app.preferencePlacement = &application->GetPreferenceFiles().Placement(TXApplication::kDialogPlacementIndex);
        app.imageEditorPlacement =
            &application->GetPreferenceFiles().Placement(TXApplication::kImageEditorPlacementIndex);
    }
    InstallAppServices(app);
    // The options dialog's place, the pan-to-objects preference and the tools.
    TSceneServices scene = SceneServices();
    // The options dialog uses the same placement entry as the preference dialog above, so the two
    // share one remembered place.
    scene.optionsPlacement =
        on ? &application->GetPreferenceFiles().Placement(TXApplication::kDialogPlacementIndex) : nullptr;
    scene.panToObjects = on ? &application->GetPreferences().mPanToObjects : nullptr;
    scene.toolPalette = on ? &ToolsPalette() : nullptr;
    InstallSceneServices(scene);
    // The addresses take the edition's values and the preferences' count.
    TPluginsOnlineServices online = PluginsOnlineServices();
    online.programURLValues = on ? ProgramURLValues : nullptr;
    InstallPluginsOnlineServices(online);
}

}  // namespace

// Installs the start's share of the records. Those built from blank replace whatever was there,
// while the bridge, application, scene and render records are read first, so fields filled earlier
// by others stay. It has to run before the application's services are installed.
void InstallLibraryServices() {
    InstallEphemerisServices(TEphemerisServices{FindPlacesFile});
    // The three painters are passed by address, so they have to stay where they are for as long as
    // drawing can happen.
    InstallEphemerisDrawingServices(
        TEphemerisDrawingServices{&SurfaceGlobePainter(), &SurfaceFeaturesPainter(), &GroundViewPainter()});
    InstallPanelsServices(ProgramPanelsServices());
    InstallPlannerServices(ProgramPlannerServices());
    InstallLayersServices(ProgramLayersServices());
    InstallSolarSystemServices(ProgramSolarSystemServices());
    InstallPluginsOnlineServices(ProgramPluginsOnlineServices());
    InstallLocationServices(TLocationServices{ShipTickScope});
    InstallHorizonServices(THorizonServices{ShowSceneryAlert});
    TPluginsBridgeServices bridge = PluginsBridgeServices();   // the hook tables are the plug-in host's
    // The document is handed over as an untyped pointer, so the bridge needs no knowledge of the
    // document class.
    bridge.documentOf = [](const TSituation* situation) -> void* { return TCaelixDoc::FindForSituation(situation); };
    bridge.refreshTelescopePanels = RefreshAllTelescopePanels;
    InstallPluginsBridgeServices(bridge);
    InstallPluginsServices(TPluginsServices{FindHRMarkPoint});
    // The setting is read whenever the stars ask, not once at the start.
    InstallStarsServices(TStarsServices{[] { return ApplicationPreferences().mStSlSetting; }});
    TAppServices app = AppServices();   // the application fills the rest for its life
    // Set on a copy of the present record; the application's stage later carries this value over
    // by name.
    app.printStyle = TCaelixDoc::WhiteSkyPrintStyle();
    InstallAppServices(app);
    TFrameworkServices framework;
    framework.expandWindowTitle = ExpandWindowTitle;
    InstallFrameworkServices(framework);
    // Read, filled and put back, so the fields that FillSceneServices leaves alone are not lost.
    TSceneServices scene = SceneServices();
    FillSceneServices(scene);
    InstallSceneServices(scene);
    // The program's graphics fill the rest of the record for their life.
    TRenderServices render = RenderServices();
    // Only the texture loader is set here; the address is kept, so the loader has to outlive its
    // use by the renderer.
    render.textureLoader = &ProgramTextureLoader();
    InstallRenderServices(render);
}

// Call it once the preferences and placements exist, since it takes their addresses.
void InstallApplicationServices(TXApplication& application) { PointIntoApplication(&application); }
// Call it while the application is still alive, so that no record is left pointing into freed
// memory.
void RemoveApplicationServices() { PointIntoApplication(nullptr); }
