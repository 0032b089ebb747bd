/*
 * Turns menu commands into toggles of the side strip's panels and reports their menu status. A
 * table ties each command to its tab's title, and both entry points go from the command to its
 * row, then to the strip and the tab. A command outside the table returns false; a known one
 * returns true even when the strip or tab is missing. Nothing is remembered here: whether a panel
 * shows is read from the strip at each call.
 */
#include "app/windows/side_panel_commands.h"

#include <algorithm>

#include "app/app_commands.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_string_lists.h"
#include "framework/views/multi_panel_view.h"
#include "framework/windows/window.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"

namespace {

constexpr uint16_t kShownMark = 0x12;
constexpr PaneIDT kFindFieldID = 0x45646974;   // 'Edit'

struct PanelCommand {
    CommandT command;
    int16_t titleItem;    // the panel's tab title in the tab titles list
    int16_t shownText;    // the item's text while the panel shows (0: the menu's own)
    int16_t hiddenText;
};
constexpr PanelCommand kPanelCommands[] = {
    {cmd_ShowViewOptions, 1, 7, 8},
    {cmd_Find, 3, 0, 0},
    {cmd_ShowInfo, 7, 17, 18},
};

const PanelCommand* PanelCommandOf(CommandT command) {
    const auto* found = std::find_if(std::begin(kPanelCommands), std::end(kPanelCommands),
                                     [command](const PanelCommand& c) { return c.command == command; });
    return found != std::end(kPanelCommands) ? found : nullptr;
}

// Null when the window has no such pane and also when the pane is of another class.
TSceneTabs* StripOf(LWindow& window) { return dynamic_cast<TSceneTabs*>(window.FindPaneWithId(kSceneTabsPaneID)); }

TVerticalTabButton* TabOf(const TSceneTabs& strip, const PanelCommand& command) {
    return strip.FindTabByTitle(LStr255(kTabTitlesListID, command.titleItem));
}

bool IsShowing(TSceneTabs& strip, const TVerticalTabButton* tab) {
    // Without the null test, a missing tab would equal the current tab of a strip that has none.
    return tab != nullptr && strip.GetCurrentTab() == tab && !strip.IsClosed();
}

// Typing goes into the find field of the panel showing, its old text selected.
void FocusFindField(TSceneTabs& strip) {
    LMultiPanelView* panels = strip.FindMultiPanelView();
    LPane* panel = panels != nullptr ? panels->PanelAt(panels->GetCurrentIndex()) : nullptr;
    auto* view = dynamic_cast<LView*>(panel);
    auto* field = dynamic_cast<LEditText*>(view != nullptr ? view->FindPaneWithId(kFindFieldID) : nullptr);
    // A missing panel, a panel that is no view and a missing field all end here, with the typing
    // target unchanged.
    if (field == nullptr) return;
    field->SelectAllText();
    LCommander::ChangeTarget(field);
}

}  // namespace

bool HandleSidePanelCommand(LWindow& window, CommandT command) {
    const PanelCommand* panel = PanelCommandOf(command);
    if (panel == nullptr) return false;
    TSceneTabs* strip = StripOf(window);
    TVerticalTabButton* tab = strip != nullptr ? TabOf(*strip, *panel) : nullptr;
    if (tab == nullptr) return true;
    if (command == cmd_Find) strip->SaveState();
    // Read before SelectTab changes the current tab; afterwards a repeated choice of the same
    // panel could not be told from a first one.
    const bool wasCurrent = strip->GetCurrentTab() == tab;
    // Choosing the tab as a click does; that opens a closed strip on it.
    strip->SelectTab(tab, true, false);
    const bool animate = TVerticalTabsView::SlidePreferred();
    // A strip still closed is opened, and one that was already on this tab is closed. If it is
    // open and was on another tab, selecting was enough.
    if (strip->IsClosed())
        strip->Open(animate);
    else if (wasCurrent)
        strip->Close(animate);
    // When the command has just closed the strip, there is no visible field to type into.
    if (command == cmd_Find && !strip->IsClosed()) FocusFindField(*strip);
    return true;
}

bool GetSidePanelCommandStatus(LWindow& window, const TLocation* place, CommandT command, bool& enabled,
                               bool& usesMark, uint16_t& mark, unsigned char* itemText) {
    const PanelCommand* panel = PanelCommandOf(command);
    if (panel == nullptr) return false;
    TSceneTabs* strip = StripOf(window);
    TVerticalTabButton* tab = strip != nullptr ? TabOf(*strip, *panel) : nullptr;
    const bool showing = strip != nullptr && IsShowing(*strip, tab);
    usesMark = false;
    mark = showing ? kShownMark : 0;
    // Offered only where the panel is there to show; no finding from on board a spaceship.
    enabled = tab != nullptr;
    if (command == cmd_Find && place != nullptr && place->GetKind() == kLocationKindSpaceship) enabled = false;
    // Find has 0 here, so the caller's text stays. Show Info gives text 17 while showing and 18
    // otherwise, also when its tab is missing.
    if (panel->shownText != 0 && itemText != nullptr) {
        const LStr255 text(kToggleMenuTextsListID, showing ? panel->shownText : panel->hiddenText);
        // The length byte is copied with the characters, so the buffer may need 256 bytes.
        std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
    }
    return true;
}
