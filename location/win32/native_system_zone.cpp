/*
 * Reads the Windows time zone; Bias excludes the daylight shift, which is only flagged.
 */
#include <windows.h>

#include "location/home_location.h"

SystemZone NativeSystemZone() {
    TIME_ZONE_INFORMATION info{};
    const DWORD result = GetTimeZoneInformation(&info);
    SystemZone zone;
    zone.biasMinutes = int32_t(info.Bias);
    zone.daylight = result == TIME_ZONE_ID_DAYLIGHT;
    return zone;
}
