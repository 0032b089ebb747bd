/*
 * Defines the main loop's shared record and flags, and holds the replaceable cursor source that
 * the platform's GetGlobalMousePoint can ask for.
 */
#include "foundation/os/event_record.h"
#include "foundation/core/numeric_convert.h"

ToolboxEventRecord gToolboxEventRecord;
bool gTimerTicksSuspended = false;
bool gCommandStatusRefreshFlagged = false;

namespace {
MousePositionSource gMouseSource = nullptr;
}

void FlagCommandStatusRefresh(bool on) { gCommandStatusRefreshFlagged = on; }

// Coordinates beyond 16 bits wrap: x = 70000 gives h = 4464.
QDPoint MakeGlobalPoint(int32_t x, int32_t y) {
    QDPoint point;
    point.v = LowBits16(y);
    point.h = LowBits16(x);
    return point;
}

void SetMousePositionSource(MousePositionSource source) { gMouseSource = source; }
MousePositionSource GetMousePositionSource() { return gMouseSource; }
