#include "app/startup/startup_services.h"
#include <windows.h>

int32_t SystemProcessorCode() {
    SYSTEM_INFO info {};
    GetSystemInfo(&info);
    // Every system this program runs on is of the NT family.
    return ProcessorCodeFor(info.wProcessorArchitecture, info.wProcessorLevel, true);
}
