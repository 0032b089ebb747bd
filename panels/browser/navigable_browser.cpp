/*
 * Turns the keys a browser list receives into selection, scrolling and type-ahead. HandleKey sorts
 * each key three ways: list keys act at once, printing characters go to a timeout object, and the
 * rest goes on to LCommander. The timeout pushes its deadline back with each character; when the
 * deadline passes, it hands the text back to SelectByTypedText, which asks the browser for the
 * row. A deadline of zero means that no typing is pending, and both the timer and
 * TakePendingTyping rely on that.
 */
#include "panels/browser/navigable_browser.h"

#include "framework/commander/key_codes.h"
#include "framework/windows/window.h"
#include "panels/browser/data_browser.h"
#include "toolbox/clock.h"
#include <algorithm>

namespace {

// The Select All command is answered here by selecting the first row.
constexpr CommandT kCommandSelectFirst = kCommandSelectAll;
// One second of the tick clock; the timer looks twice a second.
constexpr uint32_t kTypingDelay = 60;
// A text is matched at the first look at or after its deadline, so up to half a second late.
constexpr double kTypingPeriod = 0.5;

}  // namespace

// ---- TNavTableTypingTimeout ----------------------------------------------------------------------

TNavTableTypingTimeout::~TNavTableTypingTimeout() { StopTimer(); }

// A character past the 255th is dropped but still postpones the deadline.
void TNavTableTypingTimeout::AddChar(unsigned char c) {
    if (mTyped.Length() < 255) mTyped.AppendChar(c);
    Restart();
}

void TNavTableTypingTimeout::Restart() {
    mDeadline = TickCount() + mDelay;
    StartTimer(kTypingPeriod);
}

// Clears all typing state together: the zero deadline is what Task and TakePendingTyping test.
void TNavTableTypingTimeout::Reset() {
    mDeadline = 0;
    LeaveRepeaters();
    StopTimer();
    mTyped.AssignRaw("", 0);
}

void TNavTableTypingTimeout::Task(ToolboxEventRecord*) {
    if (mDeadline == 0 || TickCount() < mDeadline) return;
    // The copy must come before Reset, which empties mTyped. Resetting before the selection means
    // no typing is pending while the owner selects. For a key at tick 1000 the deadline is 1060: a
    // look at 1030 returns above, one at 1060 goes on.
    const LStr255 typed(mTyped);
    Reset();
    mOwner->SelectByTypedText(typed);
}

// ---- TNavigableBrowser ---------------------------------------------------------------------------

TNavigableBrowser::TNavigableBrowser(TDataBrowser* browser) : mBrowser(browser) {}

TNavigableBrowser::~TNavigableBrowser() = default;

bool TNavigableBrowser::HandleKey(const ToolboxEventRecord& event) {
    mBrowser->EstablishFocus(nullptr);
    const uint8_t c = KeyCharacterOf(event.message);
    switch (c) {
        case kKeyBackspace: mBrowser->RemoveSelectedItem(); return true;
        case kKeyHome:
        case kKeyEnd:
        case kKeyPageUp:
        case kKeyPageDown:
        case kKeyLeft:
        case kKeyRight:
        case kKeyUp:
        case kKeyDown: HandleNavigationKey(event); return true;
        default: break;
    }
    // Bytes above 127 count as printing characters too, since c is unsigned. With the command key
    // down, a character is left to LCommander as a possible shortcut.
    if (c >= 32 && c != kKeyDelete && (event.modifiers & kCommandModifier) == 0) {
        AddTypedChar(c);
        return true;
    }
    return LCommander::HandleKey(event);
}

// The keyboard mark round the list comes and goes with the keys.
void TNavigableBrowser::FocusNativeWindow() {
    if (LWindow* window = mBrowser->GetOwnerWindow()) window->FocusNativeWindow();
    mBrowser->InvalidateFrame();
}

void TNavigableBrowser::OnResignTarget() { mBrowser->InvalidateFrame(); }

void TNavigableBrowser::HandleNavigationKey(const ToolboxEventRecord& event) {
    const uint8_t c = KeyCharacterOf(event.message);
    const bool flat = mBrowser->GetOutlineColumn() == 0;
    const uint32_t index = mBrowser->GetSelectedIndex();
    switch (c) {
        case kKeyHome: mBrowser->SelectFirstItem(); break;
        case kKeyEnd: mBrowser->SelectLastItem(); break;
        case kKeyUp:
            // In an outline the up and down arrows do nothing at all, not even scroll.
            if (!flat) return;
            // Index 0 means no selection. Rows 1 and 2 both lead to row 1, and testing this first
            // keeps index - 1 from wrapping round at 0.
            if (index <= 2)
                mBrowser->SelectFirstItem();
            else
                mBrowser->SelectItemAtIndex(index - 1);
            mBrowser->FocusOwnerPort();
            break;
        case kKeyDown:
            if (!flat) return;
            if (index == 0)
                mBrowser->SelectFirstItem();
            else if (index < mBrowser->CountItems(-1, true))
                mBrowser->SelectItemAtIndex(index + 1);
            mBrowser->FocusOwnerPort();
            break;
        case kKeyPageUp:
        // PageBy does its own scrolling, so the scroll at the end is skipped.
        case kKeyPageDown: PageBy(c == kKeyPageDown ? 1 : -1); return;
        default: return;   // sideways arrows change nothing
    }
    if (TDataBrowserItem* selected = mBrowser->GetSelectedItem()) mBrowser->ScrollItemIntoView(selected, 0, false);
}

// A page is the rows the frame shows, less one that stays in sight. A flat list moves its
// selection that far; an outline, or a list with nothing selected, scrolls by it.
void TNavigableBrowser::PageBy(int direction) {
    int16_t width = 0, height = 0;
    mBrowser->CopyFrameSize(width, height);
    const int32_t row = std::max<int32_t>(mBrowser->GetRowHeight(), 1);
    // With a frame 200 high and rows of 18, 200 / 18 is 11, less one gives 10 rows. A frame lower
    // than two rows still moves by one.
    const int32_t rows = std::max<int32_t>(height / row - 1, 1);
    const uint32_t index = mBrowser->GetSelectedIndex();
    const uint32_t count = mBrowser->CountItems(-1, true);
    if (mBrowser->GetOutlineColumn() != 0 || index == 0 || count == 0) {
        mBrowser->ScrollPinnedImageBy(0, direction * rows * row, true);
    } else {
        // Signed 64-bit arithmetic lets the sum go below zero before it is clamped: from row 5,
        // ten rows up gives -5, which becomes 1. The count is at least 1 here, so the clamp bounds
        // are in order.
        const int64_t wanted = std::clamp<int64_t>(int64_t(index) + int64_t(direction) * rows, 1, count);
        mBrowser->SelectItemAtIndex(uint32_t(wanted));
        mBrowser->FocusOwnerPort();
        if (TDataBrowserItem* selected = mBrowser->GetSelectedItem()) mBrowser->ScrollItemIntoView(selected, 0, false);
    }
    ShowFirstRowWhole(direction);
}

// After a page the first row shown is whole: the view moves on to the next row's top in the
// paging direction (a selection at the page's bottom edge stays in sight).
void TNavigableBrowser::ShowFirstRowWhole(int direction) {
    SImagePoint offset;
    mBrowser->CopyImageOffset(offset);
    SImageRect rect;
    TDataBrowserItem* first = mBrowser->ItemAtImagePoint(SImagePoint{0, offset.v});
    // There is nothing to align when no row lies at the top edge, or when its top is already
    // there.
    if (first == nullptr || !mBrowser->GetItemImageRect(first, rect) || rect.top == offset.v) return;
    // With the offset at 50 and a row from 36 to 54, paging down scrolls by 4 to the next row,
    // paging up by -14 to this row's own top.
    mBrowser->ScrollPinnedImageBy(0, (direction > 0 ? rect.bottom : rect.top) - offset.v, true);
}

void TNavigableBrowser::AddTypedChar(unsigned char c) {
    // The timeout is made with the first character, so other methods must expect it to be null.
    if (mTypingTimeout == nullptr) mTypingTimeout = std::make_unique<TNavTableTypingTimeout>(this, kTypingDelay);
    mTypingTimeout->AddChar(c);
}

LStr255 TNavigableBrowser::TakePendingTyping() {
    if (mTypingTimeout == nullptr || mTypingTimeout->GetDeadline() == 0) return LStr255();
    // GetTyped returns a reference to the text that Reset clears, hence the copy.
    const LStr255 typed(mTypingTimeout->GetTyped());
    mTypingTimeout->Reset();
    return typed;
}

void TNavigableBrowser::SelectByTypedText(const LString& text) {
    TDataBrowserItem* row = mBrowser->GetItemAt(&text);
    // Without a matching row the selection and the scroll position stay as they are.
    if (row == nullptr) return;
    mBrowser->ScrollItemIntoView(row, 0, false);
    mBrowser->SelectItem(row);
}

bool TNavigableBrowser::HandleCommand(CommandT command, void* parameter) {
    if (command == kCommandSelectFirst) {
        mBrowser->SelectFirstItem();
        return true;
    }
    if (command == kCommandTakesKeyboard) return mBrowser->EnabledAndVisible();
    return LCommander::HandleCommand(command, parameter);
}

void TNavigableBrowser::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                         unsigned char* itemText) {
    // Returns with the caller's values untouched and without asking LCommander.
    if (command == kCommandSelectFirst) return;
    LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
}
