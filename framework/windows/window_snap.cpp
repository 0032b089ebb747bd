// Snapping while a window is dragged: pure offset arithmetic and its Win32 side.
#include "framework/windows/window_snap.h"
#include "foundation/os/event_record.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "toolbox/win32/system_events.h"
#include <cstdlib>
#include <vector>

namespace {

// The nearest of the candidates so far; a later one wins only when strictly nearer.
struct Best {
    // The caller seeds this with a real offset, so there is always an answer; sizes are compared,
    // the sign is kept.
    int32_t value;
    void Try(int32_t candidate) {
        if (std::abs(candidate) < std::abs(value)) value = candidate;
    }
};

QDRect Grown(const QDRect& r, int16_t by) {
    return QDRect{int16_t(r.top - by), int16_t(r.left - by), int16_t(r.bottom + by), int16_t(r.right + by)};
}

// Strict comparisons: rectangles that merely share an edge do not intersect, so a neighbour
// exactly the snap distance away is passed over.
bool Intersect(const QDRect& a, const QDRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct NeighbourWalk {
    const LWindow* moving;
    std::vector<SnapNeighbour> found;
};

BOOL CALLBACK CollectNeighbour(HWND native, LPARAM data) {
    auto& walk = *reinterpret_cast<NeighbourWalk*>(data);
    LWindow* w = LWindow::FindByNativeHandle(native);
    // The moving window must be skipped, or its own present frame would offer edges to snap back
    // to; TRUE keeps the enumeration going.
    if (w == nullptr || w == walk.moving || !w->IsVisible()) return TRUE;
    walk.found.push_back(SnapNeighbour{w->GetFrameRectGlobal(), w->GetContentRectGlobal(), w->SnapScrollBarThickness()});
    return TRUE;
}

}  // namespace

WindowSettings& ApplicationWindowSettings() {
    static WindowSettings settings;
    return settings;
}

QDPoint BestSnapOffsets(const QDRect& moving, const QDRect& screen, std::span<const SnapNeighbour> neighbours,
                        int16_t distance) {
    // Each axis starts from a screen edge, so without neighbours the screen alone decides. With
    // moving.top 95 and screen.top 0 this is -95; a neighbour's frame.bottom of 100 gives +5 and
    // beats it.
    Best dy{screen.top - moving.top};
    dy.Try(screen.bottom - moving.bottom);
    Best dx{screen.left - moving.left};
    dx.Try(screen.right - moving.right);
    for (const SnapNeighbour& n : neighbours) {
        // Without this test a window far off to the side could still pull on the vertical axis.
        if (!Intersect(Grown(n.frame, distance), moving)) continue;
        dy.Try(n.frame.top - moving.top);
        dy.Try(n.content.top - moving.top);
        if (n.content.bottom - n.content.top > 1) dy.Try(n.frame.bottom - moving.top);
        dy.Try(n.frame.bottom - moving.bottom);
        dy.Try(n.frame.top - moving.bottom);
        dx.Try(n.frame.left - moving.left);
        dx.Try(n.frame.right - moving.left);
        dx.Try(n.frame.left - moving.right);
        dx.Try(n.frame.right - moving.right);
        if (n.scrollBarThickness > 0) {
            // One pixel less than the thickness: content.bottom 400 and thickness 16 put the edge
            // at 385, not 384.
            dy.Try(n.content.bottom - (n.scrollBarThickness - 1) - moving.bottom);
            dx.Try(n.content.right - (n.scrollBarThickness - 1) - moving.right);
        }
    }
    // Offsets beyond the 16-bit range are never within a snap distance.
    auto clamp16 = [](int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
    return QDPoint{clamp16(dy.value), clamp16(dx.value)};
}

void SnapWindowPosition(RECT& proposed, LWindow& window) {
    if (IsKeyHeldDown(VK_SHIFT)) return;
    const int16_t distance = ApplicationWindowSettings().snapDistance;
    // Where the frame is now, moved as far as the mouse went since the press.
    QDPoint cursor;
    GetGlobalMousePoint(cursor);
    QDRect moving = window.GetFrameRectGlobal();
    const int32_t moveH = int32_t(cursor.h) - gToolboxEventRecord.where.h;
    const int32_t moveV = int32_t(cursor.v) - gToolboxEventRecord.where.v;
    moving = QDRect{int16_t(moving.top + moveV), int16_t(moving.left + moveH), int16_t(moving.bottom + moveV),
                    int16_t(moving.right + moveH)};

    NeighbourWalk walk{&window, {}};
    // Returns only after the last callback, so the walk can live on the stack; only the calling
    // thread's windows are visited.
    EnumThreadWindows(GetCurrentThreadId(), CollectNeighbour, reinterpret_cast<LPARAM>(&walk));

    const QDPoint offsets = BestSnapOffsets(moving, GetMainScreenBounds(), walk.found, distance);
    // The axes snap separately: with distance 10, offsets v = -4 and h = 37 change only top and
    // bottom, while left and right stay as proposed. Both edges take the same offset, which keeps
    // the height.
    if (std::abs(offsets.v) <= distance) {
        proposed.top = moving.top + offsets.v;
        proposed.bottom = moving.bottom + offsets.v;
    }
    if (std::abs(offsets.h) <= distance) {
        proposed.left = moving.left + offsets.h;
        proposed.right = moving.right + offsets.h;
    }
}
