#pragma once
// The user's own places: one line appended to the user's places file of the location's
// body, in the preferences folder. A failed write is shown to the user.
#include <cstdint>
#include <string>

#include "toolbox/file_spec.h"

class TPlanetLocation;

// The places file of a body: the built-in one (data folder, never created) or the user's
// (preferences folder, sub-folder created). FindDataFile's answer: 0 found, -43 not there.
int16_t LocatePlacesFile(const std::string& bodyName, FSSpec& out, bool user);

// Appends the place at the location (angles and zone) under the texts given. 0 or the
// failure, which has then been shown in an alert.
OSErr AddUserPlace(const std::string& country, const std::string& province, const std::string& city,
                   const TPlanetLocation& location, const std::string& bodyName);

// The same into a given file.
OSErr AddUserPlaceToFile(const FSSpec& file, const std::string& country, const std::string& province,
                         const std::string& city, const TPlanetLocation& location);

// Shows a failed write of the user's places file: the scene services' report, else the
// platform's alert.
void ReportPlaceWriteFailure(OSErr error);
void NativePlaceWriteAlert(OSErr error);
