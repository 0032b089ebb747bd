// LPane: invalidation, focus, drawing, background and colours, printing hooks.
#include "framework/controls/appearance_theme.h"
#include "foundation/core/exceptions.h"
#include "framework/drawing/device_loop.h"
#include "framework/panes/pane.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"

namespace {
int16_t gCurrentDeviceDepth = 0;

// The region (window coordinates) limited to the rectangle; true when something is left.
bool ClipRegionToRect(RgnHandle region, const QDRect& rect) {
    StRegion limit(rect);
    IntersectRegion(region, limit, region);
    return !IsEmptyRegion(region);
}

RECT ToRECT(const QDRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
}  // namespace

int16_t LPane::GetCurrentDeviceDepth() { return gCurrentDeviceDepth; }
void LPane::SetCurrentDeviceDepth(int16_t depth) { gCurrentDeviceDepth = depth; }

// ---- invalidation ----------------------------------------------------------------------

void LPane::InvalidateFrame() {
    QDRect revealed;
    if (GetRevealedFrameRect(revealed)) InvalidateWindowRect(revealed, false);
}

void LPane::InvalidateFrameRect(const QDRect& localRect) {
    QDRect revealed;
    if (!GetRevealedFrameRect(revealed)) return;
    QDRect rect = localRect;
    LocalRectToWindow(rect);
    rect = rect.Intersection(revealed);
    if (!rect.IsEmpty()) InvalidateWindowRect(rect, false);
}

void LPane::InvalidateFrameRegion(RgnHandle localRegion) {
    QDRect revealed;
    if (localRegion == nullptr || !GetRevealedFrameRect(revealed)) return;
    StRegion copy;
    CopyRegion(localRegion, copy);
    QDPoint zero;
    LocalPointToWindow(zero);
    OffsetRegion(copy, zero.h, zero.v);
    if (ClipRegionToRect(copy, revealed)) InvalidateWindowRegion(copy, false);
}

void LPane::ValidateFrame(bool evenWhenHidden) {
    QDRect revealed;
    if (GetRevealedFrameRect(revealed, evenWhenHidden)) ValidateWindowRect(revealed);
}

void LPane::ValidateFrameRect(const QDRect& localRect, bool evenWhenHidden) {
    QDRect revealed;
    if (!GetRevealedFrameRect(revealed, evenWhenHidden)) return;
    QDRect rect = localRect;
    LocalRectToWindow(rect);
    rect = rect.Intersection(revealed);
    if (!rect.IsEmpty()) ValidateWindowRect(rect);
}

void LPane::ValidateFrameRegion(RgnHandle localRegion, bool evenWhenHidden) {
    QDRect revealed;
    if (localRegion == nullptr || !GetRevealedFrameRect(revealed, evenWhenHidden)) return;
    StRegion copy;
    CopyRegion(localRegion, copy);
    QDPoint zero;
    LocalPointToWindow(zero);
    OffsetRegion(copy, zero.h, zero.v);
    if (ClipRegionToRect(copy, revealed)) ValidateWindowRegion(copy);
}

void LPane::InvalidateWindowRect(const QDRect& windowRect, bool erase) {
    if (mNativeWindow != nullptr) {
        QDRect local = windowRect;
        WindowRectToLocal(local);
        RECT r = ToRECT(local);
        InvalidateRect(mNativeWindow, &r, erase ? TRUE : FALSE);
    } else if (mSuperView != nullptr) {
        mSuperView->InvalidateWindowRect(windowRect, erase);
    }
}

void LPane::ValidateWindowRect(const QDRect& windowRect) {
    if (mNativeWindow != nullptr) {
        QDRect local = windowRect;
        WindowRectToLocal(local);
        RECT r = ToRECT(local);
        ValidateRect(mNativeWindow, &r);
    } else if (mSuperView != nullptr) {
        mSuperView->ValidateWindowRect(windowRect);
    }
}

void LPane::InvalidateWindowRegion(RgnHandle windowRegion, bool erase) {
    if (mSuperView != nullptr) mSuperView->InvalidateWindowRegion(windowRegion, erase);
}

void LPane::ValidateWindowRegion(RgnHandle windowRegion) {
    if (mSuperView != nullptr) mSuperView->ValidateWindowRegion(windowRegion);
}

RgnHandle LPane::CopyLocalDrawRegion() { return mSuperView != nullptr ? mSuperView->CopyLocalDrawRegion() : nullptr; }

// ---- focus and drawing -----------------------------------------------------------------

void LPane::FocusOwnerPort() {}

void LPane::PaintNow() {
    if (mSuperView != nullptr) mSuperView->PaintNow();
}

bool LPane::EstablishFocus(LPane*) { return mSuperView != nullptr && mSuperView->EstablishFocus(this); }

bool LPane::PrepareToDraw(bool force) {
    QDRect revealed;
    bool hasRevealed = GetRevealedFrameRect(revealed);
    if (!hasRevealed && !force) return false;
    bool focused = EstablishFocus(nullptr);
    return hasRevealed && focused;
}

void LPane::DrawPane(RgnHandle updateRegion, bool, bool withSelf) {
    if (!withSelf) return;
    QDRect revealed;
    if (!GetRevealedFrameRect(revealed)) return;
    if (updateRegion != nullptr && !RegionIntersectsRect(updateRegion, revealed)) return;
    if (!EstablishFocus(nullptr)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    if (gCurrentDeviceDepth > 0) {
        if (RunAttachments(msg_DrawOrPrint, &frame)) DrawContent();
        return;
    }
    WindowRectToLocal(revealed);
    // The depth goes back to 0 also when the content throws.
    struct DepthReset {
        ~DepthReset() { gCurrentDeviceDepth = 0; }
    } reset;
    StDeviceLoop loop(revealed);
    int16_t depth = 0;
    while (loop.NextDepth(depth)) {
        gCurrentDeviceDepth = depth > 0 ? depth : 1;
        if (RunAttachments(msg_DrawOrPrint, &frame)) DrawContent();
    }
}

void LPane::DrawContent() {}

// The focused view's port origin already takes local points to where the window shows
// them (window coordinates differ from local ones only in scrolled views), so the point
// goes to the drawing object unconverted; converting it here as well would draw scrolled
// panes off by their scroll position.
void LPane::MovePenTo(int16_t h, int16_t v) { TTavrinGDI::Get().MovePenTo(h, v); }

void LPane::DrawLineTo(int16_t h, int16_t v) { TTavrinGDI::Get().DrawLineTo(h, v); }

// ---- background and colours ------------------------------------------------------------

void LPane::FillBackground(const QDRect& rect) {
    ApplyBackgroundTheme();
    TTavrinGDI::Get().FillWithBackground(rect);
}

void LPane::ApplyBackgroundTheme() {
    int16_t theme = ActiveAndVisible() ? mActiveTheme : mInactiveTheme;
    if (theme != 0) {
        ThemeSetBackground(theme, 32, true);
        return;
    }
    if (mSuperView != nullptr)
        mSuperView->ApplyBackgroundTheme();
    else
        ApplyWindowColours();
}

void LPane::ApplyWindowColours() {
    if (mSuperView != nullptr) mSuperView->ApplyWindowColours();
    // At the top a pane without a theme of its own has nothing more to apply; asking its
    // background theme would come straight back here.
    int16_t theme = ActiveAndVisible() ? mActiveTheme : mInactiveTheme;
    if (mSuperView != nullptr || theme != 0) ApplyBackgroundTheme();
}

void LPane::SetWindowColours(const TRGBColor& fore, const TRGBColor& back) {
    if (mSuperView != nullptr) mSuperView->SetWindowColours(fore, back);
}

void LPane::GetWindowColours(TRGBColor& fore, TRGBColor& back) {
    if (mSuperView != nullptr) mSuperView->GetWindowColours(fore, back);
}

void LPane::GetStateTextColour(int16_t depth, bool colourScreen, bool active, TRGBColor& colour) {
    if (mSuperView != nullptr) {
        mSuperView->GetStateTextColour(depth, colourScreen, active, colour);
        return;
    }
    if (!active && depth >= 4 && colourScreen) {
        uint16_t* channels = colour.GetChannelsMutable();
        for (int i = 0; i < 3; ++i) channels[i] = uint16_t((uint32_t(channels[i]) + 65535u) / 2u);
    } else {
        colour = TRGBColor(0, 0, 0);
    }
}

// ---- printing --------------------------------------------------------------------------

void LPane::CountPrintPanels(uint32_t& across, uint32_t& down) {
    across = 1;
    down = 1;
}

bool LPane::ScrollToPrintPanel(const PanelSpec&) { return true; }

void LPane::PrintOnePanel(const PanelSpec& panel, RgnHandle clip) {
    QDRect frame;
    if (mVisible != triState_On || !GetFrameRectInWindow(frame)) return;
    if (clip != nullptr && !RegionIntersectsRect(clip, frame)) return;
    if (!EstablishFocus(nullptr)) return;
    QDRect local;
    GetFrameRectLocal(local);
    if (RunAttachments(msg_DrawOrPrint, &local)) PrintContent(panel);
}

void LPane::PrintPanelContent(const PanelSpec& panel, RgnHandle clip) { PrintOnePanel(panel, clip); }

void LPane::PrintContent(const PanelSpec&) { DrawContent(); }
