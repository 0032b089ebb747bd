// LWindow: sizes, placement, zooming and coordinates.
#include "framework/windows/window.h"
#include "foundation/core/exceptions.h"
#include "foundation/os/window_placement.h"
#include "framework/windows/window_layering.h"
#include "toolbox/win32/region_native.h"
#include <algorithm>

namespace {

// Saturates instead of wrapping, so a Win32 coordinate of 40000 becomes 32767 and not a negative
// number. The two types also order their fields differently: RECT starts with left, QDRect with
// top.
QDRect ToQD(const RECT& r) {
    auto c = [](LONG v) { return int16_t(std::clamp<LONG>(v, -32768, 32767)); };
    return QDRect{c(r.top), c(r.left), c(r.bottom), c(r.right)};
}

RECT ToRECT(const QDRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

bool SameRect(const QDRect& a, const QDRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Set while a window is resized: the move that centres a hidden one again is no placement.
bool sResizing = false;

}  // namespace

QDRect LWindow::GetFrameRectGlobal() const {
    RECT r{};
    GetWindowRect(mNativeWindow, &r);
    return ToQD(r);
}

// The whole client area in screen coordinates. The strip of mContentTop pixels is part of it, so
// its top is not the top of the pane coordinates when mContentTop is above 0.
QDRect LWindow::GetContentRectGlobal() const {
    RECT r{};
    GetClientRect(mNativeWindow, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(mNativeWindow, nullptr, corners, 2);
    return ToQD(RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

// Minimums go into top and left, maximums into bottom and right, height before width in both
// pairs.
void LWindow::GetSizeLimits(QDRect& limits) const {
    limits = QDRect{mMinHeight, mMinWidth, mMaxHeight, mMaxWidth};
}

// The attribute is recorded even before there is a Win32 window. With one, WS_THICKFRAME changes
// the border widths, so the content rectangle is measured first and applied again under the new
// style.
void LWindow::SetResizable(bool on) {
    SetAttribute(windAttr_Resizable, on);
    if (mNativeWindow == nullptr) return;
    const LONG_PTR style = GetWindowLongPtrA(mNativeWindow, GWL_STYLE);
    const LONG_PTR wanted = on ? (style | WS_THICKFRAME) : (style & ~LONG_PTR(WS_THICKFRAME));
    if (wanted == style) return;
    const QDRect content = GetContentRectGlobal();
    SetWindowLongPtrA(mNativeWindow, GWL_STYLE, wanted);
    // The style bits alone do not redraw or remeasure the frame; SWP_FRAMECHANGED makes Win32 work
    // it out again.
    SetWindowPos(mNativeWindow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ApplyNativeBounds(content);
}

// Takes the content size, not the outer one. It overwrites mUserRect with the present content
// place, so a caller that needs the earlier rectangle must save it first, as SetZoomState does.
void LWindow::OnNativeResize(int16_t width, int16_t height) {
    SetFrameSize(width, height, true);
    mImageWidth = width;
    mImageHeight = height;
    CalcRevealedRect();
    mUserRect = GetContentRectGlobal();
}

// Width and height both -1 leave the window alone; a single -1 is clamped to the minimum like any
// small size.
void LWindow::ResizeContentTo(int16_t width, int16_t height) {
    if (width == -1 && height == -1) return;
    QDRect content = GetContentRectGlobal();
    // The upper bound is never below the lower one, which std::clamp requires: limits of 200 and
    // 100 give the range 200 to 200.
    int w = std::clamp<int>(width, mMinWidth, std::max(mMinWidth, mMaxWidth));
    int h = std::clamp<int>(height, mMinHeight, std::max(mMinHeight, mMaxHeight));
    // The far edge stops at the 16-bit limit: left 32000 with width 1000 ends at 32767, leaving
    // 767 pixels.
    content.right = int16_t(std::min(content.left + w, 32767));
    content.bottom = int16_t(std::min(content.top + h, 32767));
    // Keeps ApplyNativeBounds from forgetting the template centring, so a hidden window can be
    // centred again at the next resize too.
    sResizing = true;
    ApplyNativeBounds(RecentredWhileHidden(mNativeWindow, content));
    sResizing = false;
}

void LWindow::ResizeContentBy(int16_t dw, int16_t dh) {
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    ResizeContentTo(int16_t(std::clamp(width + dw, -32768, 32767)), int16_t(std::clamp(height + dh, -32768, 32767)));
}

// A rectangle with top -999 and right -1000 is ignored before anything changes. Others are fitted
// to the work area, so the final content may be smaller than asked or lie elsewhere.
void LWindow::ApplyNativeBounds(const QDRect& content) {
    if (content.top == -999 && content.right == -1000) return;
    if (!sResizing) ForgetTemplateCentring(mNativeWindow);
    // Saved places, zoomed sizes and asked sizes all end inside the work area of the display.
    const DWORD style = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_STYLE));
    const DWORD exStyle = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_EXSTYLE));
    CoverNativeBounds(FitContentToWorkArea(content, FrameBordersOf(style, exStyle, GetMenu(mNativeWindow) != nullptr)));
}

// Places the content exactly as given, with no fitting to the work area. Win32 wants the outer
// frame, so the borders, caption and menu are added for MoveWindow, while OnNativeResize gets the
// content size.
void LWindow::CoverNativeBounds(const QDRect& content) {
    RECT outer = ToRECT(content);
    DWORD style = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_STYLE));
    DWORD exStyle = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_EXSTYLE));
    AdjustWindowRectEx(&outer, style, GetMenu(mNativeWindow) != nullptr, exStyle);
    MoveWindow(mNativeWindow, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
    OnNativeResize(int16_t(content.right - content.left), int16_t(content.bottom - content.top));
}

// Moves without fitting to the work area; -999 in both coordinates means no move. The content's
// shift is applied to the frame, so border widths are not needed: with content left 108, frame
// left 100 and a target of 208, the frame goes to 200.
void LWindow::MoveToGlobal(QDPoint topLeft) {
    if (topLeft.h == -999 && topLeft.v == -999) return;
    ForgetTemplateCentring(mNativeWindow);
    QDRect content = GetContentRectGlobal();
    QDRect frame = GetFrameRectGlobal();
    int dh = topLeft.h - content.left;
    int dv = topLeft.v - content.top;
    SetWindowPos(mNativeWindow, nullptr, frame.left + dh, frame.top + dv, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The unzoomed rectangle shifts by the same distance, so zooming back after a move does not
    // return to the old place. QDPoint takes the vertical part first.
    mUserRect.MoveBy(QDPoint{int16_t(dv), int16_t(dh)});
}

void LWindow::CalcStandardBounds(const QDRect& screen, QDRect& standard) {
    RECT border{0, 0, 0, 0};
    DWORD style = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_STYLE));
    DWORD exStyle = DWORD(GetWindowLongPtrA(mNativeWindow, GWL_EXSTYLE));
    // Adjusting an empty rectangle yields the borders themselves: a result of -8, -31, 8, 8 means
    // 8 at the left, 31 at the top, 8 at the right and 8 at the bottom.
    AdjustWindowRectEx(&border, style, GetMenu(mNativeWindow) != nullptr, exStyle);
    int leftBorder = -border.left, topBorder = -border.top, rightBorder = border.right, bottomBorder = border.bottom;
    int usableWidth = (screen.right - screen.left) - 4;
    int usableHeight = (screen.bottom - screen.top) - 4;
    int width = std::min<int>(mStandardWidth, usableWidth - leftBorder - rightBorder);
    int height = std::min<int>(mStandardHeight, usableHeight - topBorder - bottomBorder);
    QDRect content = GetContentRectGlobal();
    int left = content.left;
    int top = content.top;
    // The outer frame stays 2 pixels inside the screen.
    if (left - leftBorder < screen.left + 2) left = screen.left + 2 + leftBorder;
    // On a screen from 0 to 1000 with borders of 8, content 500 wide at left 700 would end past
    // 998, so left becomes 998 - 8 - 500 = 490. The width was already cut to the usable space, so
    // this shift cannot push the frame over the left margin.
    if (left + width + rightBorder > screen.right - 2) left = screen.right - 2 - rightBorder - width;
    if (top - topBorder < screen.top + 2) top = screen.top + 2 + topBorder;
    if (top + height + bottomBorder > screen.bottom - 2) top = screen.bottom - 2 - bottomBorder - height;
    auto c = [](int v) { return int16_t(std::clamp(v, -32768, 32767)); };
    standard = QDRect{c(top), c(left), c(top + height), c(left + width)};
}

// Fills standard whatever the answer. CalcStandardBounds starts from the present position, so a
// window of standard size compares equal wherever its frame keeps inside the margins.
bool LWindow::HasStandardBounds(QDRect& standard) {
    // The work area of the window's display: the screen metrics can report more height
    // than the display has (caption plus full-screen height past the bottom under wine).
    CalcStandardBounds(WorkAreaFor(GetFrameRectGlobal()), standard);
    return SameRect(standard, GetContentRectGlobal());
}

void LWindow::SetZoomState(bool toStandard) {
    if (!HasAttribute(windAttr_Zoomable)) ThrowLException(kNotZoomableError);
    if (toStandard) {
        QDRect standard;
        if (HasStandardBounds(standard)) return;
        QDRect user = mUserRect;   // applying changes the user rectangle; the unzoomed one is kept
        ApplyNativeBounds(standard);
        mUserRect = user;
    } else {
        // A copy is passed because the parameter is a reference and OnNativeResize rewrites
        // mUserRect during the call.
        ApplyNativeBounds(QDRect(mUserRect));
    }
}

bool LWindow::GetFrameRectInWindow(QDRect& rect) const {
    if (!LView::GetFrameRectInWindow(rect)) return false;
    // A toolbar over content that was not moved below it hides the content's top.
    if (mContentTop == 0 && mToolbar != nullptr && IsWindowVisible(mToolbar)) {
        RECT bar{};
        GetWindowRect(mToolbar, &bar);
        // A visible toolbar 28 pixels high moves a top of 0 to 28. A top that no longer fits 16
        // bits counts as no visible frame.
        int top = rect.top + (bar.bottom - bar.top);
        if (top > 32767) return false;
        rect.top = int16_t(top);
    }
    return true;
}

QDRect LWindow::SizeBoxRect() const {
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    return QDRect{int16_t(height - kSizeBoxSide), int16_t(width - kSizeBoxSide), height, width};
}

void LWindow::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    // Both old rectangles are taken before the size changes, since SizeBoxRect works from the
    // current size.
    QDRect oldFrame{0, 0, mHeight, mWidth};
    QDRect oldBox = SizeBoxRect();
    mWidth = int16_t(mWidth + dw);
    mHeight = int16_t(mHeight + dh);
    CalcRevealedRect();
    ClearFocusIfMine();
    if (refresh) {
        StRegion grown(QDRect{0, 0, mHeight, mWidth});
        StRegion old(oldFrame);
        DiffRegion(grown, old, grown);
        // Only the bounds of the difference are invalidated. Growing from 100 to 120 in width
        // alone repaints the new strip; growing in both directions leaves an L shape whose bounds
        // are the whole window.
        InvalidateWindowRegion(grown);
        if (HasAttribute(windAttr_SizeBox)) {
            // The old corner is repainted to remove the grip drawn there, the new one to show it.
            InvalidateWindowRect(oldBox);
            InvalidateWindowRect(SizeBoxRect());
        }
    }
    LPane* pane = nullptr;
    TArrayIterator<LPane*> walk(mSubPanes);
    while (walk.Advance(pane)) pane->FollowSuperviewResize(dw, dh, refresh);
}

// A subpane that fits the window overhangs the content by one pixel on each side.
void LWindow::FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight) {
    int16_t width = 0, height = 0, paneWidth = 0, paneHeight = 0;
    CopyFrameSize(width, height);
    pane->CopyFrameSize(paneWidth, paneHeight);
    int32_t left = 0, top = 0;
    pane->CopyFrameLocation(left, top);
    // In a window 400 wide, a fitted pane starts at -1 with width 402. A direction that is not
    // fitted keeps its place and size.
    int32_t h = fitWidth ? -1 : left;
    int32_t v = fitHeight ? -1 : top;
    if (fitWidth) paneWidth = int16_t(width + 2);
    if (fitHeight) paneHeight = int16_t(height + 2);
    pane->SetFrameSize(paneWidth, paneHeight, false);
    pane->PositionInSuperview(h, v, false);
}

// Changes the point in place. Pane coordinates start below mContentTop: client y 40 with a content
// top of 28 gives v 12. WindowPointToScreen does the reverse.
void LWindow::ScreenPointToWindow(QDPoint& point) {
    POINT p{point.h, point.v};
    ScreenToClient(mNativeWindow, &p);
    point = QDPoint{int16_t(p.y - mContentTop), int16_t(p.x)};
}

void LWindow::WindowPointToScreen(QDPoint& point) {
    POINT p{point.h, point.v + mContentTop};
    ClientToScreen(mNativeWindow, &p);
    point = QDPoint{int16_t(p.y), int16_t(p.x)};
}

// The point is a copy, so the caller's stays in screen coordinates. The right and bottom edges are
// outside the box.
bool LWindow::IsInSizeBox(QDPoint screenPoint) {
    if (!HasAttribute(windAttr_SizeBox)) return false;
    ScreenPointToWindow(screenPoint);
    QDRect box = SizeBoxRect();
    return screenPoint.h >= box.left && screenPoint.h < box.right && screenPoint.v >= box.top &&
           screenPoint.v < box.bottom;
}

LString& LWindow::GetCaption(LString& text) {
    char buffer[254] = {};
    int count = GetWindowTextA(mNativeWindow, buffer, sizeof(buffer));
    // At most 253 characters fit beside the terminator; a count of 0 gives an empty text.
    text.AssignRaw(buffer, size_t(std::clamp(count, 0, 253)));
    return text;
}

void LWindow::SetCaption(const LString& text) {
    char buffer[256] = {};
    // Longer captions are cut at 254 characters, and the zeroed rest of the buffer ends the
    // string.
    size_t length = std::min<size_t>(text.Length(), 254);
    std::copy_n(text.TextPtr(), length, buffer);
    SetWindowTextA(mNativeWindow, buffer);
}
