#pragma once
// Locale-aware text comparison and upper-casing of the system code page (Windows-1252).
#include <cstdint>

// Compares two byte runs by the system default locale, case and accents counting:
// -1 when the first sorts before the second, 0 when equal, 1 otherwise, also when the
// comparison cannot be made (a negative length, a null run with a length).
int16_t CompareText(const void* first, const void* second, int16_t firstLength, int16_t secondLength);

// Upper-cases count bytes in place by the system code page's rules.
void UpperCaseBytes(void* bytes, uint32_t count);
