#include "foundation/os/event_record.h"
#include <windows.h>

void GetGlobalMousePoint(QDPoint& point) {
    int32_t x = 0;
    int32_t y = 0;
    if (MousePositionSource source = GetMousePositionSource()) {
        source(x, y);
    } else {
        POINT cursor{};
        if (GetCursorPos(&cursor)) {
            x = int32_t(cursor.x);
            y = int32_t(cursor.y);
        }
    }
    point = MakeGlobalPoint(x, y);
}
