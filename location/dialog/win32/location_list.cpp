/*
 * Keeps a table of a body's named places and the observer's location in step, in both directions.
 * A selected row writes its coordinates into the location; a change message from the location
 * makes the list look up the nearest place and select or scroll to its row. Each direction would
 * set off the other, so the list stops listening while it works, and a flag on the row marks a
 * selection made by the list itself. Rows are read anew from the places files when the body
 * changes. The list made last is kept in a global, through which a newly saved place reaches the
 * open table.
 */
#include "location/dialog/win32/location_list.h"

#include "location/dialog/win32/listening_off.h"
#include <cmath>
#include <fstream>
#include <sstream>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/foundation_messages.h"
#include "foundation/geometry/vectors.h"
#include "foundation/text/angle_text.h"
#include "framework/windows/window.h"
#include "location/dialog/location_dialog_messages.h"
#include "location/places_file.h"
#include "location/planet_location.h"
#include "panels/browser/column_info.h"
#include "panels/panel_string_lists.h"
#include "scene/data_files/user_places.h"

namespace {

// The limit is inclusive: a row at 10.0 km is selected, one at 10.1 km is only scrolled into view.
constexpr double kSelectWithinKm = 10.0;
constexpr PaneIDT kNiceCaption = 0x4E696365;   // 'Nice'
TLocationListView* gCurrentList = nullptr;

// The title is an index into the column titles string list. The widths are the smallest, the
// largest and the initial one.
struct ColumnSpec {
    ColumnID id;
    int16_t title;
    int16_t minWidth, maxWidth, width;
};
// The text columns start with the same total on every body: 140 + 100 + 112 = 352 here, 176 + 176
// = 352 below. With two angle columns of 100 the table is 552 wide either way, so keep the sums
// equal when changing one.
constexpr ColumnSpec kEarthTextColumns[] = {
    {kPlaceColumnCity, 7, 100, 300, 140}, {kPlaceColumnProvince, 12, 100, 300, 100}, {kPlaceColumnCountry, 8, 100, 300, 112}};
constexpr ColumnSpec kBodyTextColumns[] = {{kPlaceColumnCity, 13, 100, 300, 176}, {kPlaceColumnCountry, 14, 100, 300, 176}};
// Wide enough for a three-digit longitude with its minutes to three decimals and its side.
constexpr ColumnSpec kAngleColumns[] = {{kPlaceColumnLatitude, 9, 50, 150, 100}, {kPlaceColumnLongitude, 10, 50, 150, 100}};

void AddColumns(TDataBrowser& browser, const ColumnSpec* specs, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const ColumnSpec& c = specs[i];
        browser.AddColumn(new TColumnInfo(c.id, LStr255(kColumnTitlesListID, c.title), c.minWidth, c.maxWidth, c.width,
                                          true, 0, false, false),
                          true);
    }
}

void Assign(LString& out, const std::string& text) { out = LStr255(text.c_str()); }

// A unit vector: the size of the body enters the distance separately, as the radius.
TCartesian Direction(double longitude, double latitude) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(longitude, latitude, 1.0));
    return v;
}

// Of the rows that bear the name (the look-up lands on the first of them), the one nearest
// the observer: London, Ontario sorts before London, England, and only the nearer of the two
// is the observer's place. When no row bears the name, the row the look-up lands on.
TLocationItem* NearestRowNamed(TDataBrowser& browser, const LStr255& name, const TCartesian& observer,
                               double radiusAU, double& distanceKm) {
    // The key is compared in the browser's sort column, so the caller must make sure that the
    // table is sorted by city. The distance is written only when a row is returned.
    auto* first = dynamic_cast<TLocationItem*>(browser.GetItemAt(&name));
    if (first == nullptr) return nullptr;
    const auto distanceTo = [&](const TLocationItem& row) {
        return PlaceDistanceKm(observer, Direction(row.GetKey().longitude, row.GetKey().latitude), radiusAU);
    };
    const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    TLocationItem* nearest = first;
    distanceKm = distanceTo(*first);
    const uint32_t count = browser.GetRows().GetCount();
    // Row numbers start at 1 and the scan begins just after the first match: with the match at row
    // 5 of 8 it tries 6, 7 and 8. If the index came back as 0, i would be 1 and the test i > 1
    // ends the loop at once.
    for (uint32_t i = browser.IndexOfItem(first) + 1; i > 1 && i <= count; ++i) {
        auto* row = dynamic_cast<TLocationItem*>(browser.RowAt(i));
        // Rows of one name are adjacent under the city sort, so the first differing name ends the
        // run. Only equality matters here, hence the fixed ascending direction.
        if (row == nullptr || ComparePlaceRowToKey(row->GetKey(), text, kPlaceColumnCity, false) != 0) break;
        const double km = distanceTo(*row);
        // Strictly less: of two rows equally far away the earlier one stays.
        if (km < distanceKm) {
            distanceKm = km;
            nearest = row;
        }
    }
    return nearest;
}

// Defers the browser's updates for the length of a scope. It is not copyable, since the end of a
// copy would resume updates while the first is still in its scope.
class StUpdatesDeferred {
public:
    explicit StUpdatesDeferred(TDataBrowser& browser) : mBrowser(browser) { browser.SetUpdatesDeferred(true); }
    ~StUpdatesDeferred() { mBrowser.SetUpdatesDeferred(false); }
    StUpdatesDeferred(const StUpdatesDeferred&) = delete;
    StUpdatesDeferred& operator=(const StUpdatesDeferred&) = delete;

private:
    TDataBrowser& mBrowser;
};

}  // namespace

// ---- TLocationItem -----------------------------------------------------------------------

TLocationItem::TLocationItem(TLocationListView* owner, const PlaceRecord& place, uint64_t serial)
    : TDataBrowserItem(true), mOwner(owner), mZoneSeconds(place.zoneSeconds) {
    mKey.name = place.name;
    mKey.country = place.country;
    mKey.province = place.province;
    mKey.latitude = place.latitude;
    mKey.longitude = place.longitude;
    // Serials count up from 1 over the life of the list and do not restart with a new body, so
    // rows with the same texts and coordinates still differ.
    mKey.serial = serial;
}

int32_t TLocationItem::AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                                      QDRect& textRect) {
    switch (column) {
    case kPlaceColumnCity:
        Assign(text, mKey.name);
        return 0;
    case kPlaceColumnCountry:
        Assign(text, mKey.country);
        return 0;
    case kPlaceColumnProvince:
        Assign(text, mKey.province);
        return 0;
    case kPlaceColumnLatitude:
        FormatLatitude(mKey.latitude, text, true, 3);
        return 0;
    case kPlaceColumnLongitude:
        FormatLongitude(mKey.longitude, text, true, 3);
        return 0;
    default:
        return TDataBrowserItem::AccessCellData(column, text, fontId, truncation, textRect);
    }
}

// Does nothing while the list selects the row itself. Without that test an observer 4 km from a
// town would be pulled onto the town's own coordinates merely because its row was highlighted.
void TLocationItem::ApplyPlace() {
    auto* place = mOwner != nullptr ? dynamic_cast<TPlanetLocation*>(mOwner->GetLocation()) : nullptr;
    if (mApplying || place == nullptr) return;
    // The list must not answer the changes made below: its answer would clear the selection while
    // the row is still handling it.
    StListeningOff off(*mOwner);
    place->SetLongitude(mKey.longitude, false, true);
    place->SetLatitude(mKey.latitude, true);
    place->SetRange(3.0);
    // The offset is cut to whole seconds towards zero, so -12600.7 becomes -12600. It is left
    // alone when the location does not use civil time.
    if (place->UsesCivilTime(nullptr)) place->SetTimeZoneOffset(int32_t(std::trunc(mZoneSeconds)));
}

// The observer is moved before the base class hears of the selection, while a double click is
// announced after it. The announcement lives on the stack, so a listener must not keep the
// pointer.
void TLocationItem::ReceiveNotification(int32_t message) {
    if (message == kRowSelected) ApplyPlace();
    TDataBrowserItem::ReceiveNotification(message);
    if (message == kRowDoubleClicked) {
        if (auto* browser = dynamic_cast<TLocationBrowser*>(GetBrowser())) {
            TMessage chosen(msg_PlaceChosen, 0, 0);
            browser->SendToListeners(&chosen);
        }
    }
}

// ---- TLocationItemComparator -------------------------------------------------------------

int32_t TLocationItemComparator::CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const {
    const auto* first = dynamic_cast<const TLocationItem*>(a);
    const auto* second = dynamic_cast<const TLocationItem*>(b);
    // A foreign row or a comparator without a browser counts as equal. Column and direction are
    // read from the browser at each comparison, so the comparator holds no sort state of its own.
    if (first == nullptr || second == nullptr || GetBrowser() == nullptr) return 0;
    return ComparePlaceRows(first->GetKey(), second->GetKey(), GetBrowser()->GetSortColumn(),
                            GetBrowser()->IsDescending());
}

int32_t TLocationItemComparator::CompareRowToKey(const TDataBrowserItem* row, const void* key) const {
    const auto* item = dynamic_cast<const TLocationItem*>(row);
    if (item == nullptr || key == nullptr || GetBrowser() == nullptr) return 0;
    // The cast is unchecked: whoever looks up a row by key must pass the address of an LString, as
    // NearestRowNamed does.
    const auto* typed = static_cast<const LString*>(key);
    const std::string text(reinterpret_cast<const char*>(typed->TextPtr()), typed->Length());
    return ComparePlaceRowToKey(item->GetKey(), text, GetBrowser()->GetSortColumn(), GetBrowser()->IsDescending());
}

// ---- TLocationBrowser --------------------------------------------------------------------

TLocationBrowser::TLocationBrowser(LStream* stream)
    : TDataBrowser(stream), TNavigableBrowser(static_cast<TDataBrowser*>(this)) {}

void TLocationBrowser::AddTypedChar(unsigned char c) {
    // The base class takes the character first, so that the caption below includes it. While the
    // typed text is empty the caption keeps what it showed.
    TNavigableBrowser::AddTypedChar(c);
    LWindow* window = GetOwnerWindow();
    LPane* nice = window != nullptr ? window->FindPaneWithId(kNiceCaption) : nullptr;
    if (nice != nullptr && GetTypingTimeout() != nullptr && GetTypingTimeout()->GetTyped().Length() > 0)
        nice->SetCaption(GetTypingTimeout()->GetTyped());
}

// ---- TLocationListView -------------------------------------------------------------------

TLocationListView::TLocationListView(LStream* stream) : LView(stream) { gCurrentList = this; }

TLocationListView::~TLocationListView() {
    // A newer list may have taken the global already; the end of an older one must not clear it.
    if (gCurrentList == this) gCurrentList = nullptr;
    if (mLocation != nullptr) mLocation->DetachListener(this);
    TLocationAssociationMixin::SetLocation(nullptr);
}

TLocationListView* TLocationListView::GetCurrent() { return gCurrentList; }

// Looked up at each call, and null when the layout holds no such pane; callers test for that.
TDataBrowser* TLocationListView::GetBrowser() const {
    return dynamic_cast<TDataBrowser*>(const_cast<TLocationListView*>(this)->FindPaneWithId(kPlaceBrowserID));
}

void TLocationListView::OnCreationComplete() {
    LView::OnCreationComplete();
    auto* browser = dynamic_cast<TLocationBrowser*>(FindPaneWithId(kPlaceBrowserID));
    if (browser == nullptr) return;
    browser->SetOwner(this);
    browser->SetComparator(new TLocationItemComparator, true);
    if (auto* dialog = dynamic_cast<LListener*>(GetOwnerWindow())) browser->AttachListener(dialog);
    // ShowWithKeyboard later gives the native focus to whatever is the target then, so this choice
    // decides where typing goes when the dialog opens.
    LCommander::ChangeTarget(browser);
}

// The rows are filled before the selection is synchronised, since the look-up needs them. A
// location that is not on a body leaves the old rows in place but loses the selection; null only
// detaches.
void TLocationListView::SetLocation(TLocation* location) {
    if (mLocation != nullptr) mLocation->DetachListener(this);
    TLocationAssociationMixin::SetLocation(location);
    if (auto* place = dynamic_cast<TPlanetLocation*>(location)) {
        if (TStaticPlanet* body = place->GetStaticRecord()) ShowPlacesOfBody(*body);
    }
    if (location != nullptr) {
        location->AttachListener(this);
        SyncSelection();
    }
}

void TLocationListView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_LocationChanged:
    case msg_LocationPlaceChanged:
        SyncSelection();
        break;
    case msg_LocationBodyChanged:
        if (auto* place = dynamic_cast<TPlanetLocation*>(mLocation)) {
            if (TStaticPlanet* body = place->GetStaticRecord()) ShowPlacesOfBody(*body);
        }
        // Must follow the refill, which has removed the row selected before.
        SyncSelection();
        break;
    default:
        break;
    }
}

void TLocationListView::ShowPlacesOfBody(const TStaticPlanet& body) {
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    {
        // Updates resume on every path, also when a file cannot be read whole: the rows read
        // so far sort once.
        StUpdatesDeferred deferred(*browser);
        FillPlacesOfBody(*browser, body);
    }
    // Stands outside the block so that the deferral has ended before the redraw is asked for.
    browser->InvalidateFrame();
}

void TLocationListView::FillPlacesOfBody(TDataBrowser& browser, const TStaticPlanet& body) {
    browser.RemoveAllItems();
    browser.RemoveAllColumns();
    browser.ScrollImageTo(0, 0);
    if (body.GetOwnCode() == kEarthBodyCode)
        AddColumns(browser, kEarthTextColumns, std::size(kEarthTextColumns));
    else
        AddColumns(browser, kBodyTextColumns, std::size(kBodyTextColumns));
    // SyncSelection finds rows by name only under this sort, so each refill returns to it,
    // whatever column the user had sorted by.
    browser.SetSortColumn(kPlaceColumnCity);
    AddColumns(browser, kAngleColumns, std::size(kAngleColumns));
    const std::string name(reinterpret_cast<const char*>(body.Name().TextPtr()), body.Name().Length());
    // The built-in file is read first, then the user's. A file that cannot be located is skipped,
    // and a place named in both gets two rows.
    for (bool user : {false, true}) {
        FSSpec spec{};
        if (LocatePlacesFile(name, spec, user) == 0) ReadPlacesFile(FileSpecPath(spec));
    }
}

void TLocationListView::ReadPlacesFile(const std::string& path) {
    // Binary mode hands the line ends to the parser as they stand in the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    for (const PlaceRecord& place : ReadPlacesText(text.str())) {
        TDataBrowser* browser = GetBrowser();
        if (browser == nullptr) return;
        browser->AddItem(new TLocationItem(this, place, mNextSerial++), nullptr);
    }
}

void TLocationListView::AddPlaceLine(std::string_view line) {
    PlaceRecord place;
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr || !ParsePlaceLine(line, place)) return;
    browser->AddItem(new TLocationItem(this, place, mNextSerial++), nullptr);
}

// Clears the selection first, so each early return below leaves no row selected: for an observer
// off a body, a table sorted by another column, or no nearest place.
void TLocationListView::SyncSelection() {
    StListeningOff off(*this);
    TDataBrowser* browser = GetBrowser();
    if (browser == nullptr) return;
    browser->ClearSelection();
    auto* place = dynamic_cast<TPlanetLocation*>(mLocation);
    if (place == nullptr || browser->GetSortColumn() != kPlaceColumnCity) return;
    LStr255 name, country;
    double km = 0.0, bearing = 0.0, elevation = 0.0;
    // Only the name is used from this answer. The distance is measured again to the row found,
    // because several rows can share the name and the look-up can land on a row with another one.
    if (!place->GetNearestPlace(name, country, km, bearing, elevation, true)) return;
    TStaticPlanet* body = place->GetStaticRecord();
    const double radius = body != nullptr ? body->GetRadius() : 0.0;
    double distance = 0.0;
    TLocationItem* row = NearestRowNamed(*browser, name, Direction(place->GetLongitude(), place->GetLatitude()),
                                         radius, distance);
    if (row == nullptr) return;
    if (distance <= kSelectWithinKm) {
        // The flag must surround the selection: SelectItem notifies the row, which would otherwise
        // move the observer.
        row->SetApplying(true);
        browser->SelectItem(row);
        row->SetApplying(false);
    }
    browser->ScrollItemIntoView(row, 0, false);
}

OSErr AddPlaceToUserList(const std::string& country, const std::string& province, const std::string& city,
                         TPlanetLocation& location) {
    TStaticPlanet* body = location.GetStaticRecord();
    if (body == nullptr) return -43;
    const std::string name(reinterpret_cast<const char*>(body->Name().TextPtr()), body->Name().Length());
    const OSErr error = AddUserPlace(country, province, city, location, name);
    // The open table gets the row only once the file has taken the place. The row is made by
    // formatting and parsing a line, so it holds what the line format keeps of the coordinates.
    if (error == 0) {
        if (TLocationListView* list = TLocationListView::GetCurrent())
            list->AddPlaceLine(FormatPlaceLine(city, country, province, location.GetLatitude(), location.GetLongitude(),
                                               location.GetTimeZoneOffset()));
    }
    // Runs after a failed write as well as after a successful one.
    body->ReloadPlaces();
    return error;
}
