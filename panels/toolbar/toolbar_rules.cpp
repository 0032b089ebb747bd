/*
 * Holds the toolbar's decisions as plain functions that keep no state between calls. The slide
 * steps and the page arithmetic work on bare pixel numbers, so the views only have to apply the
 * results. The elevation and status functions read a location or a clock and answer through their
 * out parameters.
 */
#include "panels/toolbar/toolbar_rules.h"

#include <cmath>

#include "foundation/core/lstring.h"
#include "foundation/text/number_text.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/location_time.h"
#include "foundation/time/long_date.h"
#include "location/field_values.h"
#include "location/location.h"

namespace {

constexpr int16_t kStatusWordsList = 10160;
constexpr int16_t kRealTimeItem = 1;

}  // namespace

std::vector<int32_t> ToolbarSlideSteps(int32_t height, int32_t unit, bool animate) {
    std::vector<int32_t> steps;
    if (height <= 0) return steps;
    int32_t moved = 0;
    // Height 50 with unit 20 gives 20, 20, 10. The strict comparison keeps the last step above
    // zero: height 40 gives 20, 20.
    if (animate && unit > 0)
        for (; moved + unit < height; moved += unit) steps.push_back(unit);
    steps.push_back(height - moved);
    return steps;
}

bool ToolbarSpanShows(const ToolbarSpan& span, int32_t start, int32_t end, int32_t offset) {
    return span.left - offset >= start && span.right - offset <= end;
}

int32_t NextToolbarPage(const std::vector<ToolbarSpan>& spans, int32_t start, int32_t end, int32_t offset) {
    const ToolbarSpan* next = nullptr;
    for (const ToolbarSpan& span : spans) {
        // Take spans 0-50, 50-110 and 110-160 with start 0 and end 100. Offset 0 leads to 50, 50
        // to 110, and 110 to 0. Demanding a left edge beyond start makes the offset grow at each
        // turn, so paging comes to an end.
        const bool cut = span.right - offset > end && span.left - offset > start;
        if (cut && (next == nullptr || span.left < next->left)) next = &span;
    }
    if (next == nullptr) return 0;
    return next->left - start;
}

bool ReadTypedElevation(const LString& text, TLocation& location, double& metres) {
    const std::optional<double> read = ReadElevationField(text, location);
    if (!read) return false;
    metres = *read;
    return true;
}

bool RefusesTypedElevation(const LString& text, TLocation& location) {
    double metres = 0;
    return text.Length() != 0 && !ReadTypedElevation(text, location, metres);
}

DateTimeRecord DateKeepingTimeOfDay(const DateTimeRecord& current, const SLongDateRec& chosen) {
    DateTimeRecord out = current;
    out.year = chosen.year;
    out.month = chosen.month;
    out.day = chosen.day;
    return out;
}

void MakeStatusWord(const TFlowingTime& time, TLocation* location, LString& word) {
    if (time.IsInStep()) {
        word.AssignStringListItem(kStatusWordsList, kRealTimeItem);
        return;
    }
    // The day is named against the present moment in the place's zone, as the time is shown.
    double day = time.GetJulianDay(), now = GetClockJulianDay();
    // Both moments get the place's offset; shifting just one would name the wrong day near
    // midnight.
    if (location != nullptr) {
        location->AddUTCOffset(day);
        location->AddUTCOffset(now);
    }
    word.Assign(LStr255(""));
    DescribeRelativeDay(day, now, word, true, false);
}
