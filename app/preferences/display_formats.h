#pragma once
// The display-format preferences, fields of the preference record: how angles and
// distances are shown. Each format is the 1-based item of its popup in the preferences
// panel; the text formatters read them at every call, so a change shows at the next redraw.
#include <cstdint>

int32_t GetAltitudeFormat();
void SetAltitudeFormat(int32_t item);
int32_t GetAzimuthFormat();
void SetAzimuthFormat(int32_t item);
int32_t GetRightAscensionFormat();
void SetRightAscensionFormat(int32_t item);
int32_t GetDeclinationFormat();
void SetDeclinationFormat(int32_t item);
// Set when the distance popup is on its second item: large distances in parsecs.
bool GetDistancesInParsecs();
void SetDistancesInParsecs(bool parsecs);
// The factory formats (altitude 2, azimuth 5, right ascension 2, declination 2), light-years.
void ResetDisplayFormats();
