/*
 * Asks the installed source for the cursor; without one both coordinates stay 0.
 */
#include "foundation/os/event_record.h"

void GetGlobalMousePoint(QDPoint& point) {
    int32_t x = 0;
    int32_t y = 0;
    if (MousePositionSource source = GetMousePositionSource()) source(x, y);
    point = MakeGlobalPoint(x, y);
}
