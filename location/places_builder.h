#pragma once
// Making the Earth's places file from a gazetteer: the comma-separated gazetteer with its
// country and province tables, or places a converter has already read. Each place that
// passes the size rule becomes one line of the places format, with its coordinates as
// parsed (not as typed) and its zone.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Code → name, as the country and province tables give them (a province's key is the
// country code followed by the province code). A later entry replaces an earlier one.
using PlaceNameTable = std::map<std::string, std::string>;

struct GazetteerPlace {
    std::string name;
    std::string countryCode;
    std::string provinceCode;   // as the province table keys it, after the country code
    std::string rank;           // copied to the output's last field
    double latitude = 0.0;      // radians, north positive
    double longitude = 0.0;     // radians, east positive
};

// The zone of a place, hours east of Greenwich; NaN when none is known.
using PlaceZoneFinder = std::function<double(const GazetteerPlace&)>;

// Deletes every "@" together with the byte after it (an "@" at the end alone).
void StripAtPairs(std::string& text);

// The size classes A to D of a gazetteer line decide whether a place is taken.
bool PassesSizeRule(std::string_view countryCode, long a, long b, long c, long d);

// Country table lines: code, name. Province table lines: ignored, name, province code,
// country code (a line of fewer fields adds nothing). Quotes are removed, blanks trimmed
// and "@" pairs stripped from names.
PlaceNameTable ReadCountryTable(std::string_view text);
PlaceNameTable ReadProvinceTable(std::string_view text);

// One gazetteer line: false when the place fails the size rule. Fields: ignored, name,
// size A, country code, province code (one character gets a leading "0"), ignored, size B
// (also the rank), sizes C and D, ignored, longitude text, latitude text.
bool ParseGazetteerLine(std::string_view line, GazetteerPlace& out);

// The place's line of the places file: the names looked up in the tables (empty when the
// code is missing), "@" pairs stripped, the zone rounded to a tenth of an hour (0 unknown).
std::string FormatGazetteerPlace(const GazetteerPlace& place, const PlaceNameTable& countries,
                                 const PlaceNameTable& provinces, double zoneHours);

// The whole file from a gazetteer text. A line longer than the places line limit is
// skipped and the reading goes on.
std::string BuildPlacesText(std::string_view gazetteer, const PlaceNameTable& countries,
                            const PlaceNameTable& provinces, const PlaceZoneFinder& zoneOf);
