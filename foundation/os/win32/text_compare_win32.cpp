#include "foundation/os/text_compare.h"
#include <windows.h>

int16_t CompareText(const void* first, const void* second, int16_t firstLength, int16_t secondLength) {
    // -1 would mean "zero-terminated" to the system; our runs always carry their length.
    if (firstLength < 0 || secondLength < 0) return 1;
    if ((first == nullptr && firstLength > 0) || (second == nullptr && secondLength > 0)) return 1;
    // The system rejects a null run even when it is empty.
    LPCSTR a = first != nullptr ? static_cast<LPCSTR>(first) : "";
    LPCSTR b = second != nullptr ? static_cast<LPCSTR>(second) : "";
    int result = CompareStringA(LOCALE_SYSTEM_DEFAULT, 0, a, firstLength, b, secondLength);
    if (result == CSTR_LESS_THAN) return -1;
    if (result == CSTR_EQUAL) return 0;
    return 1;
}

void UpperCaseBytes(void* bytes, uint32_t count) {
    if (bytes != nullptr && count > 0) CharUpperBuffA(static_cast<LPSTR>(bytes), DWORD(count));
}
