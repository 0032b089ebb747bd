/*
 * Ties up to two scroll bars to one scrolled view and keeps both in step. Bar and wheel input
 * becomes steps or an absolute value, which ScrollBySteps and ScrollToBarValue turn into pixels
 * through the view's scroll units; in the other direction AdjustScrollBars reads the view's
 * offset, image and frame and sets the bars. Those scrolling calls hold the adjustment off while
 * they run, so that the two directions do not feed each other.
 */
#include "framework/framework_messages.h"
#include "framework/views/scroller_view.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/stream.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/scroll_bar.h"
#include "toolbox/win32/regions.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Integer ceiling of a / u for a positive a (u at least 1).
int32_t CeilDiv(int32_t a, int32_t u) { return int32_t((int64_t(a) + u - 1) / u); }

// All three count scroll units, not pixels.
struct BarSettings {
    int32_t maximum = 0;
    int32_t value = 0;
    int32_t page = 0;
};

// Range, value and page of one axis: position p, image size i, frame size f, unit u.
BarSettings BarFor(int32_t p, int32_t i, int32_t f, int32_t u) {
    int64_t range = std::llabs(int64_t(p));
    const int64_t extra = int64_t(i) - p - f;
    // For p 100, i 500, f 200 and u 16, extra is 200, the range is 300 and the settings are
    // maximum 19, value 7 and page 13. An offset past the image's end still counts in the range,
    // so value never exceeds maximum; a negative one gives value 0.
    if (extra > 0) range = p >= 0 ? range + extra : std::max(range, extra);
    BarSettings s;
    s.maximum = range > 0 ? int32_t((range + u - 1) / u) : 0;
    s.value = p > 0 ? CeilDiv(p, u) : 0;
    s.page = f > 0 ? CeilDiv(f, u) : 0;
    return s;
}

void ApplyBar(LScrollBar* bar, const BarSettings& s) {
    bar->SetUpperBound(s.maximum);
    bar->SetNumericValue(s.value);
    bar->SetPageSize(s.page);
}

// Steps of a bar part: line and page, a page one unit short of the frame.
int32_t StepsOfPart(int16_t part, int32_t frame, int32_t unit) {
    // A frame of 200 with units of 16 holds 12 whole lines and pages by 11; the least page is 1.
    const int32_t page = std::max(frame / unit - 1, 1);
    switch (part) {
        case kScrollBarLineUp: return -1;
        case kScrollBarLineDown: return 1;
        case kScrollBarPageUp: return -page;
        case kScrollBarPageDown: return page;
        default: return 0;
    }
}

}  // namespace

LScrollerView::LScrollerView(LStream* stream) : LView(stream) {
    ScrollerRecord record;
    ReadScrollerRecord(*stream, record);
    stream->ReadUByte();   // a flag for the bars, which they do not use
    const int16_t horizontalLeft = record.shorts[0], horizontalRight = record.shorts[1];
    const int16_t verticalTop = record.shorts[2], verticalBottom = record.shorts[3];
    mScrolledViewID = record.word;
    // The layout's image width carries the bar thickness here: its low 16 bits are taken, 1 or
    // less means 16, and the image width proper is then set to 1.
    const int16_t thickness = int16_t(uint16_t(uint32_t(mImageWidth)));
    mBarThickness = thickness <= 1 ? int16_t(16) : thickness;
    mImageWidth = 1;
    try {
        // A negative start means there is no bar on that axis. The two insets shorten the bar: a
        // width of 300 with 0 and 15 gives 285.
        if (horizontalLeft >= 0)
            mHorizontalBar = MakeBar(kScrollerHorizontalBarId, horizontalLeft, mHeight - mBarThickness,
                                     mWidth - horizontalLeft - horizontalRight, mBarThickness, false);
        if (verticalTop >= 0)
            mVerticalBar = MakeBar(kScrollerVerticalBarId, mWidth - mBarThickness, verticalTop, mBarThickness,
                                   mHeight - verticalTop - verticalBottom, true);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the bars made so
        // far are deleted here; deleting a null pointer does nothing.
        delete mHorizontalBar;
        delete mVerticalBar;
        mHorizontalBar = mVerticalBar = nullptr;
        throw;
    }
    LAttachable::SetDefaultHost(this);
}

LScrollerView::~LScrollerView() = default;

LScrollBar* LScrollerView::MakeBar(PaneIDT id, int32_t left, int32_t top, int32_t width, int32_t height,
                                   bool vertical) {
    PaneRecord record;
    record.paneID = id;
    record.width = int16_t(width);
    record.height = int16_t(height);
    record.visible = 1;
    record.enabled = 1;
    // left, top, right, bottom: the horizontal bar leaves the top free, the vertical the left.
    record.bindings[0] = vertical ? 0 : 1;
    record.bindings[1] = vertical ? 1 : 0;
    record.bindings[2] = 1;
    record.bindings[3] = 1;
    record.left = left;
    record.top = top;
    record.superViewID = -1;
    LView* saved = GetDefaultSuperView();
    // The record names no superview, so the bar goes into the default one, which is this scroller
    // just for the construction.
    SetDefaultSuperView(this);
    auto* bar = new LScrollBar(record, 0, 0, 0, 0);
    SetDefaultSuperView(saved);
    bar->AttachListener(this);
    return bar;
}

// ---- bars in step with the view ---------------------------------------------------------------

void LScrollerView::InstallScrolledView(LView* view) {
    mScrolledView = view;
    AdjustScrollBars();
}

void LScrollerView::AdjustScrollBars() {
    if (mScrolledView == nullptr) {
        for (LScrollBar* bar : {mVerticalBar, mHorizontalBar})
            if (bar != nullptr) {
                bar->SetLowerBound(0);
                bar->SetUpperBound(0);
            }
        return;
    }
    if (mAdjustSuspended) return;
    SImagePoint units, position, image;
    mScrolledView->CopyScrollUnits(units);
    mScrolledView->CopyImageOffset(position);
    mScrolledView->CopyImageSize(image);
    if (mVerticalBar != nullptr) AdjustVerticalBar(units, position, image);
    if (mHorizontalBar != nullptr && mScrolledView != nullptr) {
        int16_t width = 0, height = 0;
        // Read after the vertical bar's turn, because showing or hiding that bar changes the
        // view's width: 300 becomes 284 with a bar of 16.
        mScrolledView->CopyFrameSize(width, height);
        ApplyBar(mHorizontalBar, BarFor(position.h, image.h, width, units.h));
    }
}

void LScrollerView::AdjustVerticalBar(const SImagePoint& units, const SImagePoint& position,
                                      const SImagePoint& image) {
    int16_t width = 0, height = 0;
    mScrolledView->CopyFrameSize(width, height);
    const BarSettings s = BarFor(position.v, image.v, height, units.v);
    ApplyBar(mVerticalBar, s);
    if (!mAutoFit) return;
    // mVerticalBarShown counts only as zero or not, so nothing is resized unless the need for a
    // bar has flipped.
    const bool hide = s.maximum == 0 && mVerticalBarShown != 0;
    const bool show = s.maximum != 0 && mVerticalBarShown == 0;
    if (!hide && !show) return;
    // Held aside while it is resized, so that its notices do not adjust again.
    LView* view = mScrolledView;
    // OnSubviewImageChanged compares against this pointer and so ignores the view until it is put
    // back.
    mScrolledView = nullptr;
    if (hide) {
        // The bar leaves its strip before the view widens into it; when showing, the view narrows
        // first.
        mVerticalBar->HidePane();
        view->GrowFrameBy(mBarThickness, 0, true);
        mVerticalBarShown = 0;
    } else {
        view->GrowFrameBy(int16_t(-mBarThickness), 0, true);
        mVerticalBar->ShowPane();
        mVerticalBarShown = s.maximum;
    }
    mScrolledView = view;
}

void LScrollerView::CalcScrollerRevealedRect() {
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) {
        mRevealedRect = QDRect{};
        return;
    }
    frame.Inset(QDPoint{-1, -1});
    mRevealedRect = mSuperView != nullptr ? frame.Intersection(mSuperView->GetRevealedRect()) : frame;
}

// ---- scrolling --------------------------------------------------------------------------------

void LScrollerView::ScrollVerticallyByPart(int16_t part) { ScrollByPart(part, true); }
void LScrollerView::ScrollHorizontallyByPart(int16_t part) { ScrollByPart(part, false); }

void LScrollerView::ScrollByPart(int16_t part, bool vertical) {
    if (mScrolledView == nullptr) return;
    int16_t width = 0, height = 0;
    mScrolledView->CopyFrameSize(width, height);
    SImagePoint units;
    mScrolledView->CopyScrollUnits(units);
    ScrollBySteps(StepsOfPart(part, vertical ? height : width, vertical ? units.v : units.h), vertical);
}

void LScrollerView::ScrollBySteps(int32_t steps, bool vertical) {
    LScrollBar* bar = vertical ? mVerticalBar : mHorizontalBar;
    if (bar == nullptr || mScrolledView == nullptr || steps == 0) return;
    SImagePoint units;
    mScrolledView->CopyScrollUnits(units);
    SuspendAdjust suspend(*this);
    // The bar moves first and the view follows by the same steps in pixels: 3 steps of 16 make 48.
    // AdjustScrollBars is held off, so the view's notices cannot rewrite the bar in between.
    bar->AddToValue(steps);
    const int32_t pixels = steps * (vertical ? units.v : units.h);
    mScrolledView->ScrollPinnedImageBy(vertical ? 0 : pixels, vertical ? pixels : 0, true);
}

void LScrollerView::ScrollToBarValue(LScrollBar* bar, int32_t value) {
    if (mScrolledView == nullptr) return;
    SImagePoint units, position;
    mScrolledView->CopyScrollUnits(units);
    mScrolledView->CopyImageOffset(position);
    // Only the axis of the sending bar changes; the other keeps its offset. A value of 7 with
    // units of 16 goes to 112.
    if (bar == mHorizontalBar) position.h = value * units.h;
    if (bar == mVerticalBar) position.v = value * units.v;
    SuspendAdjust suspend(*this);
    mScrolledView->ScrollPinnedToPosition(position.h, position.v, true);
}

void LScrollerView::ReceiveMessage(TMessage* message) {
    if (auto* scroll = dynamic_cast<TScrollerMessage*>(message)) {
        LScrollBar* bar = scroll->GetScrollBar();
        const auto value = int32_t(scroll->GetFirstValue());
        if (scroll->GetNumber() == msg_ScrollBarPart) {
            if (scroll->GetPart() == kScrollBarThumb)
                ScrollToBarValue(bar, value);
            else if (bar == mHorizontalBar)
                ScrollHorizontallyByPart(scroll->GetPart());
            else if (bar == mVerticalBar)
                ScrollVerticallyByPart(scroll->GetPart());
        } else if (scroll->GetNumber() == msg_ScrollBarThumbSet) {
            // The scroll itself leaves the bars alone, so they are then brought in line with where
            // the view really ended up.
            ScrollToBarValue(bar, value);
            AdjustScrollBars();
        }
        return;
    }
    if (message->GetNumber() == msg_ControlClicked) AdjustScrollBars();
}

void LScrollerView::OnMouseWheel(QDPoint, uint32_t, int16_t axis, int32_t notches) {
    const bool vertical = axis == kWheelAxisVertical;
    // A notch moves the lines (or characters) the system's setting names; its "a page" moves a page.
    UINT lines = 3;
    if (!SystemParametersInfoA(vertical ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0, &lines, 0)) lines = 3;
    // WHEEL_PAGESCROLL is the largest UINT, so it has to be caught before the cap below takes it
    // for 1000 lines.
    if (lines == WHEEL_PAGESCROLL) {
        for (int32_t i = 0; i < std::abs(notches); ++i) ScrollByPart(notches > 0 ? kScrollBarPageUp : kScrollBarPageDown, vertical);
        return;
    }
    // Positive notches go up, towards smaller values: 2 notches of 3 lines are -6 steps. A setting
    // of 0 lines gives 0 steps, which ScrollBySteps ignores.
    ScrollBySteps(-notches * int32_t(std::min<UINT>(lines, 1000)), vertical);
}

// ---- the view's own hooks ---------------------------------------------------------------------

bool LScrollerView::GetRevealedFrameRect(QDRect& rect, bool evenWhenHidden) {
    // rect is empty whenever the result is false.
    rect = QDRect{};
    if (!IsVisible() && !evenWhenHidden) return false;
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) return false;
    frame.Inset(QDPoint{-1, -1});
    if (mSuperView == nullptr) return false;
    rect = frame.Intersection(mSuperView->GetRevealedRect());
    return !rect.IsEmpty();
}

void LScrollerView::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LView::GrowFrameBy(dw, dh, refresh);
    mAutoFit = true;
    AdjustScrollBars();
    LView::GrowImageBy(dw, dh, false);
}

void LScrollerView::ReadPlacement(LStream& stream) {
    LView::ReadPlacement(stream);
    AdjustScrollBars();
}

void LScrollerView::OnSubviewImageChanged(LView* view) {
    if (view != nullptr && view == mScrolledView) AdjustScrollBars();
}

void LScrollerView::OnCreationComplete() {
    CalcScrollerRevealedRect();
    auto* view = dynamic_cast<LView*>(FindPaneWithId(mScrolledViewID));
    if (view != nullptr && view != this) {
        // The first adjustment, made inside InstallScrolledView, only sets the bars; the one below
        // may also hide or show the vertical bar and resize the view.
        mAutoFit = false;
        InstallScrolledView(view);
    }
    mAutoFit = true;
    AdjustScrollBars();
}

void LScrollerView::DrawContent() {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    FillBorderRing(frame);
    frame.Inset(QDPoint{1, 1});
    const bool active = ActiveAndVisible() && EnabledAndVisible();
    ThemeDrawListBoxFrame(frame, active ? 1 : 0);   // no Win32 counterpart: draws nothing
}

// The frame's outer pixel ring, where the list-box frame would stand: nothing else paints
// it, and the window erases nothing, so unfilled it would keep what stood there before a
// scroll or a move (a view scrolled inside paints over the ring where it reaches).
void LScrollerView::FillBorderRing(const QDRect& frame) {
    if (frame.right - frame.left < 2 || frame.bottom - frame.top < 2) {
        FillBackground(frame);
        return;
    }
    const int16_t t = frame.top, l = frame.left, b = frame.bottom, r = frame.right;
    // Top and bottom rows run the full width and the sides fit between them, so no corner is
    // filled twice: a frame 50 high has rows 0 and 49, and sides from 1 to 48.
    FillBackground(QDRect{t, l, int16_t(t + 1), r});
    FillBackground(QDRect{int16_t(b - 1), l, b, r});
    FillBackground(QDRect{int16_t(t + 1), l, int16_t(b - 1), int16_t(l + 1)});
    FillBackground(QDRect{int16_t(t + 1), int16_t(r - 1), int16_t(b - 1), r});
}

// DrawContent passes the active state to the frame drawing, so a change of it asks for the border
// again.
void LScrollerView::OnActivate() { InvalidateBorder(); }
void LScrollerView::OnDeactivate() { InvalidateBorder(); }

void LScrollerView::InvalidateBorder() {
    if (!IsVisible()) return;
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) return;
    QDRect outer = frame, inner = frame;
    outer.Inset(QDPoint{-1, -1});
    inner.Inset(QDPoint{1, 1});
    RgnHandle ring = NewRegion(), hole = NewRegion();
    // The outer rectangle less the inner one is a ring two pixels wide, one on each side of the
    // frame's edge; what lies further inside is not invalidated.
    SetRegionToRect(ring, outer);
    SetRegionToRect(hole, inner);
    DiffRegion(ring, hole, ring);
    InvalidateWindowRegion(ring);
    DisposeRegion(hole);
    DisposeRegion(ring);
}

void LScrollerView::FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight) {
    // A pixel inside the scroller, overlapping each bar by a pixel.
    const int16_t right = int16_t(mWidth - 1 - (mVerticalBar != nullptr ? mBarThickness - 1 : 0));
    // A height of 200 with a bar of 16 gives 200 - 1 - 15 = 184, and 199 without a bar.
    const int16_t bottom = int16_t(mHeight - 1 - (mHorizontalBar != nullptr ? mBarThickness - 1 : 0));
    FitSubPaneInto(pane, fitWidth, fitHeight, QDRect{1, 1, bottom, right});
}
