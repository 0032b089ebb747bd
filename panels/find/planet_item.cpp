/*
 * Makes the list rows for solar-system bodies and the tree beneath them. A row resolves its
 * selection to a body when created and listens to it, turning its messages into redraws, new
 * sorting, rebuilt children or its own removal. A body row stands for one body, while a group row
 * (mBodyRow false) shares its parent's body and lists that body's satellites of a single kind.
 * Children are made when a row opens, and the open state is kept in the body's static data, where
 * rows made later find it.
 */
#include <windows.h>
#include "panels/panels_services.h"

#include "panels/find/planet_item.h"

#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_messages.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "location/location_messages.h"
#include "panels/browsers/selection_browser.h"
#include "scene/pane/scene.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSunOwnCode = 1;
// The names of the group rows of three kinds of satellites.
constexpr int16_t kEarthSatelliteGroupItem = 26;   // kind 4
constexpr int16_t kAsteroidGroupItem = 27;         // kind 5
constexpr int16_t kCometGroupItem = 28;            // kind 2

// A body without static data counts as hidden, just like a deleted one, so FillChildren makes no
// row for it.
bool IsHidden(const TDynamicPlanet& body) {
    const TStaticPlanet* data = body.GetStaticBody();
    return data == nullptr || data->mDeleted;
}

// 0 stands for missing data and is none of the kinds that FillChildren groups.
int32_t KindOf(const TDynamicPlanet& body) {
    const TStaticPlanet* data = body.GetStaticBody();
    return data != nullptr ? data->mBodyType : 0;
}

}  // namespace

TPlanetItem::TPlanetItem(TSelection* selection, TSituation* situation, bool container, bool bodyRow,
                         int32_t kindFilter, bool ownsSelection)
    : TSelectionItem(selection, situation, ownsSelection, true),
      mBodyRow(bodyRow),
      mKindFilter(kindFilter),
      mContainer(container) {
    const auto& planetOf = PanelsServices().planetOf;
    if (selection != nullptr && planetOf) mBody = planetOf(*selection, situation);
    if (mBody != nullptr) mBody->AttachListener(this);
}

// mBody is null once the body has announced its end, so a row that outlives its body does not
// detach from a dead object.
TPlanetItem::~TPlanetItem() {
    if (mBody != nullptr) mBody->DetachListener(this);
}

// The body the observer stands on has no altitude. Top-level rows, the Sun and the bodies circling
// it have one; deeper rows have one just for satellites of the observer's body. In the tree seen
// from Earth, the Moon and Jupiter show an altitude and Io does not, whereas Io found by a search
// is a top-level row and does.
bool TPlanetItem::AltitudeApplies() const {
    if (!mBodyRow || mBody == nullptr || mBody->IsObserverBody()) return false;
    if (GetParent() == nullptr || mBody->GetOwnCode() == kSunOwnCode || mBody->GetParentCode() == kSunOwnCode) return true;
    TDynamicPlanet* parent = mBody->GetParentBody();
    return parent != nullptr && parent->IsObserverBody();
}

int32_t TPlanetItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                    QDRect& textRect) {
    // A group row stands for no single body, so its character, distance and type cells stay blank,
    // and its altitude cell too, by AltitudeApplies.
    const bool empty = (column == kColumnAltitude && !AltitudeApplies()) ||
                       (!mBodyRow && (column == kColumnChar || column == kColumnDistance || column == kColumnType));
    if (empty) {
        text.AssignRaw("", 0);
        return 0;
    }
    return TSelectionItem::AccessCellData(column, text, fontId, truncation, textRect);
}

// The Sun is the centre of the tree and gets no box; group rows have none either.
bool TPlanetItem::HasOrbitBox() const { return mBodyRow && mBody != nullptr && mBody->GetOwnCode() != kSunOwnCode; }

bool TPlanetItem::IsLabelShown() const { return mBody != nullptr && mBody->labelShown; }

void TPlanetItem::ShowLabel(bool on) {
    if (mBody != nullptr) mBody->SetShowLabel(on, false, kAllBodyGroups);
}

bool TPlanetItem::IsCellEnabled(ColumnID column) {
    if (column == kColumnDistance) return mBodyRow;
    if (column == kColumnInfo && !mBodyRow) return false;
    if (column == kColumnOrbit) return HasOrbitBox();
    return TSelectionItem::IsCellEnabled(column);
}

void TPlanetItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column == kColumnPopup && !mBodyRow) return;
    if (column == kColumnOrbit) {
        if (HasOrbitBox()) DrawCheckSquare(rect, IsLabelShown());
        return;
    }
    TSelectionItem::DrawCell(column, selected, rect);
}

// Clicks in the orbit column are dealt with here and do not reach the base class, even on rows
// without a box.
int32_t TPlanetItem::ClickCell(ColumnID column, const QDRect& contentRect, QDPoint point, uint16_t modifiers) {
    if (column == kColumnPopup && !mBodyRow) return 1;
    if (column == kColumnOrbit) {
        if (HasOrbitBox()) {
            ShowLabel(!IsLabelShown());
            if (TScene* scene = TScene::FindSceneOf(GetSituation())) scene->InvalidateFrame();
        }
        return -1;   // the browser's current row stays
    }
    return TSelectionItem::ClickCell(column, contentRect, point, modifiers);
}

bool TPlanetItem::GetCellBoolean(ColumnID column) {
    if (column == kColumnOrbit) return HasOrbitBox() && IsLabelShown();
    return TSelectionItem::GetCellBoolean(column);
}

void TPlanetItem::SetCellBoolean(ColumnID column, bool value) {
    if (column != kColumnOrbit) {
        TSelectionItem::SetCellBoolean(column, value);
        return;
    }
    // Setting the value already shown is ignored, which spares the scene a needless redraw.
    if (!HasOrbitBox() || value == IsLabelShown()) return;
    ShowLabel(value);
    if (TScene* scene = TScene::FindSceneOf(GetSituation())) scene->DrawWithTemporaryFlag(2);
}

void TPlanetItem::ReceiveNotification(int32_t message) {
    // A group row carries a copy of its parent's selection, so acting on these would select or go
    // to the parent body.
    if (!mBodyRow && (message == kRowSelected || message == kRowDeselected || message == kRowDoubleClicked)) return;
    if (message == kRowOpened) {
        if (mBody != nullptr && mBody->GetStaticBody() != nullptr) mBody->GetStaticBody()->mExpanded = true;
        // Rows made at an earlier opening are kept; filling again would list each satellite twice.
        if (CountChildren() == 0) FillChildren(this);
        return;
    }
    if (message == kRowClosed) {
        if (mBody != nullptr && mBody->GetStaticBody() != nullptr) mBody->GetStaticBody()->mExpanded = false;
        return;
    }
    TSelectionItem::ReceiveNotification(message);   // may delete this row
}

bool TPlanetItem::HasCellChanged(ColumnID column) {
    if (column == kColumnName && !mBodyRow) return false;
    return TSelectionItem::HasCellChanged(column);
}

bool TPlanetItem::HasInfo(TSituation* situation) const { return mBodyRow && TSelectionItem::HasInfo(situation); }

// Minus a quarter turn in radians, the lowest altitude possible, so a row without an altitude
// compares as the lowest.
double TPlanetItem::GetAltitude() { return AltitudeApplies() ? TSelectionItem::GetAltitude() : -1.5707963267948966; }

// Adds a row for each visible satellite, or one group row for all those of kind 2, 4 or 5.
// Satellites of kinds 1, 5, 5 and 3 give a body row, one group row and another body row; the group
// lists its two when it is opened. The parent is passed in because the Sun's satellites are listed
// at the top level.
void TPlanetItem::FillChildren(TDataBrowserItem* parent) {
    if (mBody == nullptr || GetBrowser() == nullptr) return;
    // Indexed by kind; the highest one grouped is 5, hence six places.
    bool grouped[6] = {false, false, false, false, false, false};
    for (TFamilyObject* node : mBody->GetChildren()) {
        auto* satellite = dynamic_cast<TDynamicPlanet*>(node);
        if (satellite == nullptr || IsHidden(*satellite)) continue;
        const int32_t kind = KindOf(*satellite);
        // In a group row the satellites of its own kind get body rows directly, so groups do not
        // nest.
        if (!mBodyRow) {
            if (mKindFilter == kAnyBodyKind || kind == mKindFilter) AddBodyRow(satellite, parent);
            continue;
        }
        if (kind == 2 || kind == 4 || kind == 5) {
            if (grouped[kind]) continue;
            grouped[kind] = true;
            AddGroupRow(kind, kind == 2 ? kCometGroupItem : kind == 4 ? kEarthSatelliteGroupItem : kAsteroidGroupItem, parent);
            continue;
        }
        AddBodyRow(satellite, parent);
    }
}

void TPlanetItem::AddGroupRow(int32_t kind, int16_t nameItem, TDataBrowserItem* parent) {
    if (GetObject() == nullptr) return;
    // The copy still resolves to the same body, which gives the group row its satellites, while
    // the group's name goes on the copy and leaves the parent's row alone. The new row owns it.
    std::unique_ptr<TSelection> copy = GetObject()->Clone();
    copy->SetName(LStr255(kSolarSystemTextsListID, nameItem));
    GetBrowser()->AddItem(new TPlanetItem(copy.release(), GetSituation(), true, false, kind, true), parent);
}

void TPlanetItem::AddBodyRow(TDynamicPlanet* satellite, TDataBrowserItem* parent) {
    const auto& make = PanelsServices().makePlanetSelection;
    if (!make) return;
    std::unique_ptr<TSelection> selection = make(satellite->GetOwnCode());
    if (!selection) return;
    const bool container = !satellite->GetChildren().empty();
    auto* row = new TPlanetItem(selection.release(), GetSituation(), container, true, kAnyBodyKind, true);
    GetBrowser()->AddItem(row, parent);
    const TStaticPlanet* data = satellite->GetStaticBody();
    // Opened after it has joined the browser, because FillChildren does nothing for a row without
    // one. Open satellites bring in their own children in the same way, level by level.
    if (container && data != nullptr && data->mExpanded) row->SetOpen(true);
}

void TPlanetItem::RemakeChildren() {
    TDataBrowser* browser = GetBrowser();
    if (BrowserRowList* children = GetChildren()) {
        TDataBrowserItem* child = nullptr;
        // Each child leaves the list before it is told of its removal, and is not touched after
        // that, since the notification may delete it. It is deselected first, while it surely
        // still exists.
        while (children->RemoveLast(child)) {
            if (browser != nullptr) browser->DeselectItem(child);
            child->ReceiveNotification(kRowRemoved);
        }
    }
    // A closed row stays empty for now: with no children left, its next opening fills it from the
    // body's current satellites.
    if (!IsOpen()) return;
    FillChildren(this);
    if (browser != nullptr) browser->InvalidateFrame();
}

// A change in a column the list is sorted by can move the row, so the whole list is marked for
// sorting. Otherwise one cell is redrawn, if the browser is visible. After a change of orbit, a
// list sorted by distance or altitude is sorted again, while one sorted by name redraws just the
// distance cell.
void TPlanetItem::ColumnChanged(ColumnID cell, ColumnID sortA, ColumnID sortB) {
    auto* browser = dynamic_cast<TSelectionBrowser*>(GetBrowser());
    if (browser == nullptr) return;
    const ColumnID sorted = browser->GetSortColumn();
    if (sorted == sortA || sorted == sortB) {
        browser->SetResortPending();
        browser->InvalidateFrame();
    } else if (browser->IsVisible()) {
        Invalidate(cell);
    }
}

void TPlanetItem::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    // These leave the row as it is and end here, so the base class does not react to them.
    case msg_SituationLocationReplaced:
    case msg_TrackedObjectDropped:
    case msg_TrackedObjectSet:
    case msg_BodyPathSwitched:
    case msg_BodyLocalPathSwitched: return;
    case msg_DynamicBodyDying:
        // The body goes before its selection: the row no longer listens to it.
        mBody = nullptr;
        return;
    case msg_BodyLabelSwitched: Invalidate(kColumnOrbit); return;
    case msg_BodyOrbitChanged: ColumnChanged(kColumnDistance, kColumnDistance, kColumnAltitude); return;
    case msg_BodyNameChanged:
    case msg_StaticBodyReplaced:
        // The type-ahead sorts its names when asked, so only the list's order is stale.
        if (GetBrowser() != nullptr && GetBrowser()->FindColumn(kColumnName) != nullptr)
            ColumnChanged(kColumnName, kColumnName, kColumnName);
        return;
    case msg_BodyDestroyed:
    case msg_BodyDeleted:
        // The row goes with this call: nothing may touch it afterwards.
        if (TDataBrowser* browser = GetBrowser()) browser->RemoveItem(this);
        return;
    // The new satellite may need a group row that is not there yet, so the children are made again
    // as a whole.
    case msg_BodyUserChildAdded: RemakeChildren(); return;
    default: TSelectionItem::ReceiveMessage(message); return;
    }
}
