/*
 * Gives access to the user's choices for showing coordinates and distances. Nothing is kept here:
 * each call goes straight to the shared preferences object, so a new value is seen by the next
 * read. The setters store the value as given.
 */
#include "app/preferences/display_formats.h"
#include "app/preferences/preferences.h"
#include "framework/framework_string_lists.h"

int32_t GetAltitudeFormat() { return ApplicationPreferences().mAltitudeFormat; }
void SetAltitudeFormat(int32_t item) { ApplicationPreferences().mAltitudeFormat = item; }
int32_t GetAzimuthFormat() { return ApplicationPreferences().mAzimuthFormat; }
void SetAzimuthFormat(int32_t item) { ApplicationPreferences().mAzimuthFormat = item; }
int32_t GetRightAscensionFormat() { return ApplicationPreferences().mRAFormat; }
void SetRightAscensionFormat(int32_t item) { ApplicationPreferences().mRAFormat = item; }
int32_t GetDeclinationFormat() { return ApplicationPreferences().mDeclinationFormat; }
void SetDeclinationFormat(int32_t item) { ApplicationPreferences().mDeclinationFormat = item; }
bool GetDistancesInParsecs() { return ApplicationPreferences().mUseParsecs; }
void SetDistancesInParsecs(bool parsecs) { ApplicationPreferences().mUseParsecs = parsecs; }

void ResetDisplayFormats() {
    // The keys are named by their place in a string list, so moving items in that list would reset
    // other preferences. A format added above needs its key added here too, or a reset passes it
    // by.
    ResetPreferenceKeys(ApplicationPreferences(), {{kPreferenceKeysListID, 20},
                                                   {kPreferenceKeysListID, 21},
                                                   {kPreferenceKeysListID, 22},
                                                   {kPreferenceKeysListID, 23},
                                                   {kPreferenceKeysListID, 65}});
}
