#pragma once
// What the scene asks of the floors above it, in one record. The program's start fills most
// of it; some fields live as long as what they point into: the plug-in host's hooks, the
// graphics' statistics window, the finder indicators' shapes (from the first finder handler),
// the pointer monitor, the online services, the heads-up display's look and the
// application's handler list, Go menu, placements, tools and preferences.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "scene/options/font_pane_hooks.h"
#include "scene/pane/scene_online_commands.h"
#include "scene/selection/selection_windows.h"
#include "toolbox/result_codes.h"

class LString;
class TCartesian;
class TDynamicPlanet;
class TFinderShapeHooks;
class TFrameStatistics;
class TGoMenu;
class TGoMenuDocument;
class TLHList;
class THorizonEditHooks;
class TScene;
class TOptions;
class TSceneDocumentLink;
class TSceneMediaBase;
class TScenePlanner;
class TScenePluginHooks;
class TSceneToolPalette;
class TSelection;
class TSelectionList;
class TSituation;
class TStartupReporter;
struct FPoint;
struct THoverBoxStyle;
struct QDPoint;
struct ToolboxEventRecord;
struct TWindowPlacement;

struct TSceneServices {
    // Runs the options dialog of a layout for the situation; false when it was cancelled.
    bool (*optionsDialog)(int16_t layoutID, TSituation* situation) = nullptr;
    // Whether the situation draws on a white sky (the options dialog's colours follow it).
    bool (*whiteSky)(const TSituation& situation) = nullptr;
    // Where the options dialog opens and is kept.
    TWindowPlacement* optionsPlacement = nullptr;
    // The document a Go-menu entry is read into.
    std::unique_ptr<TGoMenuDocument> (*goMenuDocument)(TSituation& situation) = nullptr;
    // The tool palette; without it the scene keeps its own.
    TSceneToolPalette* toolPalette = nullptr;
    // The horizon editor's look at the clicks and keys first.
    THorizonEditHooks* horizonEdit = nullptr;
    // What the plug-ins hear of a frame; none while no plug-ins are loaded.
    TScenePluginHooks* pluginHooks = nullptr;
    // The developer statistics window.
    TFrameStatistics* frameStatistics = nullptr;
    // The picture or movie of a scene; without it a scene has none.
    std::unique_ptr<TSceneMediaBase> (*sceneMedia)(TScene& scene) = nullptr;
    // The finder indicators' shapes.
    TFinderShapeHooks* finderShapes = nullptr;
    // The planner of a scene's window.
    TScenePlanner* (*plannerOf)(const TScene& scene) = nullptr;
    // Drawn over the layers for the observer's location on every frame.
    void (*locationOverlay)(TScene& scene) = nullptr;
    // Exports the sky's stars from the scene.
    void (*exportSkyData)(TScene& scene) = nullptr;
    // The document behind a scene's situation.
    TSceneDocumentLink* documentLink = nullptr;
    // The application's scroll-bar preference; without it the scrollers keep their own.
    bool* scrollBarPreference = nullptr;
    // The edition's single-key shortcuts, offered every key first; true when one was used.
    bool (*sceneKey)(TScene& scene, const ToolboxEventRecord& event) = nullptr;
    // The application's pan-to-objects preference (the go-to dialog's and the find panel's
    // boxes change it); without it the go-to commands jump.
    bool* panToObjects = nullptr;
    // The image window an object's menu opens.
    TImageWindowHooks imageWindow;
    // Opens the add-indicator dialog aimed at a direction (see selection_windows.h).
    void (*addIndicator)(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh) = nullptr;
    // The name of the constellation holding a J2000 direction.
    bool (*constellationNamer)(const TCartesian& direction, LString& name) = nullptr;
    // The label views' font popups, which belong to the panels.
    TFontPaneHooks fontPanes;
    // Told of every situation in which an object is forgotten, after it left the selection:
    // a scene that follows the object stops.
    void (*objectForgetter)(TSituation& situation, const TSelection& object) = nullptr;
    // The altitude (radians) of the lower edge of a body's ground panorama, which the view's
    // lowest altitude takes in; without it 0, as for a body with none.
    double (*panoramaLowestAltitude)(TDynamicPlanet& body) = nullptr;
    // The altitude (radians) of the drawn ground's upper edge in a direction of the local
    // horizon frame (unit vector) for an observer standing on the body; NaN where nothing
    // stands above the plain horizon. Without it only the plain horizon hides anything.
    double (*groundSkylineAltitude)(TDynamicPlanet& body, TScene& scene, const TCartesian& local) = nullptr;
    // Reads a horizon option set's ground mode; without it no ground is solid.
    uint8_t (*groundMode)(const TOptions& horizonOptions) = nullptr;
    // Opens the go-to dialog, which the panels build; without it the command does nothing.
    void (*gotoDialog)() = nullptr;
    // What the start's steps report to; without it a default one writes to stderr and exits.
    TStartupReporter* startupReporter = nullptr;
    // The sky view's picture and telescope imaging commands, while the online services run.
    TOnlineViewCommands onlineViewCommands;
    // Told whenever the current scene changes.
    void (*currentSceneChanged)() = nullptr;
    // Opens the contextual menu of an object clicked in a scene; without it right clicks
    // open nothing.
    void (*contextMenu)(TScene* scene, QDPoint point, const TSelection& object, const TSelectionList* nearby) = nullptr;
    // Whether the edition shows the separation's position angle; without it none is shown.
    bool (*positionAngleOffered)() = nullptr;
    // The pane point of the mouse pointer over a sky view as the pointer monitor last saw
    // it, while the monitor lives; false when none is known.
    bool (*pointerPoint)(FPoint& point) = nullptr;
    // Opens a movie the scene finished, when the preferences ask for it; without it the
    // system's player.
    void (*finishedMovieOpener)(TScene& scene, const std::string& path) = nullptr;
    // Shows a failed write of the user's places file; without it the platform's alert.
    void (*placeWriteFailure)(OSErr error) = nullptr;
    // The program's handler list, while the application owns one. A change lets the
    // background situation go, as it was made from the list before.
    TLHList* handlerList = nullptr;
    // The program's Go menu, once the application built it.
    TGoMenu* goMenu = nullptr;
    // How many recently left places are kept (the application's preference); without it 10.
    std::optional<int32_t> recentLocationsLimit;
    // What the heads-up box is drawn with, while the heads-up display runs; without it the
    // defaults.
    const THoverBoxStyle* hoverBoxStyle = nullptr;
    // The ticks the pointer rests on one object before its box comes up, as the heads-up
    // display sets it (the horizon editor makes it 0 while it edits); without it 8.
    std::optional<int32_t> hoverBoxDelay;
};

void InstallSceneServices(const TSceneServices& services);
const TSceneServices& SceneServices();
