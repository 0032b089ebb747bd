/*
 * Builds the pop-up menu of search categories and carries out the choice made in it. The entries
 * come from the layer handlers, are sorted once into a static list, and serve both the menu and
 * the lookup of a category's entry. A category is its own menu command, so a choice goes straight
 * into the panel's query and a full search follows.
 */
#include "panels/find/find_menu.h"

#include <algorithm>

#include "foundation/text/sort_text.h"
#include "panels/find/find_edit_text.h"
#include "panels/find/find_panel.h"
#include "panels/panel_string_lists.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"

namespace {

enum : int16_t { kAllItem = 12, kSolarSystemHeader = 18, kSkyHeader = 19, kCataloguesHeader = 20, kCustomHeader = 21 };

// Sections sort by number here, catalogues (0) before the solar system (2000), which is not the
// menu's order: BuildMenu fixes that itself and relies on this sort for the names within a
// section. Folding works on copies, so the entries keep their spelling.
bool ComesBefore(const TFindMenuEntry& a, const TFindMenuEntry& b) {
    const int32_t ga = FindMenuGroupOf(a), gb = FindMenuGroupOf(b);
    if (ga != gb) return ga < gb;
    LStr255 na(a.name), nb(b.name);
    FoldForSorting(na);
    FoldForSorting(nb);
    return CompareByteRuns(na.TextPtr(), nb.TextPtr(), na.Length(), nb.Length()) < 0;
}

void AddItem(HMENU menu, const LString& text, int32_t command, UINT flags) {
    char buffer[260];
    text.ToCString(buffer);
    AppendMenuA(menu, MF_STRING | flags, UINT_PTR(command), buffer);
}

}  // namespace

// With kFindGroupByCategory the category decides: 1002 goes under the sky, 1005 and 1009 under the
// solar system, and 1008, lying between the ranges, under the catalogues.
int32_t FindMenuGroupOf(const TFindMenuEntry& entry) {
    if (entry.group != kFindGroupByCategory) return entry.group;
    const int32_t c = entry.category;
    if (c >= 1001 && c <= 1003) return kFindGroupSky;
    if ((c >= 1004 && c <= 1007) || c == kSolarSystemCategory) return kFindGroupSolarSystem;
    return kFindGroupCatalogues;
}

const std::vector<TFindMenuEntry>& GetFindMenuItems() {
    static std::vector<TFindMenuEntry> items;
    static bool built = false;
    if (!built) {
        TLHList* handlers = GetHandlerList();
        if (handlers == nullptr) return items;   // tried again once there are handlers
        built = true;
        for (int32_t i = 0; i < handlers->CountHandlers(); ++i) handlers->GetHandler(i)->AddMenuEntries(items);
        // Stable, so entries with the same group and folded name keep the order in which the
        // handlers gave them.
        std::stable_sort(items.begin(), items.end(), ComesBefore);
    }
    return items;
}

// The pointer leads into the static list, which does not change once built, so callers may keep
// it.
const TFindMenuEntry* FindMenuEntryFor(int32_t category) {
    for (const TFindMenuEntry& entry : GetFindMenuItems())
        if (entry.category == category) return &entry;
    return nullptr;
}

void TFindPopupHelper::BuildMenu(HMENU menu) {
    if (mPanel == nullptr) return;
    const int32_t current = mPanel->GetQuery().GetCategory();
    const std::vector<TFindMenuEntry>& items = GetFindMenuItems();
    AddItem(menu, LStr255(kFindCategoriesListID, kAllItem), kAllCategories, current == kAllCategories ? MF_CHECKED : 0);
    // A section marked always shows its header even with no entries; the custom one appears when
    // at least one entry belongs to it.
    auto section = [&](int32_t group, int16_t header, bool always) {
        const bool any = std::any_of(items.begin(), items.end(), [&](auto& e) { return FindMenuGroupOf(e) == group; });
        if (!any && !always) return;
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AddItem(menu, LStr255(kFindCategoriesListID, header), 0, MF_GRAYED);
        for (const TFindMenuEntry& entry : items) {
            if (FindMenuGroupOf(entry) != group) continue;
            LStr255 text("   ");
            text.Append(entry.name);
            AddItem(menu, text, entry.category, entry.category == current ? MF_CHECKED : 0);
        }
    };
    section(kFindGroupSolarSystem, kSolarSystemHeader, true);
    section(kFindGroupSky, kSkyHeader, true);
    section(kFindGroupCatalogues, kCataloguesHeader, true);
    section(kFindGroupCustom, kCustomHeader, false);
}

// Calls DoFullSearch and not SearchNow, which would return at once because the text has not
// changed. The status comes last, as it counts the rows the search has listed.
bool TFindPopupHelper::ChoiceMade(int32_t command) {
    if (mPanel == nullptr) return false;
    mPanel->GetQuery().SetCategory(command);
    mPanel->DoFullSearch();
    if (TFindEditText* field = mPanel->GetField()) field->Redraw();
    mPanel->UpdateStatus();
    return true;
}
