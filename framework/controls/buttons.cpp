#include "framework/controls/buttons.h"
#include "foundation/io/stream.h"
#include "framework/drawing/text_traits.h"

#include <commctrl.h>

namespace {

// The system draws a greyed push button's title into a bitmap as wide as the text's advance,
// which cuts off a last letter that reaches past it ("From Hom"): the title is drawn again
// over the face, whole, in the same place and greys.
void DrawGreyedTitle(HWND button) {
    char text[256] = {0};
    const int length = GetWindowTextA(button, text, sizeof text);
    if (length <= 0) return;
    HDC dc = GetDC(button);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
    RECT client{};
    GetClientRect(button, &client);
    RECT label = client;
    DrawTextA(dc, text, length, &label, DT_CALCRECT | DT_SINGLELINE);
    const int width = label.right - label.left, height = label.bottom - label.top;
    label.left = client.left + (client.right - client.left - width) / 2 - 2;
    label.right = label.left + width + 5;
    label.top = client.top + (client.bottom - client.top - height) / 2;
    label.bottom = label.top + height + 1;
    // Inside the border: the face of the button only.
    const RECT face{client.left + 3, client.top + 3, client.right - 3, client.bottom - 3};
    IntersectRect(&label, &label, &face);
    FillRect(dc, &label, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    RECT shadow = client;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(dc, text, length, &shadow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text, length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    ReleaseDC(button, dc);
}

LRESULT CALLBACK GreyedTitleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT && !IsWindowEnabled(window)) DrawGreyedTitle(window);
    return result;
}


// BM_SETSTATE only on a change: the tracking hook is called on every poll.
void ShowPressed(HWND window, bool inside, bool wasInside) {
    if (window == nullptr || inside == wasInside) return;
    SendMessageA(window, BM_SETSTATE, inside ? TRUE : FALSE, 0);
}

}  // namespace

void ReadButtonTitleRecord(LStream& stream, ButtonTitleRecord& record) {
    record.kind = stream.ReadShort();
    record.textTraitsID = stream.ReadShort();
    unsigned char text[256] = {};
    stream.ReadPascalString(text);
    record.title.Assign(text);
    record.title.TranslateChars();
}

// ---- check box -------------------------------------------------------------------------

LCheckBox::LCheckBox(LStream* stream) : LWin32Control(stream) {
    ButtonTitleRecord record;
    ReadButtonTitleRecord(*stream, record);
    mTitle.Assign(record.title);
    mTextTraitsID = record.textTraitsID;
}

LCheckBox::LCheckBox(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title,
                     int16_t textTraitsID)
    : LWin32Control(pane, valueMessage, value, 0, 1), mTitle(title), mTextTraitsID(textTraitsID) {}

void LCheckBox::CreateNativeParts() {
    if (mNativeWindow != nullptr) return;
    // Mixed (2) is a value the program may set; the window shows it as off.
    LWin32Control::SetUpperBound(2);
    MakeCheckableWindow(BS_CHECKBOX, kNativeIdCheckBox);
}

void LCheckBox::MakeCheckableWindow(DWORD buttonStyle, uint16_t childId) {
    if (MakeNativeWindow("button", ToStdString(mTitle).c_str(), WS_TABSTOP | buttonStyle, childId) == nullptr) return;
    ShowCheckState(GetNumericValue());
    SetNativeFontFromTraits(mNativeWindow, mTextTraitsID);
    PlaceNativeWindow(false);
}

void LCheckBox::ShowCheckState(int32_t value) {
    if (mNativeWindow == nullptr) return;
    SendMessageA(mNativeWindow, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    // The quick repaint of the new check draws the focus mark of a box that has the keys by
    // inverting it, which takes off the one there: Space left the box unmarked. A whole
    // repaint draws it once.
    if (GetFocus() == mNativeWindow) InvalidateRect(mNativeWindow, nullptr, TRUE);
}

void LCheckBox::SetNumericValue(int32_t value) {
    if (value == GetNumericValue()) return;
    LControl::SetNumericValue(value);
    // The requested value decides the check: 3 is stored as 2 and shown off.
    ShowCheckState(value);
}

void LCheckBox::OnPartTracking(int16_t, bool inside, bool wasInside) { ShowPressed(mNativeWindow, inside, wasInside); }

// ---- radio button ----------------------------------------------------------------------

LRadioButton::LRadioButton(LStream* stream) : LCheckBox(stream) {}

LRadioButton::LRadioButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title,
                           int16_t textTraitsID)
    : LCheckBox(pane, valueMessage, value, title, textTraitsID) {}

void LRadioButton::CreateNativeParts() {
    if (mNativeWindow != nullptr) return;
    LWin32Control::SetUpperBound(2);
    MakeCheckableWindow(BS_RADIOBUTTON, kNativeIdRadioButton);
}

void LRadioButton::SetNumericValue(int32_t value) {
    if (value == GetNumericValue()) return;
    LCheckBox::SetNumericValue(value);
    if (value != 1) return;
    // The radio group hears this and turns its previous button off.
    TMessage message(msg_ControlClicked, 1, reinterpret_cast<intptr_t>(this));
    SendToListeners(&message);
}

// ---- push button -----------------------------------------------------------------------

LPushButton::LPushButton(LStream* stream) : LWin32Control(stream) {
    ButtonTitleRecord record;
    ReadButtonTitleRecord(*stream, record);
    mTitle.Assign(record.title);
    mTextTraitsID = record.textTraitsID;
    mDefault = stream->ReadUByte() != 0;
}

LPushButton::LPushButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title,
                         int16_t textTraitsID, bool isDefault)
    : LWin32Control(pane, valueMessage, value, value, value),
      mTitle(title),
      mTextTraitsID(textTraitsID),
      mDefault(isDefault) {}

void LPushButton::CreateNativeParts() {
    if (mNativeWindow != nullptr) return;
    // The native button draws its border inside the frame: room for it.
    mWidth = int16_t(mWidth + 5);
    mHeight = int16_t(mHeight + 3);
    const DWORD style = WS_TABSTOP | (mDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (MakeNativeWindow("button", ToStdString(mTitle).c_str(), style, kNativeIdPushButton) == nullptr) return;
    SetWindowSubclass(mNativeWindow, GreyedTitleProc, 1, 0);
    SetNativeFontFromTraits(mNativeWindow, mTextTraitsID);
    PlaceNativeWindow(false);
}

void LPushButton::OnPartClicked(int16_t) { AnnounceValue(); }

void LPushButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    ShowPressed(mNativeWindow, inside, wasInside);
}

void LPushButton::SetDefaultButton(bool isDefault, bool refresh) {
    if (isDefault == mDefault) return;
    mDefault = isDefault;
    if (isDefault) {
        if (mNativeWindow != nullptr) {
            SetWindowLongPtrA(mNativeWindow, GWL_STYLE, GetWindowLongPtrA(mNativeWindow, GWL_STYLE) | BS_DEFPUSHBUTTON);
            SetFocus(mNativeWindow);
        }
        if (refresh) InvalidateFrame();
    } else {
        if (refresh) InvalidateFrame();
        if (mNativeWindow != nullptr)
            SetWindowLongPtrA(mNativeWindow, GWL_STYLE,
                              GetWindowLongPtrA(mNativeWindow, GWL_STYLE) & ~LONG_PTR(BS_DEFPUSHBUTTON));
    }
}
