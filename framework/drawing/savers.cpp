/*
 * Constructors read drawing state and destructors write it back, mostly through the one shared
 * drawing object. Colours, pen, text state and clip go back to whatever port is current at scope
 * end, so a port switched inside the scope must be switched back first. Port pointers are held
 * without ownership and must outlive their saver.
 */
#include "framework/drawing/savers.h"
#include "render/port/tavrin_gdi.h"

StPortSaver::StPortSaver() : mPort(GetCurrentPort()) {}

// The initialiser records the old port before the body selects the new one.
StPortSaver::StPortSaver(GrafPtr makeCurrent) : mPort(GetCurrentPort()) {
    TTavrinGDI::Get().SelectToolboxPort(makeCurrent);
}

StPortSaver::~StPortSaver() { TTavrinGDI::Get().SelectToolboxPort(mPort); }

StColorSaver::StColorSaver() {
    TTavrinGDI::Get().GetDrawColor(mDraw);
    TTavrinGDI::Get().GetBackgroundColor(mBackground);
}

StColorSaver::~StColorSaver() {
    TTavrinGDI::Get().SetDrawColor(&mDraw);
    TTavrinGDI::Get().SetBackgroundColor(mBackground);
}

StPenColorSaver::StPenColorSaver() : mPen(TTavrinGDI::Get().ReadPenState()) {}

// The pen goes back first; the colour member is destroyed after this body runs.
StPenColorSaver::~StPenColorSaver() { TTavrinGDI::Get().ApplyPenState(mPen); }

void StPenColorSaver::SetBlackOnWhite() {
    TRGBColor black(0, 0, 0);
    TTavrinGDI::Get().SetDrawColor(&black);
    TTavrinGDI::Get().SetBackgroundColor(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
    TTavrinGDI::Get().ResetPen();
}

StTextStateSaver::StTextStateSaver() : mFontName(TTavrinGDI::Get().GetFontName()) {
    // Without a current port the members keep their defaults, and the destructor then sets size 0,
    // style 0 and mode 1.
    if (GrafPtr port = GetCurrentPort()) {
        mSize = port->textSize;
        mStyle = port->textStyle;
        mMode = port->textMode;
    }
}

StTextStateSaver::~StTextStateSaver() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetTextSize(mSize);
    gdi.SetTextStyle(mStyle);
    gdi.SetTextMode(mMode);
    gdi.SetFontName(mFontName);
}

StClipRegionSaver::StClipRegionSaver() { GetPortClip(mClip); }

StClipRegionSaver::~StClipRegionSaver() { SetPortClip(mClip); }

void StClipRegionSaver::ClipToIntersection(RgnHandle region) {
    StRegion clip;
    // The recorded clip is not changed, so calls do not add up: clipping to the left half and then
    // to the right half gives the right half, not an empty clip.
    IntersectRegion(mClip, region, clip);
    SetPortClip(clip);
}

void StClipRegionSaver::ClipToIntersection(const QDRect& rect) {
    StRegion region(rect);
    ClipToIntersection(region);
}

StPortOriginSaver::StPortOriginSaver(GrafPtr port) : mSavedCurrent(GetCurrentPort()), mPort(port) {
    TTavrinGDI::Get().SelectToolboxPort(mPort);
    if (mPort != nullptr) mOrigin = mPort->origin;
}

StPortOriginSaver::~StPortOriginSaver() {
    // SetPortOrigin names no port, so the saved port is selected first and the earlier current
    // port comes back last.
    TTavrinGDI::Get().SelectToolboxPort(mPort);
    if (mPort != nullptr) SetPortOrigin(mOrigin.h, mOrigin.v);
    TTavrinGDI::Get().SelectToolboxPort(mSavedCurrent);
}

StHiddenPen::StHiddenPen() { TTavrinGDI::Get().HidePen(); }
StHiddenPen::~StHiddenPen() { TTavrinGDI::Get().ShowPen(); }

StGraphicsTargetSaver::StGraphicsTargetSaver()
    : mPort(GetCurrentPort()), mWindow(TTavrinGDI::Get().CurrentWindow()), mDC(TTavrinGDI::Get().CurrentDC()) {}

StGraphicsTargetSaver::~StGraphicsTargetSaver() {
    SetCurrentPort(mPort);
    TTavrinGDI::Get().SetTarget(mWindow, mDC);
}
