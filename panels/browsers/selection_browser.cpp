/*
 * Keeps a sortable list of sky objects in step with time, place and selection. ReceiveMessage
 * seldom sorts or draws anything itself: it sets mResortPending and invalidates, and DrawContent
 * sorts just before the next drawing. One comparator class serves two orders, the column the user
 * chose and a fixed name order for type-ahead. Rows enter the name list in AddItemAt and must
 * leave it through ForgetNamedRow before they are deleted, because the list holds plain pointers.
 * The preferences at the end belong to the whole application, not to one browser.
 */
#include "panels/browsers/selection_browser.h"
#include "panels/panels_services.h"

#include <algorithm>

#include "foundation/text/sort_text.h"
#include "foundation/foundation_messages.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/timers.h"
#include "framework/controls/control.h"
#include "framework/windows/window.h"
#include "location/location_messages.h"
#include "panels/browsers/selection_item.h"
#include "scene/pane/scene.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"

namespace {

// Serves both as the id of the pane to look up and as the number of the message that pane sends.
constexpr int32_t kRefreshNowPane = 0x7265664E;   // 'refN'
constexpr double kLeastRefreshSeconds = 0.33;

// One stopwatch for every selection browser, so that all of them together refresh the
// altitudes about three times a second while time flows.
TTimer* SharedRefreshWatch() {
    static TTimer watch;
    return &watch;
}

// The row folded these texts when it was made; here they are only copied out.
std::string Upper(const TSelectionItem& row, bool kind) {
    const LStr255& text = kind ? row.GetSortKind() : row.GetSortName();
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// The lengths fit in a byte because both strings come from LStr255 texts.
int32_t CompareTexts(const std::string& a, const std::string& b) {
    return CompareByteRuns(reinterpret_cast<const unsigned char*>(a.data()),
                           reinterpret_cast<const unsigned char*>(b.data()), uint8_t(a.size()), uint8_t(b.size()));
}

int32_t Sign(double d) { return d < 0.0 ? -1 : (d > 0.0 ? 1 : 0); }

bool HasAltitudeColumn(const TDataBrowser& browser) { return browser.FindColumn(kColumnAltitude) != nullptr; }

}  // namespace

// ---- comparator ----

ColumnID TSelectionItemComparator::GetSortColumn() const {
    // The name-only comparator never looks at the browser's column or direction, so type-ahead
    // works whatever the list is sorted by.
    return mByName || GetBrowser() == nullptr ? kColumnName : GetBrowser()->GetSortColumn();
}

bool TSelectionItemComparator::IsDescending() const {
    return !mByName && GetBrowser() != nullptr && GetBrowser()->IsDescending();
}

// Gives a strict order: zero comes back only for a row compared with itself, so rows that tie keep
// a definite order within a sort.
int32_t TSelectionItemComparator::CompareRows(const TDataBrowserItem* rowA, const TDataBrowserItem* rowB) const {
    if (rowA == rowB) return 0;
    auto* a = dynamic_cast<const TSelectionItem*>(rowA);
    auto* b = dynamic_cast<const TSelectionItem*>(rowB);
    const ColumnID column = GetSortColumn();
    int32_t result = 0;
    if (a == nullptr || b == nullptr) {
        result = 0;
    } else if (column != kColumnName && column != kColumnAltitude && (a->IsSpecial() || b->IsSpecial())) {
        // Special rows go after ordinary ones, except under the name and altitude columns, which
        // compare them like any other row. A descending sort puts them first.
        result = a->IsSpecial() == b->IsSpecial() ? 0 : (a->IsSpecial() ? 1 : -1);
    } else {
        // Reading the altitude or a cell may refresh the row's cached position, hence the casts
        // from const.
        auto* ma = const_cast<TSelectionItem*>(a);
        auto* mb = const_cast<TSelectionItem*>(b);
        switch (column) {
        // The operands are swapped so that the highest object leads an ascending sort: for a at 60
        // and b at 10, 10 - 60 is negative and a comes first.
        case kColumnAltitude: result = Sign(mb->GetAltitude() - ma->GetAltitude()); break;
        case kColumnDistance: result = Sign(a->GetMeanDistance() - b->GetMeanDistance()); break;
        case kColumnName:
            result = CompareTexts(Upper(*a, false), Upper(*b, false));
            if (result == 0) result = Sign(double(a->GetBodyRank() - b->GetBodyRank()));
            break;
        case kColumnSelected:
            // Selected rows lead: a selected and b not gives 0 - 1 = -1.
            result = int32_t(mb->GetCellBoolean(kColumnSelected)) - int32_t(ma->GetCellBoolean(kColumnSelected));
            break;
        case kColumnType: result = CompareTexts(Upper(*a, true), Upper(*b, true)); break;
        default: result = 0;
        }
    }
    // std::less orders unrelated pointers, which a plain < does not promise.
    if (result == 0) result = std::less<const void*>()(rowA, rowB) ? -1 : 1;
    return IsDescending() ? -result : result;
}

// A negative result means that the row lies before the key. It must agree with the order of
// CompareRows, or a binary search over the sorted rows goes astray.
int32_t TSelectionItemComparator::CompareRowToKey(const TDataBrowserItem* rowBase, const void* key) const {
    auto* row = dynamic_cast<const TSelectionItem*>(rowBase);
    if (row == nullptr || key == nullptr) return 0;
    LStr255 typed(static_cast<const unsigned char*>(key));
    // The typed text gets the same folding as the stored sort texts, so the two compare byte by
    // byte.
    FoldForSorting(typed);
    const std::string keyText(reinterpret_cast<const char*>(typed.TextPtr()), typed.Length());
    int32_t result = 0;
    switch (GetSortColumn()) {
    case kColumnName: result = CompareTexts(Upper(*row, false), keyText); break;
    case kColumnType: result = CompareTexts(Upper(*row, true), keyText); break;
    // Altitudes run from high to low, so for a typed 30 a row at 45 lies before the key. Equality
    // is never reported, and a lower-bound search does not need it.
    case kColumnAltitude: result = typed.ToDouble() < const_cast<TSelectionItem*>(row)->GetAltitude() ? -1 : 1; break;
    case kColumnDistance: result = row->GetMeanDistance() < typed.ToDouble() ? -1 : 1; break;
    default: result = 0;
    }
    return IsDescending() ? -result : result;
}

// ---- browser ----

TSelectionBrowser::TSelectionBrowser(LStream* stream) : TDataBrowser(stream) {
    // A row grows when its description is shown, so the rows cannot share one height.
    SetVariableRows(true);
    mNameComparator.SetBrowser(this);
}

TSelectionBrowser::~TSelectionBrowser() {
    // The rows go first while the name list can still be left.
    RemoveAllItems();
}

void TSelectionBrowser::OnCreationComplete() {
    TDataBrowser::OnCreationComplete();
    SetComparator(new TSelectionItemComparator(false), true);
    LWindow* window = GetOwnerWindow();
    // The refresh control is optional: a window without it leaves the browser to the other
    // messages.
    if (auto* refresh = dynamic_cast<LControl*>(window != nullptr ? window->FindPaneWithId(kRefreshNowPane) : nullptr))
        refresh->AttachListener(this);
}

void TSelectionBrowser::DrawContent() {
    if (mResortPending) {
        // Cleared before sorting, so a request raised during the sort is kept for the next
        // drawing.
        mResortPending = false;
        ResortTree(const_cast<BrowserRowList&>(GetRows()));
    }
    TDataBrowser::DrawContent();
}

void TSelectionBrowser::AddItemAt(TDataBrowserItem* row, TDataBrowserItem* parent, ArrayIndexT index) {
    TDataBrowser::AddItemAt(row, parent, index);
    // The row is simply appended; the name order is made in GetItemAt.
    mNameList.AddItem(row);
}

void TSelectionBrowser::ForgetNamedRow(TDataBrowserItem* row) { mNameList.Remove(row); }

// Sorts a copy of the name list on each call, then takes the first row not below the key. Among
// Jupiter, Mars and Venus, "mar" finds Mars, "n" finds Venus, and "z" finds nothing and gives
// null.
TDataBrowserItem* TSelectionBrowser::GetItemAt(const void* key) {
    std::vector<TDataBrowserItem*> rows;
    // The list counts from 1, not 0.
    for (ArrayIndexT i = 1; i <= mNameList.GetCount(); ++i) rows.push_back(mNameList.ItemAt(i));
    std::sort(rows.begin(), rows.end(),
              [&](auto* a, auto* b) { return mNameComparator.CompareRows(a, b) < 0; });
    auto found = std::lower_bound(rows.begin(), rows.end(), key,
                                  [&](auto* row, const void* k) { return mNameComparator.CompareRowToKey(row, k) < 0; });
    return found != rows.end() ? *found : nullptr;
}

void TSelectionBrowser::RedrawTimedCells() {
    DrawRowOfItem(kColumnAltitude, false);
    // The name is drawn in another colour below the horizon, so it depends on time as well.
    DrawRowOfItem(kColumnName, false);
}

void TSelectionBrowser::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    switch (number) {
    case msg_SituationLocationReplaced:
    case msg_LocationPlaceChanged:
    case msg_LocationRangeChanged:
    case msg_TimeChanged:
    case msg_RunningModeChanged: {
        if (!HasAltitudeColumn(*this)) return;
        TTimer* watch = SharedRefreshWatch();
        // Only time changes are held back: one arriving 0.1 seconds after the last refresh is
        // skipped, one after 0.4 goes ahead. A new place or running mode shows at once.
        const bool goAhead = number != msg_TimeChanged || watch->ElapsedSeconds() >= kLeastRefreshSeconds;
        if (GetSortColumn() == kColumnAltitude) {
            // Set even when this message draws nothing, so a drawing for any other reason still
            // sorts by the current altitudes.
            mResortPending = true;
            if (goAhead && GetAutomaticRefresh()) InvalidateFrame();
        }
        if (goAhead && GetAutomaticRefresh()) RedrawTimedCells();
        if (goAhead) watch->Start();
        return;
    }
    case msg_TrackedObjectDropped: ClearSelection(); return;
    case msg_TrackedObjectSet:
        if (IsVisible()) InvalidateFrame();
        return;
    case msg_AfterSelectionChange:
        if (FindColumn(kColumnSelected) == nullptr) return;
        if (GetSortColumn() == kColumnSelected) mResortPending = true;
        DrawRowOfItem(kColumnSelected, false);
        return;
    // A refresh asked for by hand passes over both the stopwatch and the automatic refresh
    // setting.
    case kRefreshNowPane:
        RedrawTimedCells();
        if (GetSortColumn() == kColumnAltitude) {
            mResortPending = true;
            InvalidateFrame();
        }
        return;
    default: return;
    }
}

// ---- going to an object ----

namespace {
bool gAutomaticRefresh = true;
// The preference while the program gives it no place of its own.
uint8_t gOwnZoomToFoundObjects = 1;

// Returns a reference, so the getter and the setter reach the same byte, wherever it is kept.
uint8_t& ZoomToFoundObjects() {
    uint8_t* kept = PanelsServices().zoomToFoundObjects;
    return kept != nullptr ? *kept : gOwnZoomToFoundObjects;
}
}  // namespace

bool GetZoomToFoundObjects() { return ZoomToFoundObjects() != 0; }
void SetZoomToFoundObjects(bool on) { ZoomToFoundObjects() = on ? 1 : 0; }

bool GetAutomaticRefresh() { return gAutomaticRefresh; }
void SetAutomaticRefresh(bool on) { gAutomaticRefresh = on; }

void GoToFoundObject(TScene* scene, TSelection* object) {
    // Ownership is taken before the test, so the object is deleted even when there is no scene to
    // go to.
    std::unique_ptr<TSelection> owned(object);
    if (scene == nullptr || !owned) return;
    // An object that cannot be seen from here now is told first, with its rise and set.
    scene->ShowTimedNotice(owned.get(), kGoToFoundObjectUndoText, false, false, GetPanToObjects(), true, true, true,
                           true);
}
