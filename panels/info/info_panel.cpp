/*
 * Shows the facts of one object or of the current view and follows the changes of the scene.
 * SetScene registers the panel, attaches it to the situation, the projector and the buttons, and
 * ends in Rebuild, which gathers atoms for the browser. Later messages either need new rows,
 * through Rebuild or ShowSelection, or only fresh values, through RefreshValues. The object is
 * held as a clone in mSelection, so it stays on show when the selection is dropped.
 */
#include "panels/info/info_panel.h"

#include "foundation/foundation_messages.h"
#include "foundation/io/memory_streams.h"
#include "framework/controls/control.h"
#include "framework/views/radio_group_view.h"
#include "framework/windows/window.h"
#include "location/location.h"
#include "location/location_messages.h"
#include "panels/browsers/selection_browser.h"
#include "panels/info/info_browser.h"
#include "panels/info/info_rows.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

// The first two are items of kInfoGroupTitlesListID, the third is an item of kTabTitlesListID.
constexpr int16_t kObjectTitleItem = 13;
constexpr int16_t kNoObjectTitleItem = 14;
constexpr int16_t kInfoTabItem = 7;

}  // namespace

TInfoPanel::~TInfoPanel() {
    if (mBrowser != nullptr) mBrowser->RemoveAllItems();   // description rows point into the copy
    TScene* scene = GetScene();
    // The scene's pointer is cleared only while it names this panel, so another panel registered
    // since then keeps its place.
    if (scene != nullptr && scene->GetInfoPanel() == this) scene->SetInfoPanel(nullptr);
    TSceneAssociationMixin::SetScene(nullptr);
}

// The refresh controls are looked up through the whole window, as they need not lie inside the
// panel; without a window the panel's own panes are searched.
LPane* TInfoPanel::FindInWindow(PaneIDT id) {
    LWindow* window = GetOwnerWindow();
    return window != nullptr ? window->FindPaneWithId(id) : FindPaneWithId(id);
}

void TInfoPanel::SetScene(TSceneAssociationHost* host) {
    TScene* old = GetScene();
    // Has to come before the base class changes the association, while GetScene still gives the
    // old scene.
    if (old != nullptr && old->GetInfoPanel() == this) old->SetInfoPanel(nullptr);
    TPanel::SetScene(host);
    TScene* scene = GetScene();
    if (scene == nullptr) return;
    scene->SetInfoPanel(this);
    scene->GetProjector().AttachListener(this);
    if (TSituation* situation = scene->GetSituation()) {
        situation->AttachListener(this);
        if (TSelection* single = situation->GetSingleSelection()) mSelection = single->Clone();
    }
    UpdateSelectionTitle();
    for (PaneIDT id : {kInfoViewPaneID, kInfoObjectPaneID, kInfoLivePaneID})
        if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(id))) control->AttachListener(this);
    if (auto* automatic = dynamic_cast<LControl*>(FindInWindow(kAutoRefreshPaneID))) {
        automatic->SetNumericValue(GetAutomaticRefresh() ? 1 : 0);
        automatic->AttachListener(this);
    }
    if (auto* now = dynamic_cast<LControl*>(FindInWindow(kRefreshNowPaneID))) {
        if (GetAutomaticRefresh()) now->DisablePane();
        now->AttachListener(this);
    }
    // 'Live' waits for the links plug-in.
    if (LPane* live = FindPaneWithId(kInfoLivePaneID)) live->DisablePane();
    mBrowser = dynamic_cast<TInfoBrowser*>(FindPaneWithId(kInfoListPaneID));
    if (mBrowser != nullptr) {
        mBrowser->SetPanel(this);
        // Must precede Rebuild: the browser hands this scene to the diagram rows and takes the
        // situation for descriptions from it.
        mBrowser->SetScene(host);
        mBrowser->SetUpdatesDeferred(true);
        mBrowser->SetOutlineWidens(false);
        mBrowser->RedrawWithHeader();
        if (mBrowser->GetColumns().GetCount() == 0) mBrowser->MakeColumns();
        mBrowser->SetUpdatesDeferred(false);
    }
    Rebuild();
}

void TInfoPanel::Rebuild() {
    auto* view = dynamic_cast<LControl*>(FindPaneWithId(kInfoViewPaneID));
    TScene* scene = GetScene();
    if (mBrowser == nullptr || view == nullptr || scene == nullptr) return;
    TInfoAtomList atoms;
    // A set view button chooses the atoms of the scene and its location, otherwise those of the
    // copied object are used. The flag given to SetAtoms has to match, since it picks the table of
    // groups, and atoms whose group is not in that table get no row.
    if (view->GetNumericValue() == 1) {
        std::vector<std::unique_ptr<TSceneAtom>> rows;
        scene->BuildInfoAtoms(rows);
        for (auto& row : rows) atoms.push_back(std::move(row));
        TSituation* situation = scene->GetSituation();
        if (TLocation* place = situation != nullptr ? situation->GetLocation() : nullptr)
            place->BuildInfoAtoms(situation, atoms);
        mBrowser->SetAtoms(std::move(atoms), false);
        return;
    }
    if (!mSelection) return;
    mSelection->BuildInfoAtoms(scene->GetSituation(), atoms);
    mBrowser->SetAtoms(std::move(atoms), true);
}

// True only when the panel had no object and has just taken one. An object already held is kept,
// and the caller then has nothing to redo.
bool TInfoPanel::TakeSingleSelection() {
    TScene* scene = GetScene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    const TSelection* single = situation != nullptr ? situation->GetSingleSelection() : nullptr;
    if (mSelection || single == nullptr) return false;
    mSelection = single->Clone();
    return true;
}

void TInfoPanel::UpdateSelectionTitle() {
    LPane* button = FindPaneWithId(kInfoObjectPaneID);
    if (button == nullptr) return;
    LStr255 title(kInfoGroupTitlesListID, mSelection ? kObjectTitleItem : kNoObjectTitleItem);
    if (mSelection) {
        LStr255 name;
        TScene* scene = GetScene();
        mSelection->GetName(name, scene != nullptr ? scene->GetSituation() : nullptr);
        // Positions count from 1 and 0 means no match, so a title without the mark stays whole. In
        // "About @1" the mark stands at 7, and the name Mars makes it "About Mars".
        const uint8_t at = title.FindBytes("@1", 2, 1);
        if (at != 0) title.ReplaceRange(at, 2, name.TextPtr(), name.Length());
    }
    button->SetCaption(title);
}

void TInfoPanel::ShowSelection(const TSelection* object, bool reveal) {
    // The same object keeps its present copy, and a null object changes nothing here; the steps
    // below still run in both cases.
    if (object != nullptr && (!mSelection || !object->IsSameObject(*mSelection))) {
        // The description rows point into the old copy's text: they go before it does.
        if (mBrowser != nullptr) mBrowser->RemoveAllItems();
        mSelection = object->Clone();
        UpdateSelectionTitle();
    }
    // With the object button current, or no radio group, the rows are built directly. Otherwise
    // this path relies on the button's message, which ReceiveMessage answers with Rebuild.
    auto* radios = dynamic_cast<LRadioGroupView*>(FindPaneWithId(kInfoRadiosPaneID));
    if (radios == nullptr || radios->GetCurrentRadioId() == kInfoObjectPaneID)
        Rebuild();
    else
        radios->SetCurrentRadio(kInfoObjectPaneID);
    if (reveal) Reveal();
}

void TInfoPanel::Reveal() {
    TScene* scene = GetScene();
    LWindow* window = scene != nullptr ? scene->GetOwnerWindow() : nullptr;
    auto* strip = dynamic_cast<TSceneTabs*>(window != nullptr ? window->FindPaneWithId(kSceneTabsPaneID) : nullptr);
    if (strip == nullptr) return;
    // The tab is found by its title, so the strip has to carry the text of this same list item.
    TVerticalTabButton* tab = strip->FindTabByTitle(LStr255(kTabTitlesListID, kInfoTabItem));
    if (tab == nullptr) return;
    strip->SelectTab(tab, true, false);
    if (strip->IsClosed()) strip->Open(false);
}

// Keeps the rows and atoms and redraws only the values, which is enough while the set of atoms
// stays the same.
void TInfoPanel::RefreshValues() {
    if (mBrowser != nullptr) mBrowser->DrawRowOfItem(kInfoValueColumn, false);
}

void TInfoPanel::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_SituationLocationReplaced || number == kInfoObjectPaneID || number == kInfoViewPaneID) {
        Rebuild();
    } else if ((number >= msg_LocationPlaceChanged && number <= msg_LocationOrientationSet) || number == msg_TimeChanged ||
               number == msg_ScaleChanged || number == msg_GazeChanged) {
        // The location messages are matched as one range of numbers, so a number added between its
        // ends is answered here too. With automatic refresh off, these changes wait for the next
        // refresh.
        if (GetAutomaticRefresh()) RefreshValues();
    } else if (number == msg_SituationReplaced) {
        // A document or an undo step read into the situation brings its objects without a
        // selection message: the object drawn as selected is the one to show.
        if (TakeSingleSelection()) {
            UpdateSelectionTitle();
            Rebuild();
        }
    } else if (number == msg_SelectionChanged) {
        // Only a selection of exactly one object changes the panel; with none or several, the last
        // object stays on show.
        TScene* scene = GetScene();
        TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
        if (situation != nullptr && situation->GetSelectionCount() == 1)
            ShowSelection(situation->GetSingleSelection(), false);
    } else if (number == kAutoRefreshPaneID) {
        const bool on = message->GetFirstValue() == 1;
        SetAutomaticRefresh(on);
        LPane* now = FindInWindow(kRefreshNowPaneID);
        if (on) {
            if (now != nullptr) now->DisablePane();
            // Catches up with changes passed over while automatic refresh was off.
            RefreshValues();
        } else if (now != nullptr) {
            now->EnablePane();
        }
    } else if (number == kRefreshNowPaneID) {
        RefreshValues();
    }
}
