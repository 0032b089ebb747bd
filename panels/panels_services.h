#pragma once
// What the panels ask of the floors above them, in one record that the program's start fills.
// An empty field leaves out what it serves: the menu entry, the row or the switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>

class LBroadcaster;
class LPane;
class TCartesian;
class TDynamicPlanet;
class TOptionBrowserRow;
class TScene;
class TSelection;
class TSituation;
struct QDRect;
struct TFieldIndicator;
struct TWindowPlacement;

// The preferences' display mode (1, 2 or 3) and display flag, shown in the object menu's
// display submenu.
struct TContextDisplaySettings {
    int16_t mode = 1;
    bool flag = false;
};

using ConstellationFinder = std::unique_ptr<TSelection> (*)(TSituation* situation, const TCartesian& direction);
using FieldIndicatorSource = std::vector<TFieldIndicator> (*)();
using TGroupGoHandler = void (*)(TOptionBrowserRow& group, const QDRect& content);
using TSceneMediaPlayer = bool (*)(TScene* scene, const std::string& path);

struct TPanelsServices {
    // The object menu: the constellation containing a direction, as a new selection (null:
    // none or no layer); the plug-ins' entries and a choice they may take (true when one did);
    // the display submenu's settings.
    ConstellationFinder constellationAt = nullptr;
    std::function<void(TSelection* clicked, TScene* scene, HMENU menu, bool listRow)> addPluginMenuItems;
    std::function<bool(TSelection* clicked, TScene* scene, bool selected, int32_t command)> offerPluginMenuChoice;
    TContextDisplaySettings (*contextDisplay)() = nullptr;
    // Whether a telescope plug-in is loaded, for the status line.
    bool (*telescopeLoaded)() = nullptr;
    // The time popup's two edition switches.
    bool (*hasJulianDateDialog)() = nullptr;
    bool (*hasSharedClock)() = nullptr;
    // A new selection of the solar-system body with the code (the Sun is 1, the Moon 5), and
    // the body of a planet selection in a situation (null for any other selection).
    std::function<std::unique_ptr<TSelection>(int32_t code)> makePlanetSelection;
    std::function<TDynamicPlanet*(const TSelection& selection, TSituation* situation)> planetOf;
    // Where the go-to dialog keeps its last tab and its placement (null: in its own module).
    int32_t* gotoLastTab = nullptr;
    TWindowPlacement* gotoPlacement = nullptr;
    // The zoom slider's widest field (radians; without it pi) and who announces its change.
    double (*widestField)() = nullptr;
    LBroadcaster* fieldPreferences = nullptr;
    // The finder indicators the field menu lists, in their list's order.
    FieldIndicatorSource fieldIndicators = nullptr;
    // The go popup of an option group's row.
    TGroupGoHandler groupGo = nullptr;
    // The preference that found objects are zoomed to (null: the browsers' own).
    uint8_t* zoomToFoundObjects = nullptr;
    // Plays a movie in the scene's media window.
    TSceneMediaPlayer playSceneMedia = nullptr;
    // Zooms the time span of a scene's graph pane.
    void (*zoomGraph)(LPane* graph, bool inwards) = nullptr;
};

void InstallPanelsServices(const TPanelsServices& services);
const TPanelsServices& PanelsServices();
