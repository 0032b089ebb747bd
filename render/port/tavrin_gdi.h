#pragma once
// The program-wide drawing object. Colours, pen and text state live in the current toolbox
// port; GDI pens, brushes, the font and the text colour are made from it only when a
// primitive needs them (four stale flags). Coordinates are the port's local ones: the
// toolbox keeps each port's device context offset by the port origin, so a local point is
// also the device context's logical point.
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"
#include "toolbox/file_spec.h"
#include "toolbox/memory_handles.h"
#include "toolbox/win32/ports.h"
#include <windows.h>

class LPane;
class TOpenGLDrawer;
class TPolygon;
class TTexture;
class TScreenEnvironment;

struct FontMetricsRecord {
    int16_t ascent = 0;
    int16_t descent = 0;
    int16_t widMax = 0;
    int16_t leading = 0;
};

class TTavrinGDI {
public:
    static TTavrinGDI& Get();
    ~TTavrinGDI();
    TTavrinGDI(const TTavrinGDI&) = delete;
    TTavrinGDI& operator=(const TTavrinGDI&) = delete;

    // ---- target -----------------------------------------------------------------------
    void SetTarget(HWND window, HDC dc);
    void SelectPaneDC(LPane* pane);
    void ForgetDC(HDC dc);
    HDC CurrentDC() const { return mDC; }
    HWND CurrentWindow() const { return mWindow; }
    // The drawer in force (OpenGL path) when it is active; null: the GDI path.
    void UseGLContext(TOpenGLDrawer* drawer);
    TOpenGLDrawer* GetDrawer() const { return mDrawer; }
    bool IsUsingGL() const { return mDrawer != nullptr; }
    // The polygon that line drawing records into, or null.
    void SetRecordingPolygon(TPolygon* polygon);
    TPolygon* GetRecordingPolygon() const { return mRecordingPolygon; }
    bool RecordPolygonPoint(FPoint point);
    int SaveDCState();
    void RestoreDCState(int level);

    void GetToolboxPort(GrafPtr& port);
    void RefreshToolboxPort() { mToolboxPort = GetCurrentPort(); }
    GrafPtr CurrentToolboxPort() const { return mToolboxPort; }
    // The port becomes current and its window and device context the target.
    void SelectToolboxPort(GrafPtr port);
    // The (top, left) of the current port's rectangle: local coordinates of the device's
    // top-left pixel.
    QDPoint GetPortOrigin() const;
    // A local rectangle in device pixels, right and bottom one further.
    RECT ToWindowsRect(const QDRect& rect) const;

    // ---- colours ----------------------------------------------------------------------
    void SetDrawColor(const TRGBColor* colour);   // null: white
    void SetBackgroundColor(const TRGBColor& colour);
    void GetDrawColor(TRGBColor& colour) const;
    void GetBackgroundColor(TRGBColor& colour) const;   // black without a device context
    void MarkPenStale() { mPenStale = true; }
    void MarkBrushStale() { mBrushStale = true; }
    void MarkTextColourStale() { mTextColourStale = true; }
    void MarkFontStale() { mFontStale = true; }
    void SetSolidFills(bool solid) { mSolidFills = solid; }
    bool SolidFills() const { return mSolidFills; }

    // ---- pen --------------------------------------------------------------------------
    void SetPenSize(FPoint size);   // v height, h width
    void HidePen();
    void ShowPen();
    void SetDrawMode(int16_t mode);
    void SetPenPattern(const uint8_t (&pattern)[8]);
    void ResetPen();
    ToolboxPenState ReadPenState() const;
    void ApplyPenState(const ToolboxPenState& state);

    void MovePenTo(int16_t h, int16_t v);
    void DrawLineTo(int16_t h, int16_t v);
    void MovePenToF(FPoint point);
    void DrawLineToF(FPoint point);
    void DrawLine(FPoint from, FPoint to, const TFloatColour& colour, float width, uint16_t stipple);
    void FillQuad(FPoint p1, FPoint p2, FPoint p3, FPoint p4, int32_t preset, const TFloatColour& colour);
    void DrawTriangle(FPoint p1, FPoint p2, FPoint p3, int32_t preset, const TFloatColour& colour, bool outline,
                      float width);
    // GDI: the polygon filled with the realised brush and no outline.
    void FillPolygonPoints(const POINT* points, int count);

    // ---- curves -------------------------------------------------------------------------
    void DrawCircle(FPoint centre, double radius, const TFloatColour& colour, float width, bool polyline);
    void DrawArc(FPoint centre, double startDegrees, double endDegrees, double radius, bool polyline);
    void FillRing(FPoint centre, float inner, float outer, const TFloatColour& colour);

    // ---- images -------------------------------------------------------------------------
    // p1..p4 top-left, bottom-left, bottom-right, top-right of an upright image; t0..t3
    // texture fractions (v, h); without a drawer the quad goes into the surface.
    void DrawImageQuad(TTexture* texture, int32_t preset, double alpha, FPoint p1, FPoint p2, FPoint p3, FPoint p4,
                       TScreenEnvironment* surface, const FPoint (&t)[4], const TFloatColour* colour);
    // The program's icon or bitmap resource in the rectangle; a missing one draws nothing.
    void DrawIconResource(int16_t id, const FRect& rect);
    void DrawBitmapResource(int16_t id, const FRect& rect);
    // A toolbox picture (not consumed) scaled into the rectangle.
    void DrawPictureViaOffscreen(Handle picture, const FRect& rect);
    // An image file scaled into the rectangle; throws 'asrt' for an empty name and the
    // reader's code for a file that cannot be read.
    void DrawImageFile(const FSSpec& spec, const FRect& rect);

    // ---- rectangles and ellipses --------------------------------------------------------
    void OutlineRect(const FRect& rect);
    void FillRectNoOutline(const FRect& rect);
    void FillEllipse(const FRect& rect);
    void FrameEllipse(const FRect& rect);
    void FillWithBackground(const QDRect& rect);
    void FillRectWithPattern(const FRect& rect, const uint8_t (&pattern)[8]);
    void InvertRectArea(const FRect& rect);
    // Moves the pixels of the window rectangle by (-dh, -dv) with the part of it waiting to be
    // painted, and invalidates the strip uncovered, without erasing.
    void ScrollRectArea(const QDRect& windowRect, int32_t dh, int32_t dv);
    // DeleteObject unless null or the shared solid brush.
    void DeleteObjectUnlessCurrent(HGDIOBJ object);

    // ---- text -------------------------------------------------------------------------
    void SetTextSize(int16_t size);
    void SetTextFont(int16_t font);
    void SetTextStyle(int16_t style);
    void SetTextMode(int16_t mode);
    const LStr255& GetFontName() const { return mFontName; }
    void SetFontName(const LString& name);
    void RealizeFont();
    void RealizeTextColour();

    void DrawPString(const unsigned char* text);
    void DrawChar(char c);
    // 1 right-aligned, 2 centred, anything else left-aligned at the point.
    void DrawPStringAligned(FPoint point, const unsigned char* text, uint8_t alignment);
    // Turned by the angle (degrees, counter-clockwise); the pen does not move. Always 0.
    int32_t DrawPStringRotated(FPoint point, const unsigned char* text, double degrees);
    int32_t MeasurePString(const unsigned char* text);
    int16_t MeasureText(const char* text, int32_t length);
    void GetFontMetrics(FontMetricsRecord& metrics);

private:
    void CarryPendingPaint(const RECT& area, int32_t dh, int32_t dv);
    TTavrinGDI();
    // Bitmap-font lists at the pen; texture text when no lists can be made.
    void DrawPStringGL(const unsigned char* text);
    void RealizePen();
    void RealizeBrush();
    // Into the device context, with the brush and text colour made current and no outline
    // (nothing without a context).
    void FillWithoutOutline(BOOL(WINAPI* shape)(HDC, int, int, int, int), const FRect& rect);
    // Selects the stock null pen and brush, deleting what they replace (never solidBrush).
    void DropPenAndBrush();
    // The target's device context, else the window's borrowed for one measurement.
    struct BorrowedDC;

    TOpenGLDrawer* mDrawer = nullptr;
    TPolygon* mRecordingPolygon = nullptr;
    HWND mWindow = nullptr;
    HDC mDC = nullptr;
    GrafPtr mToolboxPort = nullptr;
    HBRUSH mSolidBrush = nullptr;
    bool mSolidFills = false;
    bool mFontStale = true;
    bool mTextColourStale = true;
    bool mBrushStale = true;
    bool mPenStale = true;
    LStr255 mFontName;
};

// Bits per pixel of the screen.
int GetScreenBitDepth();
bool PointInRect(QDPoint point, const QDRect& rect);
bool PointInLongRect(int32_t h, int32_t v, const VRect& rect);
void InsetShortRect(QDRect& rect, int16_t dh, int16_t dv);
void OffsetShortRect(QDRect& rect, int16_t dh, int16_t dv);
// An 8 x 8 one-bit bitmap of the inverted pattern (the caller deletes it).
HBITMAP MakePatternBitmap(const uint8_t (&pattern)[8]);
void DeleteGdiObject(HGDIOBJ object);
