#pragma once
// Stack savers: each records a piece of drawing state when made and puts it back when its
// scope ends, also when an exception passes.
#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/ports.h"
#include <windows.h>

class StPortSaver {
public:
    StPortSaver();
    explicit StPortSaver(GrafPtr makeCurrent);
    ~StPortSaver();
    StPortSaver(const StPortSaver&) = delete;
    StPortSaver& operator=(const StPortSaver&) = delete;

private:
    GrafPtr mPort;
};

class StColorSaver {
public:
    StColorSaver();
    ~StColorSaver();
    StColorSaver(const StColorSaver&) = delete;
    StColorSaver& operator=(const StColorSaver&) = delete;

private:
    TRGBColor mDraw;
    TRGBColor mBackground;
};

class StPenColorSaver {
public:
    StPenColorSaver();
    ~StPenColorSaver();
    StPenColorSaver(const StPenColorSaver&) = delete;
    StPenColorSaver& operator=(const StPenColorSaver&) = delete;

    // Black on white with the pen in its normal state.
    void SetBlackOnWhite();

private:
    StColorSaver mColours;
    ToolboxPenState mPen;
};

class StTextStateSaver {
public:
    StTextStateSaver();
    ~StTextStateSaver();
    StTextStateSaver(const StTextStateSaver&) = delete;
    StTextStateSaver& operator=(const StTextStateSaver&) = delete;

private:
    int16_t mSize = 0;
    int16_t mStyle = 0;
    int16_t mMode = 1;
    LStr255 mFontName;
};

class StClipRegionSaver {
public:
    StClipRegionSaver();
    ~StClipRegionSaver();
    StClipRegionSaver(const StClipRegionSaver&) = delete;
    StClipRegionSaver& operator=(const StClipRegionSaver&) = delete;

    // The clip becomes the recorded clip intersected with the region or rectangle.
    void ClipToIntersection(RgnHandle region);
    void ClipToIntersection(const QDRect& rect);
    RgnHandle GetRecordedClip() const { return mClip.Get(); }

private:
    StRegion mClip;
};

class StPortOriginSaver {
public:
    explicit StPortOriginSaver(GrafPtr port);
    ~StPortOriginSaver();
    StPortOriginSaver(const StPortOriginSaver&) = delete;
    StPortOriginSaver& operator=(const StPortOriginSaver&) = delete;

private:
    GrafPtr mSavedCurrent;
    GrafPtr mPort;
    QDPoint mOrigin;
};

class StHiddenPen {
public:
    StHiddenPen();
    ~StHiddenPen();
    StHiddenPen(const StHiddenPen&) = delete;
    StHiddenPen& operator=(const StHiddenPen&) = delete;
};

// The current port (standing for the graphics world until offscreen worlds exist) and the
// drawing object's target.
class StGraphicsTargetSaver {
public:
    StGraphicsTargetSaver();
    ~StGraphicsTargetSaver();
    StGraphicsTargetSaver(const StGraphicsTargetSaver&) = delete;
    StGraphicsTargetSaver& operator=(const StGraphicsTargetSaver&) = delete;

private:
    GrafPtr mPort;
    HWND mWindow;
    HDC mDC;
};
