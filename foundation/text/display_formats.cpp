/*
 * Keeps the display choices in variables shared by the whole program, behind plain getters and
 * setters. A setter stores the item number as given, without a range check, so code that switches
 * on it must cope with unknown values.
 */
#include "foundation/text/display_formats.h"

namespace {
int32_t gAltitudeFormat = 1;
int32_t gAzimuthFormat = 1;
int32_t gRightAscensionFormat = 1;
int32_t gDeclinationFormat = 1;
bool gDistancesInParsecs = false;
}  // namespace

int32_t GetAltitudeFormat() { return gAltitudeFormat; }
void SetAltitudeFormat(int32_t item) { gAltitudeFormat = item; }
int32_t GetAzimuthFormat() { return gAzimuthFormat; }
void SetAzimuthFormat(int32_t item) { gAzimuthFormat = item; }
int32_t GetRightAscensionFormat() { return gRightAscensionFormat; }
void SetRightAscensionFormat(int32_t item) { gRightAscensionFormat = item; }
int32_t GetDeclinationFormat() { return gDeclinationFormat; }
void SetDeclinationFormat(int32_t item) { gDeclinationFormat = item; }
bool GetDistancesInParsecs() { return gDistancesInParsecs; }
void SetDistancesInParsecs(bool parsecs) { gDistancesInParsecs = parsecs; }

// Repeats the starting values above; a changed default has to be changed in both places.
void ResetDisplayFormats() {
    gAltitudeFormat = gAzimuthFormat = gRightAscensionFormat = gDeclinationFormat = 1;
    gDistancesInParsecs = false;
}
