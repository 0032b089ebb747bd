#pragma once
// The values a user types into the location dialog's fields, read as the location takes
// them, and the orders of the place list's rows. No window is needed for either.
#include <cstdint>
#include <optional>
#include <string>

class LString;
class TLocation;

// A time-zone offset typed in hours: whole seconds, truncated toward zero. None unless the
// text is one plain number from -24 to 24.
std::optional<int32_t> ReadTimeZoneHours(const LString& text);

// A latitude or longitude typed whole, radians: an angle (degrees, or degrees, minutes and
// seconds with their marks, or hours) and at most a hemisphere word, as the live readers of
// the fields take it. None when anything else is in the text, or when the angle lies beyond
// 90° (latitude) or 180° (longitude) on either side.
std::optional<double> ReadLatitudeField(const LString& text);
std::optional<double> ReadLongitudeField(const LString& text);

// A direction's angle typed whole (degrees, or with the marks of an angle, minutes and seconds
// below 60), radians, within 360° on either side; none for anything else.
std::optional<double> ReadDirectionAngleField(const LString& text);
// The same for an angle from a pole's direction to the other's (a latitude, an altitude, a
// declination): within 90° on either side, for past a pole it would fold over it.
std::optional<double> ReadLatitudeAngleField(const LString& text);
// The same of any size, for a field that names its own range when it refuses one.
std::optional<double> ReadAnyAngleField(const LString& text);

// An elevation typed whole (a distance, metres when no unit is typed) that the location
// takes as it stands; none for a text that does not read whole or a value it would change.
std::optional<double> ReadElevationField(const LString& text, TLocation& location);

// The distance from the origin a fixed point in space may take, AU: zero or less becomes
// 0.1 mm, keeping the point's direction.
double ClampSpaceRadius(double au);

// What the place list orders its rows by.
struct PlaceRowKey {
    std::string name;
    std::string country;
    std::string province;   // empty when the place has none
    double latitude = 0.0;  // radians
    double longitude = 0.0;
    uint64_t serial = 0;    // creation order: breaks every tie
};

// The list's columns.
enum : uint32_t {
    kPlaceColumnCity = 0x43697479,      // 'City'
    kPlaceColumnProvince = 0x50726F76,  // 'Prov'
    kPlaceColumnCountry = 0x436F756E,   // 'Coun'
    kPlaceColumnLatitude = 0x4C617469,  // 'Lati'
    kPlaceColumnLongitude = 0x4C6F6E67, // 'Long'
};

// Negative, zero or positive as a goes before, with or after b under the sort column. Two
// different rows (different serials) never compare equal, so the order is a strict weak
// one in every column: names, countries and provinces upper-cased; latitude and longitude
// larger first. Descending reverses it.
int32_t ComparePlaceRows(const PlaceRowKey& a, const PlaceRowKey& b, uint32_t column, bool descending);
// A row against typed text: the text column's value against the upper-cased key; for
// latitude and longitude the key is degrees and a row lies before it when its value is
// larger, after it otherwise. Zero for an unknown column.
int32_t ComparePlaceRowToKey(const PlaceRowKey& row, const std::string& key, uint32_t column, bool descending);
// Whether the row the typed text finds is the place it names: a text column's value begins
// with the text (upper-cased); an angle column takes the nearest row; an unknown column none.
bool PlaceRowAnswersTyping(const PlaceRowKey& row, const std::string& typed, uint32_t column);
