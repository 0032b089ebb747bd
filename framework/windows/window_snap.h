#pragma once
// Snapping a window that is being dragged to the screen's edges and to the other windows.
#include "foundation/geometry/points_rects.h"
#include "framework/windows/window_settings.h"
#include <cstdint>
#include <span>
#include <windows.h>

class LWindow;

// Another visible window that a dragged one may line up with (screen coordinates).
struct SnapNeighbour {
    QDRect frame;
    QDRect content;
    int16_t scrollBarThickness = 0;   // 0: no scroll bars to line up with
};

// The offsets that line the moving outer rectangle up with the nearest screen edge or
// neighbour edge, vertical (v) and horizontal (h); nearer candidates win, ties keep the first.
QDPoint BestSnapOffsets(const QDRect& moving, const QDRect& screen, std::span<const SnapNeighbour> neighbours,
                        int16_t distance);

// Moves the proposed outer rectangle of a dragged window onto the edges within the snap
// distance; nothing with Shift held down.
void SnapWindowPosition(RECT& proposed, LWindow& window);
