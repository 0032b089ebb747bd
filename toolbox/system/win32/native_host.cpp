/*
 * Looks in the loaded ntdll for wine_get_version, an export that wine adds.
 */
#include "toolbox/system/native_host.h"

#include <windows.h>

namespace toolbox_system {

bool IsRunningUnderWine() {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace toolbox_system
