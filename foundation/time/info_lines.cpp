/*
 * Supplies the default template lookup of the information overlay and the replacement of
 * two-character markers in its lines.
 */
#include "foundation/time/info_lines.h"

#include "foundation/core/lstring.h"

void TInfoLineDrawer::GetLineTemplate(TInfoTemplate which, LString& out) const {
    if (which == TInfoTemplate::kUniversalTime) GetDateLineTemplate(out);
    else if (which == TInfoTemplate::kJulianDay) GetJulianDayTemplate(out);
    else out.AssignRaw(nullptr, 0);
}

bool HasMarker(const LString& text, const char* marker) { return text.FindBytes(marker, 2, 1) != 0; }

void ReplaceFirstMarker(LString& text, const char* marker, const LString& value) {
    // Positions count from 1, so 0 means the marker is absent.
    const uint8_t at = text.FindBytes(marker, 2, 1);
    if (at != 0) text.ReplaceRange(at, 2, value.TextPtr(), value.Length());
}
