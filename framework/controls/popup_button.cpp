#include "framework/controls/popup_button.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/time/timers.h"
#include "framework/windows/window.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>
#include <climits>
#include <string>

namespace {

constexpr int16_t kTallItemHeight = 16;
constexpr int16_t kShortItemHeight = 12;
constexpr int kDropDownRoom = 300;    // below the field, for the list
constexpr int kFittedPadding = 20;    // beyond the widest item and the arrow
constexpr PaneIDT kTitlePaneID = FourCC("CoTi");
constexpr int16_t kShortRecordFlags = 400;   // bit 0 clear: fitted to the items


// An item's leading blanks (an indent) are kept in its item data, not in its string, so that
// typing the first letters of the name finds it.
size_t ComboItemIndent(HWND combo, WPARAM index) {
    const LRESULT indent = SendMessageA(combo, CB_GETITEMDATA, index, 0);
    return indent == CB_ERR ? 0 : size_t(std::clamp<LRESULT>(indent, 0, 255));
}

// Item text of the combo, indent included: at most 255 characters; empty for an item that
// does not exist.
std::string ComboItemText(HWND combo, WPARAM index) {
    const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR || length < 0) return {};
    std::string text(size_t(length) + 1, '\0');
    const LRESULT copied = SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : size_t(copied));
    text.insert(0, ComboItemIndent(combo, index), ' ');
    text.resize(std::min<size_t>(text.size(), 255));
    return text;
}

bool IsSeparatorText(const std::string& text) { return text == "-"; }

int Width(const RECT& r) { return r.right - r.left; }

}  // namespace

// ---- construction ----------------------------------------------------------------------

LPopupButton::LPopupButton(LStream* stream) : LWin32Control(stream) {
    // The control record carries the menu id and the title width in its bounds.
    mMenuID = int16_t(uint16_t(uint32_t(GetMinValue())));
    mTitleWidth = int16_t(uint16_t(uint32_t(GetMaxValue())));
    mFixedWidth = (stream->ReadShort() & 1) != 0;
    mTextTraitsID = stream->ReadShort();
    unsigned char title[256] = {};
    stream->ReadPascalString(title);
    mTitle.Assign(title);
    mTitle.TranslateChars();
    stream->ReadLong();   // reference value, not used
    InitFromMenuResource(stream->ReadShort());
}

LPopupButton::LPopupButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, int16_t menuID,
                           int16_t titleWidth, int16_t flags, int16_t textTraitsID, const LString& title,
                           int32_t, int16_t initialItem)
    : LWin32Control(pane, valueMessage, value, menuID, titleWidth),
      mTextTraitsID(textTraitsID),
      mTitle(title),
      mMenuID(menuID),
      mTitleWidth(titleWidth),
      mFixedWidth((flags & 1) != 0) {
    InitFromMenuResource(initialItem);
}

void LPopupButton::InitFromMenuResource(int16_t initialItem) {
    // The bounds mean nothing until the items are in (the record's carry the menu id and
    // the title width); they must not move the initial item.
    StoreQuietly(initialItem == 0 ? 1 : initialItem, INT32_MIN, INT32_MAX);
    if (mMenuID == kPopupNoMenu) return;
    // A missing menu still makes the control: an empty popup.
    std::unique_ptr<MenuResource> menu = FetchMenuResource(mMenuID);
    BuildFromMenu(menu.get());
}

void LPopupButton::StoreQuietly(int32_t value, int32_t minimum, int32_t maximum) {
    const int32_t message = GetValueMessage();
    SetValueMessage(0);
    LControl::SetLowerBound(INT32_MIN);
    LControl::SetUpperBound(INT32_MAX);
    LControl::SetNumericValue(value);
    // An empty popup (bounds 1..0) keeps the value 1 and selects nothing.
    LControl::SetLowerBound(minimum);
    LControl::SetUpperBound(maximum);
    SetValueMessage(message);
}

// ---- measuring -------------------------------------------------------------------------

int16_t LPopupButton::TextWidth(const unsigned char* text, int32_t length) {
    StTextStateSaver saver;
    ApplyTextStyleById(mTextTraitsID);
    return TTavrinGDI::Get().MeasureText(reinterpret_cast<const char*>(text), length);
}

int16_t LPopupButton::MeasureTitleWidth() {
    if (mTitle.Length() == 0) return 0;
    return int16_t(TextWidth(mTitle.TextPtr(), mTitle.Length()) + 8);
}

void LPopupButton::GetTitleRect(QDRect& rect) {
    rect = QDRect{};
    if (mTitle.Length() == 0) return;
    StTextStateSaver textSaver;
    StPenColorSaver penSaver;
    ApplyTextStyleById(mTextTraitsID);
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    frame.right = int16_t(frame.left + mTitleWidth - 2);
    frame.top = int16_t(frame.top + 2);
    frame.bottom = int16_t(frame.bottom - 2);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    const int height = frame.bottom - frame.top;
    frame.top = int16_t(frame.top + (height - metrics.ascent) / 2 - 2);
    frame.bottom = int16_t(frame.top + metrics.ascent + metrics.descent);
    rect = frame;
}

// ---- building --------------------------------------------------------------------------

void LPopupButton::BuildFromMenu(const MenuResource* menu) {
    const bool editable = GetUserValue() == kPopupEditableUserValue;
    if (mTitleWidth == -1) mTitleWidth = MeasureTitleWidth();
    QDRect r;
    if (!GetFrameRectInWindow(r)) r = QDRect{0, 0, mHeight, mWidth};
    r.left = int16_t(r.left + mTitleWidth);
    const int16_t count = CountMenuItems(menu);
    unsigned char text[256];
    if (!mFixedWidth) {
        int widest = 0;
        for (int16_t item = 1; item <= count; ++item) {
            GetMenuItemText(menu, item, text);
            widest = std::max<int>(widest, TextWidth(text + 1, text[0]));
        }
        const int fitted = widest + GetSystemMetrics(SM_CXVSCROLL) + kFittedPadding;
        if (fitted < r.right - r.left) r.right = int16_t(r.left + fitted);
    }
    if (mTitle.Length() != 0 && mTitlePane == nullptr && mSuperView != nullptr) {
        QDRect t;
        GetTitleRect(t);
        PaneRecord pane;
        pane.paneID = kTitlePaneID;
        pane.width = int16_t(t.right - t.left - 5);
        pane.height = int16_t(t.bottom - t.top);
        pane.visible = mVisible == triState_On ? 1 : 0;
        pane.enabled = 1;
        pane.left = t.left;
        pane.top = t.top;
        pane.superViewID = 0;
        auto title = std::make_unique<LStaticText>(pane, mTitle, mTextTraitsID);
        title->MoveIntoView(mSuperView, true);
        title->PositionInSuperview(t.left, t.top, false);
        mTitlePane = title.release();   // the superview deletes it with its other subpanes
    }
    DWORD style = WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED | WS_CLIPSIBLINGS |
                  WS_CLIPCHILDREN;
    if (mVisible == triState_On) style |= WS_VISIBLE;
    if (mEnabled != triState_On) style |= WS_DISABLED;
    const int16_t shift = editable ? 2 : -1;
    style |= editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
    r.top = int16_t(r.top + shift);
    r.bottom = int16_t(r.bottom + shift);
    const uint16_t childID = r.bottom - r.top < kTallItemHeight ? kNativeIdPopupShort : kNativeIdPopupTall;
    if (mNativeWindow == nullptr) {
        HWND window = CreateNativeControlWindowAt(*this, "combobox", "", style, childID, 0, r.left, r.top,
                                                  r.right - r.left, r.bottom - r.top + kDropDownRoom);
        if (window == nullptr) return;
        SetNativeFontFromTraits(window, mTextTraitsID);
    }
    // The items do not move the value: it stays the initial item, in range once built.
    const int32_t initial = GetNumericValue();
    const int32_t message = GetValueMessage();
    SetValueMessage(0);
    for (int16_t item = 1; item <= count; ++item) {
        GetMenuItemText(menu, item, text);
        AppendItem(LStr255(text));
    }
    SetValueMessage(message);
    const int32_t maximum = std::max<int32_t>(count, 1);
    StoreQuietly(std::clamp(initial, 1, maximum), 1, count);
    SendMessageA(mNativeWindow, CB_SETCURSEL, WPARAM(GetNumericValue() - 1), 0);
}

int16_t LPopupButton::AppendItem(const LString& text) {
    if (mNativeWindow == nullptr) return 0;
    const std::string full = ToStdString(text);
    const size_t indent = std::min(full.find_first_not_of(' '), full.size());
    const LRESULT added = SendMessageA(mNativeWindow, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(full.c_str() + indent));
    if (added != CB_ERR && added != CB_ERRSPACE) SendMessageA(mNativeWindow, CB_SETITEMDATA, WPARAM(added), LPARAM(indent));
    if (!mFixedWidth) {
        const int wanted = TextWidth(text.TextPtr(), text.Length()) + GetSystemMetrics(SM_CXVSCROLL) + kFittedPadding;
        RECT place{};
        GetWindowRect(mNativeWindow, &place);
        MapWindowPoints(nullptr, GetParent(mNativeWindow), reinterpret_cast<POINT*>(&place), 2);
        // Widened only, and never past the frame less the title.
        if (wanted <= mWidth - mTitleWidth && wanted > Width(place)) {
            RECT dropped{};
            SendMessageA(mNativeWindow, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
            const int height = std::max<int>(dropped.bottom - dropped.top, place.bottom - place.top);
            MoveWindow(mNativeWindow, place.left, place.top, wanted, height, TRUE);
        }
    }
    const int16_t count = ItemCount();
    SetUpperBound(count);
    SetLowerBound(1);
    return count;
}

int16_t LPopupButton::ItemCount() const {
    if (mNativeWindow == nullptr) return 0;
    const LRESULT count = SendMessageA(mNativeWindow, CB_GETCOUNT, 0, 0);
    return count == CB_ERR ? 0 : int16_t(std::clamp<LRESULT>(count, 0, INT16_MAX));
}

void LPopupButton::GetItemText(int16_t item, LString& text) const {
    text.AssignRaw("", 0);
    if (mNativeWindow == nullptr || item < 1) return;
    const std::string found = ComboItemText(mNativeWindow, WPARAM(item - 1));
    text.AssignRaw(found.data(), found.size());
}

// ---- value -----------------------------------------------------------------------------

void LPopupButton::SetNumericValue(int32_t value) {
    if (value < GetMinValue()) {
        value = GetMinValue();
    } else if (value > GetMaxValue()) {
        value = GetMaxValue();
    }
    if (value != GetNumericValue()) LControl::SetNumericValue(value);
    if (mNativeWindow != nullptr && SendMessageA(mNativeWindow, CB_GETCURSEL, 0, 0) != LRESULT(value) - 1)
        SendMessageA(mNativeWindow, CB_SETCURSEL, WPARAM(value - 1), 0);
}

void LPopupButton::OnSelectionChange() {
    if (mNativeWindow == nullptr) return;
    const LRESULT selected = SendMessageA(mNativeWindow, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) return;
    int32_t index = int32_t(selected);
    if (IsSeparatorText(ComboItemText(mNativeWindow, WPARAM(index)))) {
        // Step off the separator the way the selection moved; back where it was otherwise.
        const int32_t previous = GetNumericValue() - 1;
        if (index > previous && index < GetMaxValue() - 1)
            ++index;
        else if (index < previous && index >= GetMinValue())
            --index;
        else
            index = previous;
    }
    SetNumericValue(index + 1);
}

// ---- placement -------------------------------------------------------------------------

void LPopupButton::PlaceNativeWindow(bool repaint) {
    if (mNativeWindow == nullptr) return;
    QDRect r;
    if (!GetFrameRectInWindow(r)) r = QDRect{-32768, -32768, int16_t(-32768 + mHeight), int16_t(-32768 + mWidth)};
    r.bottom = int16_t(r.bottom - 2);
    r.left = int16_t(r.left + mTitleWidth);
    const bool hidden = mSuperView != nullptr && mSuperView->GetRevealedRect().Intersection(r).IsEmpty();
    if (hidden && IsWindowVisible(mNativeWindow)) ShowWindow(mNativeWindow, SW_HIDE);
    // The list keeps its room below the field, as when the combo was made.
    MoveWindow(mNativeWindow, r.left, r.top + NativeContentTop(mNativeWindow), r.right - r.left,
               r.bottom - r.top + kDropDownRoom, repaint);
    if (!hidden && !IsWindowVisible(mNativeWindow) && mVisible == triState_On) ShowWindow(mNativeWindow, SW_SHOW);
}

void LPopupButton::OnShow() {
    LWin32Control::OnShow();
    if (mTitlePane != nullptr) mTitlePane->ShowPane();
}

void LPopupButton::OnHide() {
    LWin32Control::OnHide();
    if (mTitlePane != nullptr) mTitlePane->HidePane();
}

// ---- combo box -------------------------------------------------------------------------

TComboBox::TComboBox(LStream* stream) : LPopupButton(stream) {}

void TComboBox::SelectAllText() {
    if (mNativeWindow == nullptr) return;
    if (mVisible == triState_On) SetFocus(mNativeWindow);
    // The combo answers its own selection message for its edit part, not the edit's.
    SendMessageA(mNativeWindow, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool HandlePopupNotification(HWND combo, uint16_t notification) {
    if (combo == nullptr) return false;
    auto* popup = dynamic_cast<LPopupButton*>(reinterpret_cast<LPane*>(GetWindowLongPtrA(combo, GWLP_USERDATA)));
    if (popup == nullptr || popup->GetOwnNativeWindow() != combo) return false;
    // In the dropped list the arrows only move the highlight: the choice is taken when the
    // list closes on it (Return, a click, F4 or Alt+Up), and Escape puts the shown item back.
    if (notification == CBN_SELCHANGE && SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE) return true;
    if (notification == CBN_SELENDCANCEL) {
        if (IsKeyDownAtMessage(VK_ESCAPE))
            SendMessageA(combo, CB_SETCURSEL, WPARAM(popup->GetNumericValue() - 1), 0);
        return true;
    }
    if (notification != CBN_EDITCHANGE && dynamic_cast<TComboBox*>(popup) != nullptr) {
        // The edit part shows the choice before the value is announced.
        const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        if (selected != CB_ERR) {
            const std::string text = ComboItemText(combo, WPARAM(selected));
            popup->SetCaption(LStr255(text.data(), uint8_t(text.size())));
        }
    }
    popup->OnSelectionChange();
    return true;
}

// ---- the short record -----------------------------------------------------------------

std::unique_ptr<LayoutObject> CreatePopupFromRecord(LStream& stream) {
    LHandleStream rewritten;
    uint8_t pane[kPaneRecordBytes] = {};
    stream.ReadAvailable(pane, kPaneRecordBytes);
    ControlRecord control;
    ReadControlRecord(stream, control);
    stream.ReadShort();   // kind, not used
    const int16_t traits = stream.ReadShort();
    unsigned char title[256] = {};
    stream.ReadPascalString(title);
    const int32_t reference = stream.ReadLong();
    const int16_t item = stream.ReadShort();
    rewritten.WriteOrThrow(pane, kPaneRecordBytes);
    rewritten.WriteLong(control.messageNumber);
    rewritten.WriteLong(item);
    rewritten.WriteLong(control.minimum);
    rewritten.WriteLong(control.maximum);
    rewritten.WriteShort(kShortRecordFlags);
    rewritten.WriteShort(traits);
    rewritten.WritePascalString(title);
    rewritten.WriteLong(reference);
    // No initial item follows: the popup reads 0 past the end and starts at item 1.
    if (rewritten.WriteError() != 0) ThrowLException(rewritten.WriteError());
    rewritten.Seek(0, kStreamFromStart);
    return std::make_unique<LPopupButton>(&rewritten);
}

// ---- owner-drawn items -----------------------------------------------------------------

bool MeasureComboItem(MEASUREITEMSTRUCT& item) {
    if (item.CtlType != ODT_COMBOBOX) return false;
    if (item.CtlID == kNativeIdPopupShort) item.itemHeight = kShortItemHeight;
    else if (item.CtlID == kNativeIdPopupTall) item.itemHeight = kTallItemHeight;
    return true;
}

bool DrawComboItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_COMBOBOX || item.itemID == UINT(-1)) return false;
    const std::string text = ComboItemText(item.hwndItem, item.itemID);
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (IsSeparatorText(text)) {
        const int middle = r.top + (r.bottom - r.top) / 2;
        MoveToEx(dc, r.left, middle, nullptr);
        LineTo(dc, r.right, middle);
        return true;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &r, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const COLORREF oldColour = SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(8, 0, 0));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    r.left += 5;
    DrawTextA(dc, text.c_str(), int(text.size()), &r, 0);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    return true;
}
