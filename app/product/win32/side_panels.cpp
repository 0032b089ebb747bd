// The side panels each edition adds to its sky windows.
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/find_data_file.h"
#include "panels/movies/movie_cache.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include <windows.h>
#include <string>

namespace {

constexpr int16_t kTabHelpList = 3011;
constexpr int16_t kMoviesFolderItem = 15;
constexpr uint16_t kLargestPanel = 500;
constexpr uint16_t kOwnWidth = 9999;
constexpr int16_t kTelescopePanel = 905;
constexpr int16_t kTelescopeTitleItem = 5;
constexpr uint16_t kTelescopeWidth = 232;

struct PanelEntry {
    int16_t layout;
    int16_t zentorLayout;
    int16_t titleItem;
    uint16_t smallest;
    int16_t helpItem;
    int widthPreference;   // index into the preferences' panel widths
    bool movies;
};

constexpr PanelEntry kPanels[] = {
    {903, 903, 3, 120, 2, 1, false},   // find
    {910, 910, 1, 200, 1, 2, false},   // options
    {908, 908, 8, 100, 4, 4, true},    // movies
    {914, 913, 6, 200, 3, 5, false},   // planner
    {918, 918, 7, 140, 5, 3, false},   // information
    {916, 915, 9, 140, 7, 6, false},   // sixth panel
};

struct NamedPanel {
    int16_t layout;
    const char* title;
};
constexpr NamedPanel kNembraPanels[] = {
    {1014, "Views"}, {1012, "Labels"}, {1013, "Guides"}, {1015, "Settings"}, {1020, "Highlight"}};

// Whether the movies folder holds a movie the movies list shows: the panel comes only with
// something in its list, looked for where the list looks.
bool HasMovieFile() {
    std::string folder;
    return ResolveNamedFolder(kDataFolderKind, kFolderNamesListID, kMoviesFolderItem, false, folder) &&
           FolderHoldsMovie(folder);
}

}  // namespace

void TProduct::AddSidePanels(TSceneAssociationHost* scene, TSceneTabs* strip, LCommander* superCommander) const {
    if (strip == nullptr) return;
    const char letter = GetEditionLetter();
    if (letter == 't') {
        // Its panels hold the scene's option sets: their options views take the published scene.
        const StPublishedOptionsScene published(dynamic_cast<TScene*>(scene));
        for (const NamedPanel& panel : kNembraPanels)
            strip->AddPanel(scene, superCommander, panel.layout, nullptr, LStr255(panel.title), kNoHelp, kOwnWidth,
                            false, kOwnWidth, kOwnWidth, kNoHelp, kNoHelp);
        return;
    }
    if (letter == 'j' || letter == 'd') return;   // these editions have no side panels
    const TPreferences& preferences = ApplicationPreferences();
    for (const PanelEntry& panel : kPanels) {
        if (panel.movies && !HasMovieFile()) continue;
        const int16_t layout = letter == 'p' ? panel.zentorLayout : panel.layout;
        strip->AddPanel(scene, superCommander, layout, nullptr, LStr255(kTabTitlesListID, panel.titleItem), kNoHelp,
                        uint16_t(preferences.mPanelLayout[panel.widthPreference]), true, panel.smallest, kLargestPanel,
                        kTabHelpList, panel.helpItem);
    }
    // The Zentor edition drives a telescope from a panel of fixed width.
    if (letter == 'p')
        strip->AddPanel(scene, superCommander, kTelescopePanel, nullptr, LStr255(kTabTitlesListID, kTelescopeTitleItem),
                        kNoHelp, kTelescopeWidth, false, kTelescopeWidth, kTelescopeWidth, kTabHelpList, kNoHelp);
}
