/*
 * Works out the figures, lines and texts of the space indicator as plain values, leaving the
 * drawing to its callers. The scale and bar functions depend on their arguments alone; the text
 * functions take templates from the string list and put a formatted value in place of the @1 mark.
 * For a place in space, one distance test decides both the frame of the angles and which templates
 * go with them.
 */
#include "location/space_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/vectors.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/localizer.h"
#include "location/location_string_lists.h"
#include "location/location_text.h"
#include "location/stationary_location.h"

namespace {

constexpr int16_t kSpeedLineItem = 7;
constexpr double kNearLimitMetres = 760.0 * kMetresPerAU;
constexpr double kKnownUniverseMetres = 1.2771715070277535e26;

void ReplaceAt1(LStr255& text, const LString& value) {
    // The position counts from 1, so 0 means that the mark is absent, and the text then stays as
    // it is.
    const uint8_t at = text.FindBytes("@1", 2, 1);
    if (at != 0) text.ReplaceRange(at, 2, value.TextPtr(), value.Length());
}

}  // namespace

TIndicatorBox GetIndicatorFrame(int32_t centreH, int32_t centreV) {
    return {centreH - kIndicatorWidth / 2, centreV - kIndicatorHeight / 2, centreH + kIndicatorWidth / 2,
            centreV + kIndicatorHeight / 2};
}

std::vector<TMarkLine> PickMarkLines(const TIndicatorBox& box, const TPickCandidate& first,
                                     const TPickCandidate& second) {
    std::vector<TMarkLine> lines;
    if (first.present) {
        const int32_t x = first.h, y = first.v;
        lines.push_back({box.left, y, box.right, y, false});
        lines.push_back({x, box.top, x, box.bottom, false});
        lines.push_back({box.left, y, box.left + 20, y, true});
        lines.push_back({x, box.top, x, box.top + 20, true});
    }
    // A lower score is better. An empty first candidate keeps 1e40, so the second can then be
    // marked alone.
    if (second.present && second.score < first.score) {
        const int32_t x = second.h, y = second.v;
        lines.push_back({x - 100, y, x + 100, y, false});
        lines.push_back({x, y - 100, x, y + 100, false});
        lines.push_back({x - 100, y, x - 80, y, true});
        lines.push_back({x, y - 100, x, y - 80, true});
    }
    return lines;
}

std::vector<TScaleMark> AzimuthScaleMarks(double degrees) {
    std::vector<TScaleMark> marks;
    const double start = degrees - 40.0;
    // The left edge lies 40° before the middle, which is 120 px at 3 px a degree. For 100° the
    // marks are 80 at 60, 100 at 120 and 120 at 180; the 60 at offset 0 is skipped.
    int32_t value = int32_t(std::trunc(start / 20.0)) * 20;
    for (int32_t x = int32_t(std::trunc((value - start) * 3.0)); x < kIndicatorWidth - 11; x += 60, value += 20) {
        // The remainder keeps its sign in C++, so −20 needs the second step to become 340.
        if (x > 0) marks.push_back({((value % 360) + 360) % 360, x});
    }
    return marks;
}

std::vector<TScaleMark> AltitudeScaleMarks(double degrees) {
    std::vector<TScaleMark> marks;
    const double top = degrees + 25.0;
    // For 85° the top is 110: values 110 and 100 are passed over, and 90 is the first mark, at 80
    // px.
    int32_t value = int32_t(std::trunc(top / 10.0)) * 10;
    for (int32_t y = int32_t(std::trunc((top - value) * 4.0)); y < kIndicatorHeight; y += 40, value -= 10) {
        if (y > 0 && value >= -90 && value <= 90) marks.push_back({value, y});
    }
    return marks;
}

void GetIndicatorTexts(TStationaryLocation& place, LStr255 (&lines)[3]) {
    const double d = place.GetDistance() * kMetresPerAU;
    const bool near = d <= kNearLimitMetres;
    TCartesian p;
    place.GetPosition(near ? kFrameEclipticOfDate : kFrameSupergalactic, p);
    TSpherical s;
    s.SetFromCartesian(p);
    LStr255 value;
    if (d < kKnownUniverseMetres) {
        lines[0].AssignStringListItem(kSpaceTextsListID, 1);
        FormatDistanceText(d, 4, value, kDistanceAutomatic);
        ReplaceAt1(lines[0], value);
    } else {
        lines[0].AssignStringListItem(kSpaceTextsListID, 2);
    }
    lines[1].AssignStringListItem(kSpaceTextsListID, near ? 5 : 3);
    FormatTurnDegrees(s.longitude, value, 5, true);
    ReplaceAt1(lines[1], value);
    lines[2].AssignStringListItem(kSpaceTextsListID, near ? 6 : 4);
    FormatDegrees(s.latitude, value, 5, true);
    ReplaceAt1(lines[2], value);
}

void GetShipSpeedLine(double auPerHour, LStr255& out, bool& faster) {
    constexpr double kLightAUPerHour = 7.214359735740139;
    faster = auPerHour > kLightAUPerHour;
    out.AssignStringListItem(kSpaceTextsListID, kSpeedLineItem);
    LStr255 value;
    FormatFractionOfLightSpeed(auPerHour, value, 3);
    ReplaceAt1(out, value);
}

TBarSplit SplitInstrumentBar(int32_t width, double fraction) {
    const double f = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0);
    // The added 1 lets the two parts meet despite truncation: width 10 and fraction 0.25 give 8
    // and 2 columns, where 7 and 2 would leave a gap.
    return {std::min(width, int32_t(width * (1.0 - f) + 1.0)), int32_t(width * f)};
}
