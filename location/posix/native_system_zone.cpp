#include <ctime>

#include "location/home_location.h"

SystemZone NativeSystemZone() {
    const time_t now = time(nullptr);
    tm local{};
    SystemZone zone;
    if (localtime_r(&now, &local) == nullptr) return zone;
    zone.daylight = local.tm_isdst > 0;
    // Bias excludes daylight time: UTC − local standard time.
    zone.biasMinutes = int32_t(-local.tm_gmtoff / 60) + (zone.daylight ? 60 : 0);
    return zone;
}
