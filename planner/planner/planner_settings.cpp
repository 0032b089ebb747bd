/*
 * Keeps the planner's settings as one set of static variables shared by the whole program, and
 * moves them to and from a preferences list. ReadSettings and WriteSettings use the same eight
 * keys, so a setting added to one needs its line in the other, and its start value in
 * RestoreDefaults. The variables hold their defaults before anything is read, and a null list
 * leaves them as they are.
 */
#include "planner/planner/planner_settings.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/value_list.h"

namespace {

constexpr double kDefaultMinimumAltitude = 0.17453292519943295;   // 10°
constexpr double kRightAngle = 1.5707963267948966;

// Each number is the item under which a setting is saved, from 1 for kKeyDeepSky to 8 for
// kKeyExportFormat. A new key belongs at the end: in the middle it would shift the later ones, and
// preferences already saved would be read into the wrong settings.
enum : int16_t {
    kKeyDeepSky = 1,
    kKeyStars,
    kKeyPlanets,
    kKeyComets,
    kKeyDarkOnly,
    kKeySuggest,
    kKeyMinimumAltitude,
    kKeyExportFormat,
};

// Brings a stored limit into range: -5 becomes 0 and 250000 becomes 100000.
int32_t ClampLimit(int32_t value) { return std::clamp(value, 0, kPlannerCandidateLimit); }

}  // namespace

int32_t TPlannerSettingsValues::sDeepSkyLimit = kPlannerCandidateLimit;
int32_t TPlannerSettingsValues::sStarLimit = 0;
bool TPlannerSettingsValues::sShowPlanets = true;
bool TPlannerSettingsValues::sShowComets = false;
bool TPlannerSettingsValues::sDeepSkyDarkOnly = true;
bool TPlannerSettingsValues::sSuggest = true;
double TPlannerSettingsValues::sMinimumAltitude = kDefaultMinimumAltitude;
int32_t TPlannerSettingsValues::sExportFormat = kPlannerExportText;

// These values repeat the initialisers above, so the two sets must be changed together.
void TPlannerSettingsValues::RestoreDefaults() {
    sDeepSkyLimit = kPlannerCandidateLimit;
    sStarLimit = 0;
    sShowPlanets = true;
    sShowComets = false;
    sDeepSkyDarkOnly = true;
    sSuggest = true;
    sMinimumAltitude = kDefaultMinimumAltitude;
    sExportFormat = kPlannerExportText;
}

void TPlannerSettingsValues::ReadSettings(const TValueList* list) {
    if (list == nullptr) return;
    int32_t number = 0;
    if (list->GetLong(kPlannerKeysListID, kKeyDeepSky, number)) sDeepSkyLimit = ClampLimit(number);
    if (list->GetLong(kPlannerKeysListID, kKeyStars, number)) sStarLimit = ClampLimit(number);
    list->GetBoolean(kPlannerKeysListID, kKeyPlanets, sShowPlanets);
    list->GetBoolean(kPlannerKeysListID, kKeyComets, sShowComets);
    list->GetBoolean(kPlannerKeysListID, kKeyDarkOnly, sDeepSkyDarkOnly);
    list->GetBoolean(kPlannerKeysListID, kKeySuggest, sSuggest);
    double altitude = 0.0;
    // A NaN fails the range test and leaves the setting.
    if (list->GetDouble(kPlannerKeysListID, kKeyMinimumAltitude, altitude) && altitude == altitude)
        sMinimumAltitude = std::clamp(altitude, 0.0, kRightAngle);
    // A number other than 2 selects plain text, so a stored 0 or 7 ends as 1.
    if (list->GetLong(kPlannerKeysListID, kKeyExportFormat, number))
        sExportFormat = number == kPlannerExportTabs ? kPlannerExportTabs : kPlannerExportText;
}

void TPlannerSettingsValues::WriteSettings(TValueList* list) {
    if (list == nullptr) return;
    list->SetLong(kPlannerKeysListID, kKeyDeepSky, sDeepSkyLimit, false);
    list->SetLong(kPlannerKeysListID, kKeyStars, sStarLimit, false);
    list->SetBoolean(kPlannerKeysListID, kKeyPlanets, sShowPlanets, false);
    list->SetBoolean(kPlannerKeysListID, kKeyComets, sShowComets, false);
    list->SetBoolean(kPlannerKeysListID, kKeyDarkOnly, sDeepSkyDarkOnly, false);
    list->SetBoolean(kPlannerKeysListID, kKeySuggest, sSuggest, false);
    list->SetDouble(kPlannerKeysListID, kKeyMinimumAltitude, sMinimumAltitude, 1, 18, false);
    list->SetLong(kPlannerKeysListID, kKeyExportFormat, sExportFormat, false);
}
