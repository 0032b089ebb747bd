/*
 * Builds the rows of a two-column list from a set of information atoms and fits the columns to the
 * titles. SetAtoms takes over the atoms, sorts them, adds the groups in the order of the tables
 * below, then measures the titles and places the columns. Rows point into mAtoms, so they are
 * removed before the atoms are replaced or destroyed. Descriptions and diagram rows use the
 * associated scene, so it has to be set before SetAtoms.
 */
#include "panels/info/info_browser.h"

#include <algorithm>

#include "framework/controls/appearance_theme.h"
#include "framework/drawing/savers.h"
#include "foundation/values/product_identity.h"
#include "panels/info/hr_diagram_rows.h"
#include "panels/info/info_rows.h"
#include "panels/info/pane_item.h"
#include "panels/panel_string_lists.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_atoms.h"

namespace {

constexpr int32_t kDescriptionAtomId = 5020;
constexpr int16_t kNameTitleItem = 1, kValueTitleItem = 36;
constexpr int16_t kBackgroundActive = 7;
constexpr int16_t kBackgroundInactive = 8;

// Pairs the group number of the atoms with the item of its title in kInfoGroupTitlesListID. The
// order of the entries is the order of the rows: for a selection, group 0 comes first, under title
// item 2.
struct GroupEntry {
    int32_t group;
    int16_t title;
};
constexpr GroupEntry kSelectionGroups[] = {{0, 2}, {2, 3}, {1, 1}, {5, 7}, {3, 5}, {4, 6}, {6, 4}};
constexpr GroupEntry kViewGroups[] = {{7, 11}, {8, 9}, {9, 10}};
constexpr int32_t kHRDiagramGroup = 10, kHROptionsGroup = 11;
constexpr int16_t kHRDiagramTitle = 12, kHROptionsTitle = 15;

// The width a title column needs to show the titles of these rows and their children whole.
int16_t TitleRoom(TDataBrowser& browser, const TColumnInfo& column, const BrowserRowList& rows) {
    int16_t room = 0;
    for (ArrayIndexT i = 1; i <= rows.GetCount(); ++i) {
        TDataBrowserItem* row = rows.ItemAt(i);
        if (auto* atom = dynamic_cast<TSingleLineAtomItem*>(row)) {
            // Starting from an empty box, the edges that come back are the insets alone: with left
            // 20 and right -4, a title 80 wide needs 80 + 20 + 4 = 104.
            QDRect box{0, 0, 0, 0};
            row->GetCellContentRect(&column, row->GetDepth(), box);
            LStr255 title;
            int16_t font = 0, truncation = 0;
            atom->AccessCellData(kInfoTitleColumn, title, font, truncation, box);
            int16_t baseline = 0;
            const int16_t width = ThemeGetTextHeight(title.PStringPtr(), baseline, uint16_t(font), 1).h;
            room = std::max<int16_t>(room, int16_t(width + box.left - box.right));
        }
        // Goes down through the groups, so the widest title at any depth decides.
        if (const BrowserRowList* children = row->GetChildren())
            room = std::max(room, TitleRoom(browser, column, *children));
    }
    return room;
}

}  // namespace

TInfoBrowser::TInfoBrowser(LStream* stream) : TDataBrowser(stream) {
    SetClickSelects(false);
    SetVariableRows(true);
    SetAnimateDisclosure(true);
}

TInfoBrowser::~TInfoBrowser() {
    // The rows point at the atoms: they go first.
    RemoveAllItems();
    TSceneAssociationMixin::SetScene(nullptr);
}

TScene* TInfoBrowser::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

void TInfoBrowser::MakeColumns() {
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    const int16_t titles = int16_t(width / 2);
    // Taken as the remainder, so an odd width loses nothing: 301 gives 150 and 151.
    const int16_t values = int16_t(width - titles);
    // The header names each column: a row's title, then its value.
    const LStr255 title(kColumnTitlesListID, kNameTitleItem), value(kColumnTitlesListID, kValueTitleItem);
    AddColumn(new TColumnInfo(kInfoTitleColumn, title, titles, titles, titles, false, -1, false, false), true);
    AddColumn(new TColumnInfo(kInfoValueColumn, value, values, values, values, false, 0, false, false), true);
    SetOutlineColumn(kInfoTitleColumn);
}

void TInfoBrowser::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TDataBrowser::GrowFrameBy(dw, dh, refresh);
    if (dw != 0) PlaceColumns();
}

// Titles keep to one line and show whole where the list leaves the values some room; the
// values wrap in what is left.
void TInfoBrowser::PlaceColumns() {
    constexpr int16_t kNarrowestValues = 100;
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    int16_t titleWidth = int16_t(width / 2);
    // Half the list is the least the titles get. At width 300 a title room of 180 is granted and
    // leaves 120; a room of 250 is cut to 200, leaving the values 100. At width 160 the cut would
    // give 60, so the half, 80, stands.
    if (mTitleRoom > 0) titleWidth = std::max(titleWidth, std::min<int16_t>(mTitleRoom, int16_t(width - kNarrowestValues)));
    if (TColumnInfo* titles = FindColumn(kInfoTitleColumn)) titles->SetWidth(titleWidth);
    if (TColumnInfo* values = FindColumn(kInfoValueColumn)) values->SetWidth(int16_t(width - titleWidth));
}

void TInfoBrowser::AdjustImageSize(bool refresh) {
    TDataBrowser::AdjustImageSize(refresh);
    PlacePaneRows(GetRows());
}

void TInfoBrowser::DrawRowBackground(const QDRect& rect) {
    StColorSaver colours;
    ThemeSetBackground(IsActive() && IsVisible() ? kBackgroundActive : kBackgroundInactive);
    TTavrinGDI::Get().FillWithBackground(rect);
}

void TInfoBrowser::SetAtoms(TInfoAtomList atoms, bool selection) {
    SetUpdatesDeferred(true);
    // The old rows must go while their atoms still exist; the assignment that follows destroys
    // those atoms.
    RemoveAllItems();
    mAtoms = std::move(atoms);
    // Stable, so atoms that compare equal keep the order in which they were gathered. AddGroup
    // depends on the sorting: it sets a spacer wherever id / 100 changes, and scattered ids would
    // split a band.
    std::stable_sort(mAtoms.begin(), mAtoms.end(), [](const auto& a, const auto& b) {
        return TInfoAtomComparator::CompareElements(a.get(), b.get()) < 0;
    });
    if (selection) {
        for (const GroupEntry& g : kSelectionGroups) AddGroup(LStr255(kInfoGroupTitlesListID, g.title), g.group);
    } else {
        for (const GroupEntry& g : kViewGroups) AddGroup(LStr255(kInfoGroupTitlesListID, g.title), g.group);
        const TProductIdentity* edition = GetProductIdentity(false);
        // Without a product identity the diagram groups are left out, as they are for an edition
        // that lacks them.
        if (edition != nullptr && edition->HasHRDiagramInfo()) {
            AddPaneGroup(LStr255(kInfoGroupTitlesListID, kHRDiagramTitle), kHRDiagramGroup,
                         new THRDiagramAtom(GetScene()));
            AddPaneGroup(LStr255(kInfoGroupTitlesListID, kHROptionsTitle), kHROptionsGroup,
                         new THRDiagramOptionsAtom(GetScene()));
        }
    }
    if (const TColumnInfo* titles = FindColumn(kInfoTitleColumn)) {
        // Measured after the last row is added, because the widest title of the whole list sets
        // the column.
        mTitleRoom = TitleRoom(*this, *titles, GetRows());
        PlaceColumns();
    }
    // Updates were held back since the start, so the list is drawn once, with its rows and columns
    // complete.
    SetUpdatesDeferred(false);
    if (IsVisible()) DrawPane(nullptr, true, true);
}

void TInfoBrowser::AddPaneGroup(const LString& title, int32_t group, TPaneItem* row) {
    auto* groupRow = new TInfoGroup(title, group);
    AddItem(groupRow, nullptr);
    // The pane row shows itself when its group is open once it is added.
    AddItem(row, groupRow);
}

// The group row is made on the first matching atom, so a group without atoms leaves no row. Ids
// 5010, 5030 and 5110 give a spacer, two rows, a spacer, one row and a closing spacer.
void TInfoBrowser::AddGroup(const LString& title, int32_t group) {
    TInfoGroup* groupRow = nullptr;
    bool lastWasSpacer = false;
    int32_t band = 0;
    for (const auto& atom : mAtoms) {
        if (atom->GetGroup() != group) continue;
        if (groupRow == nullptr) {
            groupRow = new TInfoGroup(title, group);
            AddItem(groupRow, nullptr);
            AddItem(new TSpacerItem(kSpacerHeight), groupRow);
            lastWasSpacer = true;
        }
        if (atom->GetId() / 100 != band) {
            // The first band normally counts as a change too, since band starts at 0; the flag
            // keeps it from adding a second spacer below the opening one.
            if (!lastWasSpacer) AddItem(new TSpacerItem(kSpacerHeight), groupRow);
            lastWasSpacer = true;
            band = atom->GetId() / 100;
        }
        if (atom->GetId() == kDescriptionAtomId) {
            auto* described = dynamic_cast<TDescriptionAtom*>(atom.get());
            // Leaves before lastWasSpacer is cleared, so a description passed over here cannot
            // cause two spacers in a row.
            if (described == nullptr || described->GetSource() == nullptr) continue;
            TScene* scene = GetScene();
            const std::string& text =
                described->GetSource()->GetDescriptionText(scene != nullptr ? scene->GetSituation() : nullptr);
            AddItem(new TDescriptionItem(text.data(), int32_t(text.size())), groupRow);
        } else {
            AddItem(new TSingleLineAtomItem(atom.get()), groupRow);
        }
        lastWasSpacer = false;
    }
    if (groupRow != nullptr && !lastWasSpacer) AddItem(new TSpacerItem(kSpacerHeight), groupRow);
}
