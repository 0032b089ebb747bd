#pragma once
// The program-wide drawing object on its GDI path: one target (a window and a device
// context of it), the drawing and background colours, the pen and the text of the current
// toolbox port. Coordinates are the port's local ones.
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/ports.h"
#include <windows.h>

struct FontMetricsRecord {
    int16_t ascent = 0;
    int16_t descent = 0;
    int16_t widMax = 0;
    int16_t leading = 0;
};

class TTavrinGDI {
public:
    static TTavrinGDI& Get();

    void SetTarget(HWND window, HDC dc);
    void ForgetDC(HDC dc);
    HDC CurrentDC() const { return mDC; }
    HWND CurrentWindow() const { return mWindow; }
    // Only the GDI path exists so far: any drawer leaves the object on it.
    void UseGLContext(void*) {}

    void GetToolboxPort(GrafPtr& port) const { port = GetCurrentPort(); }
    // The port becomes current and its window and device context the target.
    void SelectToolboxPort(GrafPtr port);

    void SetDrawColor(const TRGBColor* colour);   // null: white
    void SetBackgroundColor(const TRGBColor& colour);
    void GetDrawColor(TRGBColor& colour) const;
    void GetBackgroundColor(TRGBColor& colour) const;

    void MovePenTo(int16_t h, int16_t v);
    void DrawLineTo(int16_t h, int16_t v);
    void ResetPen();
    void HidePen();
    void ShowPen();
    ToolboxPenState ReadPenState() const;
    void ApplyPenState(const ToolboxPenState& state);

    void FillRectNoOutline(const FRect& rect);
    void FillWithBackground(const QDRect& rect);
    // Moves the pixels of the window rectangle by (-dh, -dv) and invalidates the strip
    // uncovered, without erasing.
    void ScrollRectArea(const QDRect& windowRect, int16_t dh, int16_t dv);

    void DrawPString(const unsigned char* text);
    int16_t MeasurePString(const unsigned char* text);
    int16_t MeasureText(const char* text, int32_t length);
    void GetFontMetrics(FontMetricsRecord& metrics);

    void SetTextSize(int16_t size);
    void SetTextStyle(int16_t style);
    void SetTextMode(int16_t mode);
    const LStr255& GetFontName() const { return mFontName; }
    void SetFontName(const LString& name);

private:
    TTavrinGDI() = default;
    // The device context to measure text on: the target, else the screen's (released by
    // the holder).
    struct MeasureDC;
    HFONT CurrentFont();
    void SelectFont(HDC dc);

    HWND mWindow = nullptr;
    HDC mDC = nullptr;
    LStr255 mFontName;
    HFONT mFont = nullptr;
    bool mFontStale = true;
    int16_t mFontSize = 0;
    int16_t mFontStyle = 0;
};

COLORREF ColorRefFromRGB(const TRGBColor& colour);
