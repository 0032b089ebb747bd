#pragma once
// Places files: one place per line, TAB-separated fields (name, country, latitude and
// longitude in degrees, zone in hours, province, rank), lines of at most 255 bytes.
// Reading, writing one line, and applying a place to a surface location.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/file_spec.h"

class TPlanetLocation;

constexpr size_t kPlacesLineLimit = 255;
// The longest text field a written line carries.
constexpr size_t kPlaceFieldLimit = 63;

struct PlaceRecord {
    std::string name;
    std::string country;
    double latitude = 0.0;    // radians, north positive
    double longitude = 0.0;   // radians, east positive
    double zoneSeconds = 0.0;
    std::string province;     // empty: none
};

// Calls back with every line of a text (CR, LF or CR LF ends a line; the ends are not
// passed on), the last one also when it has no end.
void ForEachTextLine(std::string_view text, const std::function<void(std::string_view)>& line);

// False for an empty line (it is no place); anything else gives a record.
bool ParsePlaceLine(std::string_view line, PlaceRecord& out);
// Every place of a file's text. A line longer than the limit is skipped and reading goes
// on after its line end; empty lines are skipped.
std::vector<PlaceRecord> ReadPlacesText(std::string_view text);

// One line as the program writes it, CR LF included. TAB, CR and LF are taken out of the
// texts and each is cut to the field limit, so the line always reads back as one place.
std::string FormatPlaceLine(const std::string& city, const std::string& country, const std::string& province,
                            double latitude, double longitude, int32_t zoneSeconds, const std::string& rank = "0");
// Whether a name, as a written line carries it, names a place: a place with no name cannot
// be told apart from the others in the list.
bool NamesAPlace(const std::string& city);

// Appends a line to a user's places file through a temporary file and a swap; the file is
// made when missing. 0 or the first failure (the file then keeps its former content).
OSErr AppendPlaceLine(const FSSpec& file, const std::string& line);

// The places file name of a body: the first '*' of the template becomes the body's name,
// then the first '$' the suffix.
std::string PlacesFileName(std::string templ, const std::string& bodyName, const std::string& suffix);

// Moves a surface location to a place: angles, 3 m up, and on the Earth the place's zone.
void ApplyPlace(const PlaceRecord& place, TPlanetLocation& location);
