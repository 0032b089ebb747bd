#pragma once
// What the scene toolbar decides without a window: the steps of a slide, the typed
// elevation it accepts, the date a chosen calendar day makes, and its status word.
#include <cstdint>
#include <vector>

#include "foundation/time/calendar.h"

class LString;
class TLocation;
class TFlowingTime;
struct SLongDateRec;

// The distances of a slide of height pixels: steps of unit then the rest when animated
// with unit > 0, else the whole height at once.
std::vector<int32_t> ToolbarSlideSteps(int32_t height, int32_t unit, bool animate);

// A control of a toolbar row: its left and right edges with the row on its first page.
struct ToolbarSpan {
    int32_t left = 0, right = 0;
};

// Whether a control shows whole between start and end with the row shifted left by offset.
bool ToolbarSpanShows(const ToolbarSpan& span, int32_t start, int32_t end, int32_t offset);

// The shift of the page after the one at offset, for a row too narrow for its controls: the
// first control cut at end comes to start (one that cannot show whole even there is passed
// over). After the last page comes the first again (0).
int32_t NextToolbarPage(const std::vector<ToolbarSpan>& spans, int32_t start, int32_t end, int32_t offset);

// The metres of a typed elevation (metres when no unit word is typed); false for empty or
// unreadable text, a value that is not finite, or one outside what the location allows.
bool ReadTypedElevation(const LString& text, TLocation& location, double& metres);

// A typed elevation its field is left with is refused (told, and the field shows the place's
// elevation again) unless the place takes it as it stands or nothing is typed.
bool RefusesTypedElevation(const LString& text, TLocation& location);

// The chosen day's date with the time of day of current.
DateTimeRecord DateKeepingTimeOfDay(const DateTimeRecord& current, const SLongDateRec& chosen);

// The status word: the real-time word while the time runs with the clock, else the
// yesterday, today or tomorrow wording of the local day (empty for any other day).
void MakeStatusWord(const TFlowingTime& time, TLocation* location, LString& word);
