// Rectangles, ellipses, patterns and scrolling on the GDI path.
#include "render/port/tavrin_gdi.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"

namespace {

// Selects a stock object for the length of one GDI call and puts the previous one back.
struct StStockObject {
    // Must be held in a named variable: a temporary would put the old object back at the end of
    // its own statement, before the shape is drawn.
    StStockObject(HDC dc, int stock) : dc(dc), previous(SelectObject(dc, GetStockObject(stock))) {}
    ~StStockObject() { SelectObject(dc, previous); }
    HDC dc;
    HGDIOBJ previous;
};

RECT ToRECT(const QDRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

void TTavrinGDI::OutlineRect(const FRect& rect) {
    if (mDrawer != nullptr) {
        TFloatColour colour;
        colour.SetFromForeColour();
        const ToolboxPenState pen = ReadPenState();
        // The mean is kept as a fraction here: a 1 by 2 pen gives 1.5, where the GDI pen gets 1.
        const float width = (pen.size.v + pen.size.h) / 2.0f;
        const FPoint tl{rect.top, rect.left}, tr{rect.top, rect.right}, br{rect.bottom, rect.right},
            bl{rect.bottom, rect.left};
        mDrawer->DrawLine(tl, tr, colour, width, 0);
        mDrawer->DrawLine(tr, br, colour, width, 0);
        mDrawer->DrawLine(br, bl, colour, width, 0);
        mDrawer->DrawLine(bl, tl, colour, width, 0);
        return;
    }
    if (mDC == nullptr) return;
    if (mPenStale) RealizePen();
    const QDRect r = rect.ToQDRect();
    // Rectangle fills with the selected brush as well as drawing the edge; the null brush leaves
    // the inside untouched.
    StStockObject hollow(mDC, NULL_BRUSH);
    Rectangle(mDC, r.left, r.top, r.right, r.bottom);
}

// Common body of the GDI fills; the shape is the GDI function itself, Rectangle or Ellipse, as
// both take the same arguments.
void TTavrinGDI::FillWithoutOutline(BOOL(WINAPI* shape)(HDC, int, int, int, int), const FRect& rect) {
    if (mDC == nullptr) return;
    if (mBrushStale) RealizeBrush();
    if (mTextColourStale) RealizeTextColour();
    const QDRect r = rect.ToQDRect();
    StStockObject noPen(mDC, NULL_PEN);
    // With a null pen, GDI draws the rectangle one pixel smaller each way, and the added 1 makes
    // up for it: edges 0 and 10 are passed as 0 and 11 and fill pixels 0 to 9.
    shape(mDC, r.left, r.top, r.right + 1, r.bottom + 1);
}

void TTavrinGDI::FillRectNoOutline(const FRect& rect) {
    if (mDrawer != nullptr) {
        TFloatColour colour;
        colour.SetFromForeColour();
        mDrawer->FillRect(rect, colour);
        return;
    }
    FillWithoutOutline(Rectangle, rect);
}

void TTavrinGDI::FillEllipse(const FRect& rect) {
    if (mDrawer != nullptr) {
        const float h = rect.bottom - rect.top, w = rect.right - rect.left;
        const FPoint centre{rect.top + h / 2, rect.left + w / 2};
        TFloatColour colour;
        colour.SetFromForeColour();
        TPolygon outline;
        DrawCircle(centre, (h / 2 + w / 2) / 2, colour, 1.0f, true);
        outline.StopRecording();
        mDrawer->SetMode(kOpaquePreset);
        outline.Paint(colour);
        return;
    }
    FillWithoutOutline(Ellipse, rect);
}

void TTavrinGDI::FrameEllipse(const FRect& rect) {
    if (mDC == nullptr) return;
    if (mPenStale) RealizePen();
    const QDRect r = rect.ToQDRect();
    StStockObject hollow(mDC, NULL_BRUSH);
    // GDI leaves out the right and bottom edges of the bounding box, so the added 1 puts the
    // outline on r.right and r.bottom themselves.
    Ellipse(mDC, r.left, r.top, r.right + 1, r.bottom + 1);
}

void TTavrinGDI::FillWithBackground(const QDRect& rect) {
    if (mDC == nullptr) return;
    // The colour comes from the device context, not from the port. The brush is handed straight to
    // FillRect and never selected, so the realised brush and its stale flag are unaffected.
    HBRUSH brush = CreateSolidBrush(GetBkColor(mDC));
    if (brush == nullptr) return;
    RECT area = ToRECT(rect);
    FillRect(mDC, &area, brush);
    DeleteObject(brush);
}

void TTavrinGDI::FillRectWithPattern(const FRect& rect, const uint8_t (&pattern)[8]) {
    if (mDC == nullptr) return;
    // A one-bit pattern brush paints its 0 bits in the text colour and its 1 bits in the
    // background colour. The bitmap holds the pattern inverted, so the set bits of the pattern
    // come out in the foreground colour.
    if (mTextColourStale) RealizeTextColour();
    HBITMAP bits = MakePatternBitmap(pattern);
    if (bits == nullptr) return;
    HBRUSH brush = CreatePatternBrush(bits);
    DeleteObject(bits);
    if (brush == nullptr) return;
    const QDRect r = rect.ToQDRect();
    RECT area{r.left, r.top, r.right, r.bottom + 1};
    FillRect(mDC, &area, brush);
    DeleteObject(brush);
}

void TTavrinGDI::InvertRectArea(const FRect& rect) {
    if (mDC == nullptr) return;
    const QDRect r = rect.ToQDRect();
    // Takes in the right and bottom edges: 0 to 10 inverts 11 pixels. A second call with the same
    // rectangle restores the pixels.
    RECT area{r.left, r.top, r.right + 1, r.bottom + 1};
    InvertRect(mDC, &area);
}

// What waits to be painted inside the area moves with its bits: a row marked for repainting
// just before a scroll (a selection left behind) would else be repainted where it was, and its
// old look would move on with the bits.
void TTavrinGDI::CarryPendingPaint(const RECT& area, int32_t dh, int32_t dv) {
    RECT device = area;
    // Update regions are in client pixels, not logical units, so the area is converted as two
    // points, its top-left and bottom-right corners.
    LPtoDP(mDC, reinterpret_cast<POINT*>(&device), 2);
    // GetUpdateRgn and CombineRgn write into an existing region, hence the empty one made first.
    HRGN pending = CreateRectRgn(0, 0, 0, 0);
    HRGN inside = CreateRectRgnIndirect(&device);
    // ERROR is 0 and NULLREGION is 1, so the comparison rules out both a failure and an empty
    // region.
    if (pending != nullptr && inside != nullptr && GetUpdateRgn(mWindow, pending, FALSE) > NULLREGION &&
        CombineRgn(pending, pending, inside, RGN_AND) > NULLREGION) {
        OffsetRgn(pending, -dh, -dv);
        // The moved region is clipped again, so that nothing outside the scrolled area is marked.
        // Invalidating only adds: the old place stays marked too.
        if (CombineRgn(pending, pending, inside, RGN_AND) > NULLREGION) InvalidateRgn(mWindow, pending, FALSE);
    }
    if (pending != nullptr) DeleteObject(pending);
    if (inside != nullptr) DeleteObject(inside);
}

void TTavrinGDI::ScrollRectArea(const QDRect& windowRect, int32_t dh, int32_t dv) {
    if (mDC == nullptr || mWindow == nullptr) return;
    // Window coordinates to the device context's logical ones: add the port origin.
    const QDPoint origin = GetPortOrigin();
    RECT area{windowRect.left + origin.h, windowRect.top + origin.v, windowRect.right + origin.h,
              windowRect.bottom + origin.v};
    // Must come before the uncovered strip is invalidated, or that strip would count as pending
    // paint and be moved as well.
    CarryPendingPaint(area, dh, dv);
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    // Positive amounts move the bits left and up: a dv of 16 shifts them up 16 rows and uncovers
    // 16 rows at the bottom. The area is also the clip, so no pixels outside it change.
    ScrollDC(mDC, -dh, -dv, &area, &area, uncovered, nullptr);
    if (uncovered != nullptr) {
        InvalidateRgn(mWindow, uncovered, FALSE);
        DeleteObject(uncovered);
    }
}
