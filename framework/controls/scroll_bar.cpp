/*
 * Shows a 32-bit value and range on a native bar with 16-bit positions, and turns the bar's scroll
 * codes into messages. SetNativeRange decides whether the range fits unscaled and records that in
 * a flag, which SetNumericValue consults when it places the thumb, so the range has to be settled
 * before a value is set. User actions leave the value alone here: HandleScrollBarNotification only
 * tells the listeners.
 */
#include "framework/controls/scroll_bar.h"
#include <algorithm>
#include <cmath>

namespace {

// The position a page-sized thumb needs so that the maximum reaches the last place it can
// take: v / maximum x (maximum + 1), truncated. Kept inside 64 bits for any 32-bit inputs.
int64_t PagedPosition(int32_t value, int32_t maximum) {
    if (maximum == 0) return 0;
    // With maximum 100, value 50 gives 50.5 and so 50, while value 100 gives 101. The sum maximum
    // + 1 is made in 64 bits because it would overflow at the largest int32_t.
    const double scaled = std::trunc(double(value) / double(maximum) * double(int64_t(maximum) + 1));
    return int64_t(std::clamp(scaled, -9.0e18, 9.0e18));
}

int16_t LowSixteenBits(int64_t value) { return int16_t(uint16_t(uint64_t(value))); }

}  // namespace

TScrollerMessage::TScrollerMessage(int32_t number, intptr_t value, LScrollBar* scrollBar, int16_t part)
    : TMessage(number, value, reinterpret_cast<intptr_t>(scrollBar)), mScrollBar(scrollBar), mPart(part) {}

LScrollBar::LScrollBar(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum,
                       int32_t maximum)
    : LWin32Control(pane, valueMessage, value, minimum, maximum) {
    // The base constructor cannot reach this class's range: decide the scaled flag now, so a
    // value set before the first range call is already placed on the right scale.
    SyncNativeRange();
}

void LScrollBar::CreateNativeParts() {
    // Calling this again keeps the window already made.
    if (mNativeWindow != nullptr) return;
    // A square bar is vertical.
    DWORD style = mWidth <= mHeight ? DWORD(SBS_VERT) : DWORD(SBS_HORZ);
    // An empty range leaves nothing to scroll, whatever the pane's state.
    if (GetMinValue() == GetMaxValue()) style |= WS_DISABLED;
    if (MakeNativeWindow("scrollbar", "", style, kNativeIdScrollBar) == nullptr) return;
    PlaceNativeWindow(false);
}

void LScrollBar::EnableNativeWindow() {
    if (mNativeWindow == nullptr) return;
    EnableWindow(mNativeWindow, GetMinValue() != GetMaxValue() ? TRUE : FALSE);
}

int32_t LScrollBar::GetPageSize() const {
    if (mNativeWindow == nullptr) return 0;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE;
    if (!GetScrollInfo(mNativeWindow, SB_CTL, &info)) return 0;
    // nPage is unsigned, so a size above INT32_MAX is capped rather than turning negative.
    return int32_t(std::min<UINT>(info.nPage, INT32_MAX));
}

void LScrollBar::SetPageSize(int32_t page) {
    // The range goes first because its top includes the page, and Windows limits a page to the
    // range in force when it is set. Without a native window this call still updates the scaled
    // flag, but the page itself is not kept: GetPageSize reads it back from the window.
    SetNativeRange(page);
    if (mNativeWindow == nullptr) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE;
    info.nPage = UINT(std::max(page, 0));
    SetScrollInfo(mNativeWindow, SB_CTL, &info, TRUE);
}

void LScrollBar::SetNativeRange(int32_t page) {
    const int64_t minimum = GetMinValue();
    // Windows lets a thumb reach nMax - nPage + 1, so the page is added to the top. With maximum
    // 100 and page 10, nMax is 110 and the last position is 101, which is what PagedPosition gives
    // for value 100. The sum is 64-bit because maximum plus page can exceed 32 bits.
    const int64_t top = int64_t(GetMaxValue()) + page;
    int nativeMin = 0, nativeMax = 0;
    if (minimum >= -32768 && minimum <= 32767 && top >= -32768 && top <= 32767) {
        SetScaledRange(false);
        nativeMin = int(minimum);
        nativeMax = int(top);
    } else {
        // The place of the range counts, not just its width: 40000 to 50000 with page 0 is scaled
        // and gets native positions 0 to 10000. A range of 0 to 100000 is cut to 0 to 32767.
        SetScaledRange(true);
        nativeMax = int(std::clamp<int64_t>(top - minimum, 0, 32767));
    }
    // The scaled flag is already set at this point, so it is right even before the window exists.
    if (mNativeWindow == nullptr) return;
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    info.nMin = nativeMin;
    info.nMax = nativeMax;
    SetScrollInfo(mNativeWindow, SB_CTL, &info, TRUE);
    // A disabled pane keeps its bar disabled whatever its range.
    const bool scrollable = GetMinValue() != GetMaxValue();
    EnableWindow(mNativeWindow, scrollable && IsEnabled() ? TRUE : FALSE);
}

// Reading the page back from the window keeps it through a change of range; without a window it
// counts as 0.
void LScrollBar::SyncNativeRange() { SetNativeRange(GetPageSize()); }

void LScrollBar::SetNumericValue(int32_t value) {
    if (value < GetMinValue())
        value = GetMinValue();
    else if (value > GetMaxValue())
        value = GetMaxValue();
    // An unchanged value stops here, after clamping, so neither the window nor the base class is
    // called for it.
    if (value == GetNumericValue()) return;
    if (mNativeWindow != nullptr) {
        int64_t position = value;
        if (GetPageSize() > 0) position = PagedPosition(value, GetMaxValue());
        // Scaling overrides the paged position; the two are not combined.
        if (HasScaledRange()) position = ValueToNativePosition(value);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_POS;
        info.nPos = LowSixteenBits(position);
        SetScrollInfo(mNativeWindow, SB_CTL, &info, TRUE);
    }
    LControl::SetNumericValue(value);
}

bool HandleScrollBarNotification(HWND control, uint16_t code, int16_t position) {
    // The id is checked before the window's user data is read as a pane pointer, since other
    // windows may keep something else there. The last check makes sure the pane still regards this
    // window as its own.
    if (control == nullptr || GetWindowLongPtrA(control, GWLP_ID) != kNativeIdScrollBar) return false;
    auto* bar = dynamic_cast<LScrollBar*>(reinterpret_cast<LPane*>(GetWindowLongPtrA(control, GWLP_USERDATA)));
    if (bar == nullptr || bar->GetOwnNativeWindow() != control) return false;
    TMessage touched(msg_ScrollBarTouched);
    bar->SendToListeners(&touched);
    auto sendPart = [bar](int32_t number, intptr_t value, int16_t part) {
        TScrollerMessage message(number, value, bar, part);
        bar->SendToListeners(&message);
    };
    switch (code) {
    case SB_LINEUP: sendPart(msg_ScrollBarPart, 0, kScrollBarLineUp); break;
    case SB_LINEDOWN: sendPart(msg_ScrollBarPart, 0, kScrollBarLineDown); break;
    case SB_PAGEUP: sendPart(msg_ScrollBarPart, 0, kScrollBarPageUp); break;
    case SB_PAGEDOWN: sendPart(msg_ScrollBarPart, 0, kScrollBarPageDown); break;
    // Dragging reports each position as a thumb part; letting go reports the final one under a
    // different message with part 0. The other codes do not use the position.
    case SB_THUMBTRACK: sendPart(msg_ScrollBarPart, position, kScrollBarThumb); break;
    case SB_THUMBPOSITION: sendPart(msg_ScrollBarThumbSet, position, 0); break;
    case SB_ENDSCROLL: {
        TMessage released(msg_ScrollBarReleased, 0, reinterpret_cast<intptr_t>(bar));
        bar->SendToListeners(&released);
        break;
    }
    default: break;   // SB_TOP, SB_BOTTOM and others: the touch alone
    }
    return true;
}
