#pragma once
// The ranges the program's readers accept for the numbers of the preference record (kept
// with each field in its table): the preferences file's check resets a value outside its
// range to the factory value, and the preferences window keeps what the user enters inside it.
#include <cstddef>
#include <cstdint>
#include "app/preferences/preferences.h"

// The field of the key when its readers hold it to a range (its low and high), else null.
const PreferenceField* FindPreferenceRange(int16_t listID, int16_t item);
// The value inside the key's range: below it the low end, above it the high end, NaN the
// low end. A key without a range keeps the value.
double ClampToPreferenceRange(int16_t listID, int16_t item, double value);
// The same for a whole number.
int32_t ClampToPreferenceRange(int16_t listID, int16_t item, int32_t value);

// Text typed into a number field as a whole number: blanks around it, an optional sign and
// digits, inside the 32-bit range. False for anything else.
bool ParseWholeNumber(const char* text, size_t length, int32_t& out);
