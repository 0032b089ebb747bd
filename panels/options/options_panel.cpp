/*
 * Fills the options list when a scene is attached and keeps its columns and row order right.
 * SetScene builds the columns, one row for each group and the rows of the top level; groups other
 * than panoramas are left to be filled on opening. The comparator, set before the first row is
 * added, sorts by order number, then name. The browser never selects a row and shares out width
 * changes between the name and labels columns.
 */
#include "panels/options/options_panel.h"

#include <cctype>
#include <functional>

#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "panels/browser/column_info.h"
#include "panels/options/option_browser_row.h"
#include "panels/panel_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr int16_t kFixedColumnsWidth = 110;
constexpr int16_t kLabelsWidth = 85;
constexpr int16_t kInfoWidth = 25;
constexpr int16_t kNarrowPanel = 300;
constexpr int16_t kSmallCheckboxWidth = 17;
constexpr int16_t kBackgroundActive = 7;
constexpr int16_t kBackgroundInactive = 8;

struct GroupEntry {
    int32_t id;
    int16_t titleItem;
    int32_t order;
};
// The order numbers, not the ids or the position in the table, place the groups: 5000 has order
// 3250 and so stands between 3000 and 4000. The go popup also puts a group's order into its folder
// name, so a changed order makes it look in another folder.
constexpr GroupEntry kGroups[] = {{1000, 1, 3000}, {1500, 25, 3050}, {2000, 2, 3100}, {3000, 3, 3200},
                                  {4000, 4, 3300}, {4500, 6, 3500},  {5000, 5, 3250}};

const TOptionItem* ItemOf(const TDataBrowserItem* row) {
    const auto* option = dynamic_cast<const TOptionBrowserRow*>(row);
    return option != nullptr ? &option->GetItem() : nullptr;
}

std::string UpperName(const TOptionItem& item) {
    LStr255 name;
    item.GetName(name);
    std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    // toupper is undefined for negative values, which a plain char beyond ASCII may have.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int32_t TOptionItemComparator::CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const {
    if (a == b) return 0;
    const TOptionItem* x = ItemOf(a);
    const TOptionItem* y = ItemOf(b);
    if (x != nullptr && y != nullptr) {
        if (x->GetOrder() != y->GetOrder()) return x->GetOrder() < y->GetOrder() ? -1 : 1;
        const int order = UpperName(*x).compare(UpperName(*y));
        if (order != 0) return order < 0 ? -1 : 1;
    }
    // Distinct rows never compare as equal; the address settles a full tie. std::less orders
    // unrelated pointers, which a bare < doesn't promise.
    return std::less<const TDataBrowserItem*>()(a, b) ? -1 : 1;
}

// ---- browser ----

TOptionsBrowser::TOptionsBrowser(LStream* stream) : TDataBrowser(stream) {
    SetVariableRows(true);
    SetAnimateDisclosure(true);
}

TOptionsBrowser::TOptionsBrowser(const PaneRecord& pane, const ViewRecord& view) : TDataBrowser(pane, view) {
    SetVariableRows(true);
    SetAnimateDisclosure(true);
}

// The rows go while the object is still a TOptionsBrowser; from the base destructor on, virtual
// calls would no longer reach the overrides here.
TOptionsBrowser::~TOptionsBrowser() { RemoveAllItems(); }

void TOptionsBrowser::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TDataBrowser::GrowFrameBy(dw, dh, refresh);
    if (dw == 0) return;
    TColumnInfo* name = FindColumn(kOptionNameColumn);
    if (name == nullptr) return;
    TColumnInfo* labels = FindColumn(kOptionLabelsColumn);
    const int16_t least = int16_t(2 * GetCellHInset() + kSmallCheckboxWidth);
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    int32_t rest = dw;
    if (labels != nullptr) {
        // With a cell inset of 4 the labels column may shrink to 8 + 17 = 25. Shrinking by 80 to a
        // frame of 280 takes it from 85 to 25, a change of -60, and the other -20 go to the name.
        // Growing by 80 to 350 gives back 60, up to the 85, and 20 go to the name. In a frame
        // still 300 or wider, shrinking leaves the labels alone.
        const int32_t current = labels->GetWidth();
        int32_t take = 0;
        if (rest < 0 && width < kNarrowPanel) take = current + rest < least ? least - current : rest;
        else if (rest > 0 && width >= kNarrowPanel - least) take = current + rest > kLabelsWidth ? kLabelsWidth - current : rest;
        // A column already past its bound is left alone rather than pushed further.
        if ((rest < 0 && take > 0) || (rest > 0 && take < 0)) take = 0;
        labels->SetWidth(int16_t(current + take));
        rest -= take;
    }
    if (rest != 0) name->SetWidth(int16_t(name->GetWidth() + rest));
}

void TOptionsBrowser::SelectItem(TDataBrowserItem*) { TDataBrowser::SelectItem(nullptr); }

void TOptionsBrowser::DrawRowBackground(const QDRect& rect) {
    StColorSaver colours;
    ThemeSetBackground(ActiveAndVisible() ? kBackgroundActive : kBackgroundInactive);
    TTavrinGDI::Get().FillWithBackground(rect);
}

// ---- panel ----

TOptionsPanel::~TOptionsPanel() {
    if (mBrowser != nullptr) mBrowser->RemoveAllItems();
}

void TOptionsPanel::SetScene(TSceneAssociationHost* host) {
    // Read first, since the base call attaches the new host.
    const TSceneAssociationHost* old = GetAssociatedScene();
    TPanel::SetScene(host);
    auto* scene = dynamic_cast<TScene*>(host);
    if (scene == nullptr) return;
    mBrowser = dynamic_cast<TDataBrowser*>(FindPaneWithId(kOptionsListPaneID));
    if (mBrowser == nullptr) return;
    // Rows built for another scene hold that scene's option sets: start afresh.
    if (old != nullptr && old != host) {
        mBrowser->RemoveAllItems();
        mBrowser->RemoveAllColumns();
    } else if (mBrowser->GetColumns().GetCount() > 0) {
        return;   // already built for this scene
    }
    mBrowser->SetUpdatesDeferred(true);
    mBrowser->SetOutlineWidens(false);
    mBrowser->RedrawWithHeader();
    mBrowser->SetComparator(new TOptionItemComparator, true);
    int16_t width = 0, height = 0;
    mBrowser->CopyFrameSize(width, height);
    // The fixed columns take 85 + 25 = 110, so in a frame of 400 the name gets 290 and the three
    // fill it exactly.
    mBrowser->AddColumn(new TColumnInfo(kOptionNameColumn, LStr255(kColumnTitlesListID, 1), 10, 1000,
                                        int16_t(width - kFixedColumnsWidth), false, 0, true, true), true);
    mBrowser->AddColumn(new TColumnInfo(kOptionLabelsColumn, LStr255(kColumnTitlesListID, 16), kLabelsWidth,
                                        kLabelsWidth, kLabelsWidth, false, 0, true, false), true);
    mBrowser->AddColumn(new TColumnInfo(kOptionInfoColumn, LStr255(kColumnTitlesListID, 26), kInfoWidth, kInfoWidth,
                                        kInfoWidth, false, 0, false, false), true);
    mBrowser->SetOutlineColumn(kOptionNameColumn);
    TSituation* situation = scene->GetSituation();
    TOptionBrowserRow* panoramas = nullptr;
    for (const GroupEntry& group : kGroups) {
        auto* row = new TOptionBrowserRow(std::make_unique<TGroupItem>(
            group.id, situation, LStr255(kOptionRowNamesListID, group.titleItem), group.order));
        mBrowser->AddItem(row, nullptr);
        if (group.id != kPanoramaOptionsGroup) continue;
        // This group is filled at once because the child count below decides whether it stays. A
        // row opened from its remembered state has been filled by its own notification, and a
        // second fill would list the sets twice.
        panoramas = row;
        // The panoramas group is listed only when some set belongs to it.
        if (!row->IsOpen()) AddOptionRows(situation, *mBrowser, kPanoramaOptionsGroup, row);
    }
    AddOptionRows(situation, *mBrowser, kTopLevelOptionsGroup, nullptr);
    if (panoramas != nullptr && panoramas->CountChildren() == 0) mBrowser->RemoveItem(panoramas);
    mBrowser->SetUpdatesDeferred(false);
}
