// The keyboard mark of lists: whether a list has the keys, and its dotted outline.
#include "framework/panes/keyboard_mark.h"
#include "framework/commander/commander.h"
#include "framework/panes/pane.h"
#include "render/port/tavrin_gdi.h"
#include <windows.h>

bool PaneHasKeyboard(LPane& pane) {
    auto* commander = dynamic_cast<LCommander*>(&pane);
    if (commander == nullptr || !commander->IsTarget()) return false;
    HWND focus = GetFocus();
    return focus != nullptr && focus == pane.GetNativeWindow();
}

// Every other pixel of the outline, counted from the rectangle's corner, so that a part
// drawn again lands on the same pixels. Each dot is black or white against the pixel beside
// it along the outline, which no dot covers: the mark shows on a dark row as on a light one,
// and drawing it again picks the same.
void DrawKeyboardMark(const QDRect& rect) {
    HDC dc = TTavrinGDI::Get().CurrentDC();
    if (dc == nullptr || rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
    auto dot = [&](int h, int v, int besideH, int besideV) {
        if (((h - rect.left) + (v - rect.top)) % 2 != 0) return;
        const COLORREF beside = GetPixel(dc, besideH, besideV);
        const int light = beside == CLR_INVALID ? 255 : (GetRValue(beside) * 3 + GetGValue(beside) * 6 + GetBValue(beside)) / 10;
        SetPixelV(dc, h, v, light >= 128 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    };
    for (int h = rect.left; h < rect.right; ++h) {
        dot(h, rect.top, h + 1, rect.top);
        dot(h, rect.bottom - 1, h + 1, rect.bottom - 1);
    }
    for (int v = rect.top + 1; v < rect.bottom - 1; ++v) {
        dot(rect.left, v, rect.left, v + 1);
        dot(rect.right - 1, v, rect.right - 1, v + 1);
    }
}

void DrawKeyboardMarkOf(LPane& pane) {
    QDRect frame;
    if (PaneHasKeyboard(pane) && pane.GetFrameRectLocal(frame)) DrawKeyboardMark(frame);
}
