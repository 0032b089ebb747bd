#pragma once
// The framework's event record and the process-wide flags of the main loop that the
// foundations read or set.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

// 16 bytes, laid out as the toolbox record (2-byte packing).
#pragma pack(push, 2)
struct ToolboxEventRecord {
    uint16_t what = 0;        // 0: null event
    uint32_t message = 0;
    uint32_t when = 0;        // tick count
    QDPoint where;            // screen point, v then h
    uint16_t modifiers = 0;
};
#pragma pack(pop)
static_assert(sizeof(ToolboxEventRecord) == 16, "the event record is 16 bytes");

// The main loop's record, filled from every Win32 message it takes.
extern ToolboxEventRecord gToolboxEventRecord;

// Set while user interaction must not be interrupted by timer ticks (a mouse press being
// handled, an open menu, a save in progress): periodical timer ticks are dropped.
extern bool gTimerTicksSuspended;

// Set by FlagCommandStatusRefresh(true): the next main-loop pass refreshes the menus and
// the toolbar from the target's command status. Every pass clears it at its start.
extern bool gCommandStatusRefreshFlagged;
void FlagCommandStatusRefresh(bool on);

// The cursor in screen coordinates, each coordinate truncated to 16 bits.
void GetGlobalMousePoint(QDPoint& point);

// A screen position (x, y) as a vertical-first point, each coordinate keeping its low
// 16 bits.
QDPoint MakeGlobalPoint(int32_t x, int32_t y);

// Test seam: replaces the system's cursor position (x, y); null restores it. The host
// build has no screen: without a source its cursor stays at (0, 0).
using MousePositionSource = void (*)(int32_t& x, int32_t& y);
void SetMousePositionSource(MousePositionSource source);
// The installed seam, or null.
MousePositionSource GetMousePositionSource();
