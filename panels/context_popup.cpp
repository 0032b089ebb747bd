/*
 * Builds and runs the menu for an object clicked in the sky or in a list row. ShowSceneContextMenu
 * copies the object and hands the copy to a helper; BuildMenu then fills the menu from the top
 * with the select entry, the object's own entries and the plug-ins' entries. The entries carry
 * just command numbers, so ChoiceMade works out the selection state again from the scene when a
 * command comes back. The helper borrows its pointers, which must outlive the tracking.
 */
#include "panels/context_popup.h"
#include "scene/scene_string_lists.h"
#include "foundation/geometry/vectors.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

enum : int16_t {
    kSelectText = 1,
    kSelectConstellationText = 3,
    kDeselectText = 11,
    kDeselectConstellationText = 28,
    kDisplayMenuText = 57,
    kDisplayFirstText = 58,   // 58 to 61: the display choices
};
constexpr int32_t kConstellationLayerKind = 6000;
constexpr double kDirectionPrecision = 0.05235987755982989;   // 3 degrees


// The first '*' of the text becomes the name.
void PutName(LStr255& text, const LString& name) {
    // Positions count from 1 and 0 means not found, so a text without a star is left as it is.
    const uint8_t star = text.FindBytes("*", 1, 1);
    if (star != 0) text.ReplaceRange(star, 1, name.TextPtr(), name.Length());
}

void AppendItem(HMENU menu, const LString& text, int32_t command, bool enabled = true, bool checked = false) {
    UINT flags = MF_STRING;
    if (!enabled) flags |= MF_GRAYED;
    // The command passes through uint32_t so that a negative number is not sign-extended where
    // UINT_PTR is wider.
    if (checked) flags |= MF_CHECKED;
    AppendMenuA(menu, flags, UINT_PTR(uint32_t(command)), ToStdString(text).c_str());
}

void AppendSeparator(HMENU menu) { AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); }

}  // namespace

// The menu works on a copy: a command may change the selection the clicked object came from.
void ShowSceneContextMenu(TScene* scene, QDPoint point, const TSelection& object, const TSelectionList* list) {
    const std::unique_ptr<TSelection> clicked = object.Clone();
    // Declared before the menu, the copy and this vector are destroyed after it, so the helper's
    // borrowed pointers hold throughout tracking. The vector's own pointers still belong to the
    // list. Without a list the helper gets null, not an empty vector.
    std::vector<TSelection*> nearby;
    if (list != nullptr)
        for (int32_t i = 0; i < list->GetCount(); ++i) nearby.push_back(list->GetItem(i));
    TContextPopupHelper menu(0, false, point, scene, false, clicked.get(), list != nullptr ? &nearby : nullptr);
    menu.TrackPopup(scene, point);
}

// ---- comparator -------------------------------------------------------------------------------

int32_t TContextualMenuItemComparator::Compare(const TContextualMenuItem& a, const TContextualMenuItem& b) const {
    // The order number decides first: 1500 comes before 2000 whatever the texts say. With equal
    // orders, "Go" comes before "go to", since the first two letters match without regard to case
    // and the shorter text wins.
    if (a.order != b.order) return a.order < b.order ? -1 : 1;
    const uint8_t n = std::min(a.text.Length(), b.text.Length());
    for (uint8_t i = 0; i < n; ++i) {
        const int ca = std::toupper(a.text.TextPtr()[i]), cb = std::toupper(b.text.TextPtr()[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.text.Length() == b.text.Length()) return 0;
    return a.text.Length() < b.text.Length() ? -1 : 1;
}

// ---- the menu ---------------------------------------------------------------------------------

TContextPopupHelper::TContextPopupHelper(int16_t menuID, bool trackingFlag, QDPoint click, TScene* scene,
                                         bool listRow, TSelection* clicked, const std::vector<TSelection*>* nearby)
    : TPopupHelper(menuID, trackingFlag), mNearby(nearby), mScene(scene), mClicked(clicked), mClick(click),
      mListRow(listRow) {}

TContextPopupHelper::~TContextPopupHelper() = default;

// Null without a scene, so the selection state is asked for only after a test.
TSituation* TContextPopupHelper::Situation() const { return mScene != nullptr ? mScene->GetSituation() : nullptr; }

void TContextPopupHelper::BuildMenu(HMENU menu) {
    if (!mListRow) {
        AddSelectEntries(menu);
        // The separator depends on what was really added: an object that is not selectable and has
        // no constellation entry leaves the menu empty here, and a line at its top would divide
        // nothing.
        if (GetMenuItemCount(menu) > 0) AppendSeparator(menu);
    }
    AddObjectEntries(menu);
    if (const auto add = PanelsServices().addPluginMenuItems) add(mClicked, mScene, menu, mListRow);
}

void TContextPopupHelper::AddSelectEntries(HMENU menu) {
    if (mClicked == nullptr) return;
    TSituation* situation = Situation();
    // A selectable object gets its own entry and the method ends there; the constellation is
    // offered only for a click on something that cannot be selected.
    if (mClicked->IsSelectable()) {
        const bool selected = situation != nullptr && situation->IsSelected(mClicked);
        LStr255 text(kContextMenuListID, selected ? kDeselectText : kSelectText);
        LStr255 name;
        mClicked->GetDisplayName(name, situation, false);
        PutName(text, name);
        // Selecting and deselecting share one command; the text alone tells the user which of the
        // two applies.
        AppendItem(menu, text, kContextSelectObject);
        return;
    }
    const ConstellationFinder finder = PanelsServices().constellationAt;
    // A click on a constellation itself gets no second entry for one, and without a finder service
    // there is nothing to ask.
    if (mClicked->GetLayerKind() == kConstellationLayerKind || finder == nullptr) return;
    TCartesian direction;
    mClicked->GetDirection(situation, direction, kDirectionPrecision);
    const std::unique_ptr<TSelection> constellation = finder(situation, direction);
    if (!constellation) return;
    const bool selected = situation != nullptr && situation->IsSelected(constellation.get());
    LStr255 text(kContextMenuListID, selected ? kDeselectConstellationText : kSelectConstellationText);
    LStr255 name;
    constellation->GetDisplayName(name, situation, false);
    PutName(text, name);
    AppendItem(menu, text, kContextSelectConstellation);
}

void TContextPopupHelper::AddObjectEntries(HMENU menu) {
    std::vector<TContextualMenuItem> items;
    if (mClicked != nullptr) mClicked->AddContextMenuItems(mScene, Situation(), mClick, items, mListRow);
    // The stable sort leaves entries that compare equal in the order the object added them.
    std::stable_sort(items.begin(), items.end(), TContextualMenuItemComparator());
    // Starts true so that no separator precedes the first entry. Orders 1000, 1200 and 2100 fall
    // into groups 1, 1 and 2, which puts a single separator before the third.
    bool separatorJustAdded = true;
    int32_t previousGroup = 0;
    for (const TContextualMenuItem& item : items) {
        const int32_t group = item.order / 1000;
        if (group != previousGroup && !separatorJustAdded) AppendSeparator(menu);
        previousGroup = group;
        if (item.command == kContextDisplayMenu)
            AddDisplaySubmenu(menu);   // under the display menu's own text
        else
            AppendItem(menu, item.text, item.command, item.enabled, item.mark != 0);
        separatorJustAdded = false;
    }
}

void TContextPopupHelper::AddDisplaySubmenu(HMENU menu) {
    HMENU submenu = NewSubmenu();
    if (submenu == nullptr) return;
    const auto source = PanelsServices().contextDisplay;
    // Without a settings source the submenu is still built, from default settings.
    const TContextDisplaySettings settings = source != nullptr ? source() : TContextDisplaySettings{};
    // The three modes in the order of their commands: 1042 mode 1, 1043 mode 3, 1044 mode 2.
    const int16_t modes[] = {1, 3, 2};
    // Text, command and mode run in step: mode 3 matches at i = 1, which checks text 59 on command
    // 1043.
    for (int i = 0; i < 3; ++i)
        AppendItem(submenu, LStr255(kContextMenuListID, int16_t(kDisplayFirstText + i)), kContextDisplayFirst + i, true,
                   settings.mode == modes[i]);
    AppendSeparator(submenu);
    // Text 61 is greyed in mode 1, yet keeps its check mark if the flag is set.
    AppendItem(submenu, LStr255(kContextMenuListID, int16_t(kDisplayFirstText + 3)), kContextDisplayLast,
               settings.mode != 1, settings.flag);
    // Once attached, the submenu belongs to the parent menu and is destroyed with it.
    AppendMenuA(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                ToStdString(LStr255(kContextMenuListID, kDisplayMenuText)).c_str());
}

bool TContextPopupHelper::ChoiceMade(int32_t command) {
    TSituation* situation = Situation();
    // Taken before the plug-ins see the command, so they are told the state from before the
    // command had any effect. A plug-in that accepts the command keeps it from the clicked object.
    const bool selected = mClicked != nullptr && situation != nullptr && situation->IsSelected(mClicked);
    const auto offer = PanelsServices().offerPluginMenuChoice;
    if (offer && offer(mClicked, mScene, selected, command))
        return true;
    if (mClicked != nullptr) mClicked->DoSelectionCommand(command, mScene, situation);
    return true;
}
