// The rows a place adds to the information panel: what the place is called and where it
// lies in ecliptic coordinates; a place on a body adds its local time, the body's turn at
// its longitude, and its latitude and longitude. Each row reads the live place.
#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/date_text.h"
#include "foundation/time/localizer.h"
#include "location/location_atom.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"

namespace {

constexpr int16_t kPlaceGroup = 9;
constexpr int16_t kTimeGroup = 8;
constexpr int32_t kPositionDigits = 5;

// The id links a row to its value: the atom stores it and hands it back to FormatInfoField. The
// label item picks the title from the list kLocationRowsListID.
struct RowSpec {
    int32_t id;
    int16_t group;
    int16_t labelItem;
};

// Ids must differ across both tables, because a place on a body searches its own table first and
// would hide a base row with the same id.
enum : int32_t {
    kRowDescription = 7000,
    kRowLatitude = 7001,
    kRowLongitude = 7002,
    kRowX = 7100,
    kRowY = 7110,
    kRowZ = 7120,
    kRowDistance = 7200,
    kRowEclipticLatitude = 7210,
    kRowEclipticLongitude = 7220,
    kRowLocalTime = 6705,
    kRowRotation = 6765,
};

// The order here is the order in which the rows are appended. A row added here also needs a case
// in FormatInfoField, or it falls into the default and shows the ecliptic longitude.
constexpr RowSpec kBaseRows[] = {
    {kRowDescription, kPlaceGroup, 1}, {kRowX, kPlaceGroup, 4}, {kRowY, kPlaceGroup, 5},
    {kRowZ, kPlaceGroup, 6}, {kRowDistance, kPlaceGroup, 7}, {kRowEclipticLatitude, kPlaceGroup, 8},
    {kRowEclipticLongitude, kPlaceGroup, 9},
};

constexpr RowSpec kSurfaceRows[] = {
    {kRowLocalTime, kTimeGroup, 2}, {kRowRotation, kTimeGroup, 3},
    {kRowLatitude, kPlaceGroup, 10}, {kRowLongitude, kPlaceGroup, 11},
};

// The array size is deduced, so one function serves both tables. The pointer leads into a constant
// table and stays valid for the whole run; null means the id is not in it.
template <size_t N>
const RowSpec* FindRow(const RowSpec (&rows)[N], int32_t id) {
    for (const RowSpec& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

void AppendRow(const RowSpec& row, TLocation* place, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // The new atom registers itself as a holder of the place, so the place can outlive the row or
    // the row the place.
    rows.push_back(
        std::make_unique<TLocationAtom>(row.id, row.group, LStr255(kLocationRowsListID, row.labelItem), place));
}

}  // namespace

void TLocation::BuildInfoAtoms(TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // AddInfoAtom is virtual, so on a derived place each base id passes through the override first
    // and reaches the base version from there.
    for (const RowSpec& row : kBaseRows) AddInfoAtom(row.id, situation, rows);
}

void TLocation::AddInfoAtom(int32_t id, TClockOwner*, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    if (const RowSpec* row = FindRow(kBaseRows, id)) AppendRow(*row, this, rows);
}

void TLocation::FormatInfoField(int32_t id, LString& text) {
    if (id == kRowDescription) {
        LStr255 description;
        GetDescription(description, true);
        text.Assign(description);
        return;
    }
    // Unknown ids leave before the position is asked for, which keeps the text untouched and
    // leaves the default below with a single possible id, the ecliptic longitude.
    if (FindRow(kBaseRows, id) == nullptr) return;
    TCartesian p;
    // With no localizer the values stay in the J2000 frame.
    GetPosition(kFrameEclipticOfDate, p);
    TSpherical s;
    s.SetFromCartesian(p);
    LStr255 value;
    switch (id) {
        case kRowX: FormatDistanceText(p.x * kMetresPerAU, kPositionDigits, value, kDistanceAutomatic); break;
        case kRowY: FormatDistanceText(p.y * kMetresPerAU, kPositionDigits, value, kDistanceAutomatic); break;
        case kRowZ: FormatDistanceText(p.z * kMetresPerAU, kPositionDigits, value, kDistanceAutomatic); break;
        case kRowDistance: FormatDistanceText(p.Length() * kMetresPerAU, kPositionDigits, value, kDistanceAutomatic); break;
        case kRowEclipticLatitude: FormatDegrees(s.latitude, value, kPositionDigits, true); break;
        default: FormatTurnDegrees(s.longitude, value, kPositionDigits, true); break;
    }
    text.Assign(value);
}

void TPlanetLocation::BuildInfoAtoms(TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // The seven base rows come first, then the four of the surface table, eleven in all.
    TLocation::BuildInfoAtoms(situation, rows);
    for (const RowSpec& row : kSurfaceRows) AddInfoAtom(row.id, situation, rows);
}

void TPlanetLocation::AddInfoAtom(int32_t id, TClockOwner* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    // An id found in neither table adds nothing, since the base repeats the search in its own
    // table and ignores a miss.
    if (const RowSpec* row = FindRow(kSurfaceRows, id)) AppendRow(*row, this, rows);
    else TLocation::AddInfoAtom(id, situation, rows);
}

void TPlanetLocation::FormatInfoField(int32_t id, LString& text) {
    switch (id) {
        case kRowLocalTime: {
            DateTimeRecord date;
            GetLocalDate(date);
            LStr255 day, time;
            // Universal time is marked as such where civil time does not apply.
            FormatDateTime(date, day, time, true, UsesCivilTime(nullptr) ? 0 : 1);
            // Only the time part is shown; the formatted day is dropped.
            text.Assign(time);
            break;
        }
        case kRowRotation: {
            TDynamicPlanet* body = BoundBody();
            // Without a bound body there is no rotation to show, and the caller's text stays as it
            // was.
            if (body == nullptr) break;
            LStr255 value;
            // Uses the time for the body from GetBodyTimeCenturies, whereas the overlay's sidereal
            // line uses the clock's instant, so the two readings can differ.
            FormatHMS(body->GetRotationAngle(GetBodyTimeCenturies(), mLongitude), value, false);
            text.Assign(value);
            break;
        }
        case kRowLatitude:
        case kRowLongitude: {
            LStr255 value;
            // Both angles are held in radians and go to the formatters unconverted.
            if (id == kRowLatitude) FormatLatitude(mLatitude, value, true, 3);
            else FormatLongitude(mLongitude, value, true, 3);
            text.Assign(value);
            break;
        }
        default:
            TLocation::FormatInfoField(id, text);
            break;
    }
}
