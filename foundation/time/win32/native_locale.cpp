#include "foundation/time/date_text.h"

#include <windows.h>

bool NativeLocaleText(uint32_t item, LString& out) {
    char buffer[256] = {};
    // The answer's length counts the terminating zero.
    const int length = GetLocaleInfoA(GetUserDefaultLCID(), LCTYPE(item), buffer, 255);
    if (length <= 0) return false;
    out.AssignRaw(buffer, size_t(length - 1));
    return true;
}
