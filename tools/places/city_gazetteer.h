#pragma once
// The Earth's places from the city table of the npm package city-timezones, with country
// and province names from the ISO 3166 tables of Debian's iso-codes: every city becomes a
// place (the table is already a choice of notable cities), its zone the standard offset of
// its IANA zone in the build host's tz database.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "location/places_builder.h"

namespace places {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CityGazetteer {
    std::vector<GazetteerPlace> places;   // in the city table's order
    std::vector<std::string> zones;       // the IANA zone of each place; empty when none
    PlaceNameTable countries;             // alpha-2 code → name
    PlaceNameTable provinces;             // country code + subdivision code → name
};

// Reads the three JSON texts (cityMap.json, iso_3166-1.json, iso_3166-2.json). Texts are
// turned into Windows-1252; a city name that does not fit takes its ASCII form. A province
// the ISO table does not know keeps the city table's own name, and so does a country.
// Throws SourceError for a text that is not what these packages hold.
CityGazetteer ReadCityGazetteer(std::string_view cityMap, std::string_view countries, std::string_view subdivisions);

// The standard offset of an IANA zone, hours: the smaller of its offsets at 2024-01-15 and
// 2024-07-15, 12:00 UTC (daylight time only ever adds), from the tz database in zoneFolder.
// NaN for a zone the database does not hold.
double StandardOffsetHours(const std::string& zone, const std::string& zoneFolder);

// The places file: each place with its zone's offset; a place without a known zone takes
// that of the nearest place that has one.
std::string BuildEarthPlaces(const CityGazetteer& gazetteer, const std::string& zoneFolder);

}  // namespace places
