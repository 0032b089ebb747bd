#pragma once
// The month and weekday names of the user's locale, as the system gives them in its code
// page. False, with out untouched, when the system gives no text or the number is out of range.
#include <cstdint>

class LString;

// month 1 (January) to 12.
bool GetMonthName(int16_t month, LString& out);
// day 1 (Sunday) to 7 (Saturday).
bool GetDayName(int16_t day, LString& out);
