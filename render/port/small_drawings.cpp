/*
 * Draws a labelled cross, a bevelled frame and an etched line with the shared drawing object. Pen
 * size, colour and position are changed as needed and not put back, so callers set their own
 * afterwards.
 */
#include "render/port/small_drawings.h"
#include "render/port/tavrin_gdi.h"

namespace {

void Line(FPoint from, FPoint to, uint16_t grey) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor colour(grey, grey, grey);
    gdi.SetPenSize(FPoint{1, 1});
    gdi.SetDrawColor(&colour);
    gdi.MovePenToF(from);
    gdi.DrawLineToF(to);
}

}  // namespace

void DrawCrossMarker(QDPoint p, const unsigned char* label) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{2, 2});
    // The arms reach 4 either side of p: at h 100 the stroke runs from 96 to 104.
    gdi.MovePenTo(int16_t(p.h - 4), p.v);
    gdi.DrawLineTo(int16_t(p.h + 4), p.v);
    gdi.MovePenTo(p.h, int16_t(p.v - 4));
    gdi.DrawLineTo(p.h, int16_t(p.v + 4));
    gdi.MovePenTo(int16_t(p.h + 4), int16_t(p.v - 4));
    gdi.DrawPString(label);
    gdi.SetPenSize(FPoint{1, 1});
}

void DrawBevelFrame(const QDRect& r) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    const TRGBColor fill(0x4444, 0x4444, 0x4444);
    gdi.SetDrawColor(&fill);
    // Filled first, since the edge lines are drawn over it.
    gdi.FillRectNoOutline(FRect(r));
    const float top = r.top, left = r.left, bottom = r.bottom, right = r.right;
    Line({bottom, left}, {top, left}, 0x2222);
    Line({top, left}, {top, right - 1}, 0x2222);
    // Right and bottom lines sit one unit inside the rectangle: with right at 20 the line is at
    // 19.
    Line({top + 1, right - 1}, {bottom - 1, right - 1}, 0x1111);
    Line({bottom - 1, right - 1}, {bottom - 1, left + 1}, 0x1111);
    Line({bottom - 2, left + 1}, {top + 1, left + 1}, 0x5555);
    Line({top + 1, left + 1}, {top + 1, right - 2}, 0x5555);
}

void DrawEtchedLineTo(int16_t h, int16_t v) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Read before drawing, because the first stroke moves the pen and the second must start from
    // the same place, one unit lower.
    const QDPoint p = gdi.ReadPenState().location;
    const TRGBColor dark(0x9088, 0x9088, 0x9088), white(0xFFFF, 0xFFFF, 0xFFFF);
    gdi.SetDrawColor(&dark);
    gdi.MovePenTo(p.h, p.v);
    gdi.DrawLineTo(h, v);
    gdi.SetDrawColor(&white);
    gdi.MovePenTo(p.h, int16_t(p.v + 1));
    gdi.DrawLineTo(h, int16_t(v + 1));
}
