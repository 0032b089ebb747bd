/*
 * Turns an indicator's state into display text without changing the indicator: placement and frame
 * choose a string-list item, and for a fixed one the formatted angles then replace its @1 and @2
 * markers.
 */
#include "layers/finder/indicator_texts.h"

#include "foundation/text/angle_text.h"
#include "foundation/time/localizer.h"
#include "layers/finder/indicator.h"
#include "scene/situation/situation.h"

namespace {

enum : int16_t { kCentredItem = 6, kOffCentreItem = 7, kEquatorialItem = 8, kHorizonItem = 9 };

// The first marker of the text takes the value; a text without it stays as it is.
void ReplaceMarker(LString& text, const char* marker, const LString& value) {
    // Positions count from 1, so 0 means the marker is absent. A marker must be exactly two bytes
    // long, as both calls here assume.
    const uint8_t at = text.FindBytes(marker, 2, 1);
    if (at != 0) text.ReplaceRange(at, 2, value.TextPtr(), value.Length());
}

}  // namespace

void FormatIndicatorSize(const TIndicator& indicator, LString& out) { FormatDegrees(indicator.GetSize(), out, 3, true); }

void DescribeIndicatorPlace(const TIndicator& indicator, TSituation* situation, LString& out) {
    if (indicator.IsCentred()) {
        const bool onCentre = indicator.GetVerticalOffset() == 0 && indicator.GetHorizontalOffset() == 0;
        out.AssignStringListItem(kIndicatorTextsListID, onCentre ? kCentredItem : kOffCentreItem);
        return;
    }
    // Starts as the stored vector, so there is a direction to format even if GetDirection leaves
    // it alone.
    TCartesian direction = indicator.GetFixedPosition();
    indicator.GetDirection(situation, direction, 0.0);
    LStr255 first, second;
    TSpherical at;
    if (indicator.GetFrame() == kHorizonFrame) {
        TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
        TCartesian horizon = direction;
        // The direction is taken as equatorial, so a place fixed in the horizon frame has to be
        // converted back. With no situation or no localizer it is formatted as it stands.
        if (localizer != nullptr) localizer->Convert(kEquatorialFrame, kHorizonFrame, direction, horizon);
        at.SetFromCartesian(horizon);
        out.AssignStringListItem(kIndicatorTextsListID, kHorizonItem);
        FormatDegrees(at.latitude, first, 0, true);
        FormatTurnDegrees(at.longitude, second, 0, true);
    } else {
        at.SetFromCartesian(direction);
        out.AssignStringListItem(kIndicatorTextsListID, kEquatorialItem);
        FormatAngleForStyle(at.longitude, first, true);
        FormatDegrees(at.latitude, second, 0, true);
    }
    ReplaceMarker(out, "@1", first);
    ReplaceMarker(out, "@2", second);
}
