/*
 * Turns the drawing state of the current toolbox port into GDI objects on a chosen window and
 * device context. The state setters write to the port and mark the pen, brush or text colour
 * stale; the next primitive that needs one builds it from the port, selects it and deletes what it
 * replaced. A new target marks all of them stale, because its context holds none of these objects
 * yet. A line end goes to the recording polygon if there is one, else to the OpenGL drawer in
 * force, else to GDI. Small rectangle, pattern and screen helpers follow at the end.
 */
#include "render/port/tavrin_gdi.h"
#include "foundation/core/numeric_convert.h"
#include "framework/panes/pane.h"
#include "render/colour/transfer_modes.h"
#include "render/opengl/opengl_drawer.h"
#include <GL/gl.h>
#include <algorithm>

namespace {

// Pen moves and line ends stay well inside the 16-bit range GDI handles on every system.
int ClampToLineRange(int value) { return std::clamp(value, -28768, 28767); }

}  // namespace

TTavrinGDI& TTavrinGDI::Get() {
    static TTavrinGDI object;
    return object;
}

TTavrinGDI::TTavrinGDI() {
    // A pattern brush of all-zero bits paints in the text colour: the one solid brush of
    // whatever the foreground colour is.
    const WORD zeros[8] = {};
    // A pattern brush keeps its own copy of the bits, so the bitmap can go at once. If either
    // creation fails, mSolidBrush stays null; RealizeBrush then returns early for a solid pattern
    // and leaves the brush stale.
    if (HBITMAP bits = CreateBitmap(8, 8, 1, 1, zeros)) {
        mSolidBrush = CreatePatternBrush(bits);
        DeleteObject(bits);
    }
}

TTavrinGDI::~TTavrinGDI() {
    mSolidFills = false;
    mDC = nullptr;
    mWindow = nullptr;
    DeleteGdiObject(mSolidBrush);
}

// ---- target ------------------------------------------------------------------------------

void TTavrinGDI::DropPenAndBrush() {
    if (mDC == nullptr) return;
    // SelectObject returns the object it replaces, and that is the only handle left to a pen from
    // RealizePen, which stores none. In a fresh context it is a stock pen, which DeleteObject
    // tolerates.
    DeleteGdiObject(SelectObject(mDC, GetStockObject(NULL_PEN)));
    DeleteObjectUnlessCurrent(SelectObject(mDC, GetStockObject(NULL_BRUSH)));
}

void TTavrinGDI::SetTarget(HWND window, HDC dc) {
    if (window == mWindow && dc == mDC) return;
    // Has to run while mDC still names the old context, or the pen and brush selected there would
    // never be deleted.
    DropPenAndBrush();
    mDC = dc;
    mWindow = window;
    if (dc != nullptr) {
        if (GetPolyFillMode(dc) != WINDING) SetPolyFillMode(dc, WINDING);
        SetStretchBltMode(dc, HALFTONE);
    }
    mFontStale = mTextColourStale = mBrushStale = mPenStale = true;
}

void TTavrinGDI::SelectPaneDC(LPane* pane) {
    if (pane == nullptr) return;
    SetTarget(pane->GetNativeWindow(), pane->AcquireDC());
}

void TTavrinGDI::ForgetDC(HDC dc) {
    // SetTarget still selects stock objects into the old context, so this must be called before
    // that context is released or deleted.
    if (dc != nullptr && dc == mDC) SetTarget(nullptr, nullptr);
}

int TTavrinGDI::SaveDCState() { return mDC != nullptr ? SaveDC(mDC) : 0; }

void TTavrinGDI::RestoreDCState(int level) {
    if (mDC == nullptr) return;
    // RestoreDC brings back the saved pen and brush without deleting the ones selected now, so
    // those are swapped out and deleted while SelectObject can still return their handles.
    DropPenAndBrush();
    RestoreDC(mDC, level);
}

void TTavrinGDI::GetToolboxPort(GrafPtr& port) {
    mToolboxPort = GetCurrentPort();
    port = mToolboxPort;
}

void TTavrinGDI::SelectToolboxPort(GrafPtr port) {
    SetCurrentPort(port);
    mToolboxPort = port;
    // A null port leaves the previous window and context as the target.
    if (port != nullptr) SetTarget(static_cast<HWND>(port->window), static_cast<HDC>(port->dc));
}

QDPoint TTavrinGDI::GetPortOrigin() const {
    GrafPtr port = GetCurrentPort();
    return port != nullptr ? port->origin : QDPoint{};
}

RECT TTavrinGDI::ToWindowsRect(const QDRect& rect) const {
    const QDPoint origin = GetPortOrigin();
    // With the origin at h 20, v 10, a rectangle with left 30, top 15, right 40, bottom 25 becomes
    // 10, 5, 21, 16.
    return RECT{rect.left - origin.h, rect.top - origin.v, rect.right - origin.h + 1, rect.bottom - origin.v + 1};
}

// ---- colours ---------------------------------------------------------------------------

void TTavrinGDI::SetDrawColor(const TRGBColor* colour) {
    const TRGBColor value = colour != nullptr ? *colour : TRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
    if (GrafPtr port = GetCurrentPort()) port->foreColor = value;
    if (mDrawer != nullptr) glColor4f(value.Red() / 65535.0f, value.Green() / 65535.0f, value.Blue() / 65535.0f, 1.0f);
    mTextColourStale = mPenStale = mBrushStale = true;
    if (mDC != nullptr) {
        // The shared solid brush paints in the context's text colour, so that is set at once; the
        // pen and brush wait for the next primitive that uses them.
        SetTextColor(mDC, ColorRefFromRGB(value));
        mTextColourStale = false;
    }
}

void TTavrinGDI::SetBackgroundColor(const TRGBColor& colour) {
    if (GrafPtr port = GetCurrentPort()) port->backColor = colour;
    if (mDC != nullptr) SetBkColor(mDC, ColorRefFromRGB(colour));
}

void TTavrinGDI::GetDrawColor(TRGBColor& colour) const {
    GrafPtr port = GetCurrentPort();
    colour = port != nullptr ? port->foreColor : TRGBColor();
}

// The port's colour as it was set, not the device context's 8-bit copy: a colour saved and
// put back must come back the same.
void TTavrinGDI::GetBackgroundColor(TRGBColor& colour) const {
    GrafPtr port = GetCurrentPort();
    colour = mDC != nullptr && port != nullptr ? port->backColor : TRGBColor();
}

// ---- pen -------------------------------------------------------------------------------

void TTavrinGDI::SetPenSize(FPoint size) {
    if (mDrawer != nullptr) mDrawer->SetLineWidth((size.v + size.h) / 2.0f);
    // Sizes between 0 and 1 are raised to 1 so that a thin pen does not turn into an empty one,
    // while 0 itself is kept: 0.4 gives 1, 0 gives 0.
    auto atLeastOne = [](float x) { return x > 0.0f && x < 1.0f ? 1.0f : x; };
    if (GrafPtr port = GetCurrentPort())
        port->pen.size = QDPoint{SaturateToInt16(atLeastOne(size.v)), SaturateToInt16(atLeastOne(size.h))};
    mPenStale = true;
}

void TTavrinGDI::HidePen() {
    // A counter, not a switch: from 0, two calls need two ShowPen calls before DrawLineToF draws
    // through GDI again, which it does at 0 or above.
    if (GrafPtr port = GetCurrentPort()) --port->penVisibility;
    mPenStale = true;
}

void TTavrinGDI::ShowPen() {
    if (GrafPtr port = GetCurrentPort()) ++port->penVisibility;
    mPenStale = true;
}

void TTavrinGDI::SetDrawMode(int16_t mode) {
    if (GrafPtr port = GetCurrentPort()) port->pen.mode = mode;
    if (mDC != nullptr) SetROP2(mDC, TransferModeToROP2(mode));
}

void TTavrinGDI::SetPenPattern(const uint8_t (&pattern)[8]) {
    SetPortPenPattern(pattern);
    mBrushStale = true;
}

void TTavrinGDI::ResetPen() {
    ResetPortPen();
    if (mDC != nullptr) {
        SetROP2(mDC, R2_COPYPEN);
        SetBkMode(mDC, OPAQUE);
    }
    mBrushStale = mPenStale = true;
}

ToolboxPenState TTavrinGDI::ReadPenState() const {
    GrafPtr port = GetCurrentPort();
    return port != nullptr ? port->pen : ToolboxPenState{};
}

void TTavrinGDI::ApplyPenState(const ToolboxPenState& state) {
    GrafPtr port = GetCurrentPort();
    if (port == nullptr) return;
    port->pen = state;
    // The copy above set only the port's location. LineTo starts from the context's own current
    // position, which has to be moved to match.
    MovePenTo(state.location.h, state.location.v);
    mPenStale = true;
    if (mDC != nullptr) SetROP2(mDC, TransferModeToROP2(state.mode));
    mBrushStale = true;
}

void TTavrinGDI::RealizePen() {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr || port == nullptr) return;
    // Integer mean of height and width: a 1 by 2 pen gives 1. GDI draws a width of 0 as a single
    // pixel.
    const int width = (port->pen.size.v + port->pen.size.h) / 2;
    HPEN pen = CreatePen(PS_SOLID, width, ColorRefFromRGB(port->foreColor));
    // The old pen stays selected and the flag stays set, so the next primitive tries again.
    if (pen == nullptr) return;
    DeleteGdiObject(SelectObject(mDC, pen));
    mPenStale = false;
}

void TTavrinGDI::RealizeBrush() {
    GrafPtr port = GetCurrentPort();
    if (mDC == nullptr || port == nullptr) return;
    const bool solid = IsSolidPattern(port->pen.pattern);
    HBRUSH brush = nullptr;
    // A solid pattern takes the shared brush, which follows the text colour, so a caller must also
    // have that colour current. Other patterns get a brush of their own. With mSolidFills set,
    // neither is used: a solid pattern gets a brush in the foreground colour and any other a fixed
    // light grey.
    if (!mSolidFills && solid) {
        brush = mSolidBrush;
    } else if (!mSolidFills) {
        if (HBITMAP bits = MakePatternBitmap(port->pen.pattern)) {
            brush = CreatePatternBrush(bits);
            DeleteObject(bits);
        }
    } else {
        brush = CreateSolidBrush(ColorRefFromRGB(solid ? port->foreColor : TRGBColor(0xC000, 0xC000, 0xC000)));
    }
    if (brush == nullptr) return;
    DeleteObjectUnlessCurrent(SelectObject(mDC, brush));
    mBrushStale = false;
}

void TTavrinGDI::MovePenTo(int16_t h, int16_t v) { MovePenToF(FPoint{float(v), float(h)}); }
void TTavrinGDI::DrawLineTo(int16_t h, int16_t v) { DrawLineToF(FPoint{float(v), float(h)}); }

void TTavrinGDI::MovePenToF(FPoint point) {
    RecordPolygonPoint(point);
    const QDPoint q = point.ToQDPoint();
    if (GrafPtr port = GetCurrentPort()) port->pen.location = q;
    // The port keeps the unclamped location; only the position handed to GDI is limited.
    if (mDC != nullptr) MoveToEx(mDC, ClampToLineRange(q.h), ClampToLineRange(q.v), nullptr);
}

void TTavrinGDI::DrawLineToF(FPoint point) {
    // While a polygon is recording, the point is stored there and nothing is drawn.
    if (RecordPolygonPoint(point)) return;
    GrafPtr port = GetCurrentPort();
    if (mDrawer != nullptr && port != nullptr) {
        TFloatColour colour;
        colour.SetFromForeColour();
        const FPoint from{float(port->pen.location.v), float(port->pen.location.h)};
        mDrawer->DrawLine(from, point, colour, (port->pen.size.v + port->pen.size.h) * 0.5f, 0);
        return;
    }
    if (mDC == nullptr || port == nullptr) return;
    const QDPoint q = point.ToQDPoint();
    const int x = ClampToLineRange(q.h);
    const int y = ClampToLineRange(q.v);
    if (port->penVisibility >= 0) {
        if (mPenStale) RealizePen();
        LineTo(mDC, x, y);
        // LineTo leaves the end pixel out; copy mode puts it in.
        if (GetROP2(mDC) == R2_COPYPEN) SetPixelV(mDC, x, y, ColorRefFromRGB(port->foreColor));
    }
    port->pen.location = q;
}

// ---- utilities -------------------------------------------------------------------------

void TTavrinGDI::DeleteObjectUnlessCurrent(HGDIOBJ object) {
    // RealizeBrush gets mSolidBrush back from SelectObject whenever it replaces it; deleting it
    // there would take it from later solid fills.
    if (object != nullptr && object != mSolidBrush) DeleteObject(object);
}

int GetScreenBitDepth() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return 0;
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    return bits;
}

// Left and top belong to the rectangle, right and bottom do not: with left 0 and right 10, h 9 is
// inside and h 10 is outside.
bool PointInRect(QDPoint p, const QDRect& r) { return r.left <= p.h && p.h < r.right && r.top <= p.v && p.v < r.bottom; }

bool PointInLongRect(int32_t h, int32_t v, const VRect& r) {
    return r.left <= h && h < r.right && r.top <= v && v < r.bottom;
}

// Negative amounts enlarge the rectangle. Nothing stops the edges from crossing: left 0 and right
// 10 inset by 6 become 6 and 4.
void InsetShortRect(QDRect& r, int16_t dh, int16_t dv) {
    r.left = int16_t(r.left + dh);
    r.right = int16_t(r.right - dh);
    r.top = int16_t(r.top + dv);
    r.bottom = int16_t(r.bottom - dv);
}

void OffsetShortRect(QDRect& r, int16_t dh, int16_t dv) {
    r.left = int16_t(r.left + dh);
    r.right = int16_t(r.right + dh);
    r.top = int16_t(r.top + dv);
    r.bottom = int16_t(r.bottom + dv);
}

HBITMAP MakePatternBitmap(const uint8_t (&pattern)[8]) {
    const std::array<uint16_t, 8> rows = MakePatternRows(pattern);
    // CreateBitmap expects each row padded to 16 bits, hence one word for each 8-pixel row.
    return CreateBitmap(8, 8, 1, 1, rows.data());
}

void DeleteGdiObject(HGDIOBJ object) {
    if (object != nullptr) DeleteObject(object);
}
