#pragma once
// The search behind the Tab and O keys: the clock of a view moved to a body's next (or
// previous) rising or setting.
#include "foundation/time/calendar.h"

class TSituation;
class TSelection;

// The nearest rising or setting of the body after the situation's instant (backwards: before
// it, and at least ten minutes before, so that repeated steps do not stay on one event),
// searched over the day of the instant and the next (backwards: the two before), within
// [first, last]. The searches run on the program's scratch situation. NaN when there is none.
JulianDay FindRiseOrSet(TSituation& situation, const TSelection& body, bool backwards, JulianDay first,
                        JulianDay last);

// Sets the situation's clock (clamped to the edition's range) to that event; false, and the
// clock left alone, when there is none or no body.
bool StepClockToRiseOrSet(TSituation& situation, const TSelection* body, bool backwards, JulianDay first,
                          JulianDay last);
