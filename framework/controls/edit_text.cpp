#include "framework/controls/edit_text.h"
#include "foundation/io/stream.h"
#include "foundation/text/greek_letters.h"
#include "framework/app/application.h"
#include "framework/app/dialog_keys.h"
#include "framework/app/exception_report.h"
#include "framework/app/os_layer.h"
#include "framework/commander/tab_group.h"
#include "framework/controls/win32_control.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include "toolbox/win32/system_events.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The edit class's own procedure; every subclassing stores the same one again.
WNDPROC gStandardEditProc = nullptr;

constexpr uint16_t kAltModifier = 0x0100;
constexpr int16_t kNativeDropV = 2;         // the native window sits this much lower
constexpr int16_t kNativeHeightLoss = 5;    // and this much shorter than the laid-out frame

LRESULT CallStandardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (gStandardEditProc == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(gStandardEditProc, window, message, wParam, lParam);
}

// The edit class's own procedure for Unicode messages. Asked directly, the control gives the
// text it holds (what was pasted stays Unicode in it); a message through the field's own
// procedure, an ANSI one, comes back through the code page.
WNDPROC UnicodeEditProc() {
    static const WNDPROC proc = [] {
        WNDCLASSEXW edit{};
        edit.cbSize = sizeof edit;
        return GetClassInfoExW(nullptr, L"EDIT", &edit) ? edit.lpfnWndProc : nullptr;
    }();
    return proc;
}

std::wstring HeldText(HWND window) {
    const WNDPROC proc = UnicodeEditProc();
    const auto ask = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        return proc != nullptr ? CallWindowProcW(proc, window, message, wParam, lParam)
                               : SendMessageW(window, message, wParam, lParam);
    };
    std::wstring text(size_t(std::max<LRESULT>(ask(WM_GETTEXTLENGTH, 0, 0), 0)) + 1, L'\0');
    const LRESULT got = ask(WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(std::clamp<LRESULT>(got, 0, LRESULT(text.size() - 1))));
    return text;
}

// Ctrl+A, and the character it types.
constexpr WPARAM kSelectAllCharacter = 0x01;
bool IsSelectAllKey(WPARAM key) {
    return key == 'A' && (GetKeyState(VK_CONTROL) & 0x8000) != 0 && (GetKeyState(VK_MENU) & 0x8000) == 0 &&
           (GetKeyState(VK_SHIFT) & 0x8000) == 0;
}

LEditText* FieldOf(HWND window) {
    return dynamic_cast<LEditText*>(reinterpret_cast<LPane*>(GetWindowLongPtrA(window, GWLP_USERDATA)));
}

}  // namespace

ToolboxEventRecord MakeEditKeyEvent(uint8_t character, uint16_t modifiers) {
    ToolboxEventRecord event;
    event.message = character;
    if (character == char_Escape) event.message |= uint32_t(keyCode_Escape) << 8;
    event.modifiers = modifiers;
    return event;
}

LEditText::LEditText(LStream* stream) : LControl(stream) {
    stream->ReadShort();   // kind
    mTextTraitsID = stream->ReadShort();
    unsigned char text[256] = {};
    stream->ReadPascalString(text);
    mInitialText.Assign(text);
    mInitialText.TranslateChars();
    mMaxChars = stream->ReadShort();
    mAttributes = stream->ReadUByte();
    stream->ReadByte();   // reserved
}

LEditText::~LEditText() {
    // Messages that arrive while the window goes away take the standard path.
    if (mNativeWindow != nullptr) SetWindowLongPtrA(mNativeWindow, GWLP_USERDATA, 0);
}

// ---- native window ---------------------------------------------------------------------

void LEditText::CreateNativeParts() {
    if (mNativeWindow == nullptr) MakeNativeWindow();
    SetTextTraits(mTextTraitsID);
    SetCaption(mInitialText);
    SetMaxChars(mMaxChars);
    if (mKeyFilter == nullptr) mKeyFilter = DefaultKeyFilter;
}

void LEditText::MakeNativeWindow() {
    mKeyFilter = nullptr;
    mFramed = true;
    mWordWrap = (mAttributes & editAttr_WordWrap) != 0;
    const bool autoScroll = (mAttributes & editAttr_AutoScroll) != 0;
    DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!IsEnabled()) style |= WS_DISABLED;
    if (autoScroll || mWordWrap) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // A text of several lines scrolls as a text view does: with its own bar and the wheel.
    if (mWordWrap) style |= WS_VSCROLL;
    // A line that does not wrap scrolls sideways, so it takes as many characters as it holds,
    // not only as many as its width shows.
    if (!mWordWrap) style |= ES_AUTOHSCROLL;

    int32_t h = 0, v = 0;
    GetLocationInNativeParent(h, v);
    v += kNativeDropV;
    mHeight = int16_t(mHeight - kNativeHeightLoss);
    HWND window = CreateNativeControlWindowAt(*this, "edit", "", style, kNativeIdEditField, WS_EX_CLIENTEDGE, h, v,
                                              mWidth, mHeight);
    if (window == nullptr) return;
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LEditText::NativeWindowProc)));
    if (previous != &LEditText::NativeWindowProc) gStandardEditProc = previous;
    PlaceNativeWindow(false);
}

bool LEditText::GetNativeFrameRect(QDRect& rect) {
    if (!GetFrameRectInWindow(rect)) return false;
    rect.top = int16_t(rect.top + kNativeDropV);
    rect.bottom = int16_t(rect.bottom + kNativeDropV);
    return true;
}

void LEditText::SetMaxChars(int16_t maxChars) {
    mMaxChars = maxChars;
    // A negative limit means no limit of our own: the control's default.
    if (mNativeWindow != nullptr) SendMessageA(mNativeWindow, EM_LIMITTEXT, WPARAM(std::max<int16_t>(maxChars, 0)), 0);
}

void LEditText::SetTextTraits(int16_t textTraitsID) {
    mTextTraitsID = textTraitsID;
    if (mNativeWindow != nullptr)
        SetNativeFontFromTraits(mNativeWindow, textTraitsID);
}

void LEditText::SetKeyFilter(KeyFilterFunc filter) { mKeyFilter = filter; }

void LEditText::SelectAllText() {
    if (mNativeWindow == nullptr) return;
    if (mVisible == triState_On) SetFocus(mNativeWindow);
    SendMessageA(mNativeWindow, EM_SETSEL, 0, -1);
}

void LEditText::AnnounceTextChange() {
    if (GetValueMessage() == 0) return;
    TMessage message(GetValueMessage(), 0, reinterpret_cast<intptr_t>(static_cast<LControl*>(this)));
    SendToListeners(&message);
}

void LEditText::AfterKeyTyped() {}

// ---- value and text --------------------------------------------------------------------

int32_t LEditText::GetNumericValue() const {
    LStr255 text;
    const_cast<LEditText*>(this)->GetCaption(text);
    return text.ToLong();
}

void LEditText::SetNumericValue(int32_t value) { SetCaption(LStr255(value)); }

void LEditText::SetText(const void* bytes, int32_t length) {
    if (mNativeWindow == nullptr) return;
    const auto* begin = static_cast<const char*>(bytes);
    std::vector<char> text(begin, begin + std::max<int32_t>(length, 0));
    text.push_back('\0');
    SendMessageA(mNativeWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    // Selected, not focused: text written by the program must not take the keyboard (and
    // the target) from the field the user is typing in.
    SendMessageA(mNativeWindow, EM_SETSEL, 0, -1);
    InvalidateFrame();
}

void LEditText::GetText(char* buffer, int32_t capacity, int32_t& length) {
    length = 0;
    if (buffer == nullptr || capacity <= 0) return;
    const std::string text = GetCodePageText();
    // Up to the first zero byte, as a C string of the buffer's size holds it.
    length = int32_t(std::min(text.find('\0'), std::min(text.size(), size_t(capacity - 1))));
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';
}

std::string LEditText::GetCodePageText() const {
    if (mNativeWindow == nullptr) return {};
    const std::wstring spelled = SpellGreekLetters(HeldText(mNativeWindow));
    int32_t count = 0;
    const std::unique_ptr<char[]> bytes = WideToAnsiAlloc(spelled.data(), int32_t(spelled.size()), count);
    return std::string(bytes.get(), size_t(std::max(count, 0)));
}

LString& LEditText::GetCaption(LString& text) {
    const std::string held = GetCodePageText();
    return text.AssignRaw(held.data(), std::min<size_t>(held.size(), 254));
}

void LEditText::DrawContent() {
    if (mNativeWindow != nullptr) SendMessageA(mNativeWindow, WM_PAINT, 0, 0);
}

// ---- target ----------------------------------------------------------------------------

void LEditText::OnHide() { ResignTargetIfOnDuty(); }
void LEditText::OnDisable() { ResignTargetIfOnDuty(); }

void LEditText::ResignTargetIfOnDuty() {
    if (IsOnDuty()) ChangeTarget(GetSuperCommander());
}

void LEditText::OnResignTarget() {
    if (mLeaveAction && !IsLeftByCancel()) mLeaveAction();
}

bool LEditText::IsLeftByCancel() { return !sLeftWithoutCancel && IsCancellingMessage(gCurrentMessage); }

bool LEditText::IsLeftByQuietClose() { return sLeftWithoutCancel && IsCancellingMessage(gCurrentMessage); }

void LEditText::FocusNativeWindow() {
    if (mNativeWindow != nullptr) SetFocus(mNativeWindow);
}

bool LEditText::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case cmd_SelectAll:
        SelectAllText();
        return true;
    case cmd_TabSelect: {
        // Only a field the user can see and type into takes the target.
        QDRect frame;
        if (mVisible != triState_On || mSuperView == nullptr || !GetFrameRectInWindow(frame)) return false;
        if (frame.Intersection(mSuperView->GetRevealedRect()).IsEmpty() || !EnabledAndVisible()) return false;
        SelectAllText();
        return true;
    }
    default:
        return LCommander::HandleCommand(command, parameter);
    }
}

bool LEditText::HandleKey(const ToolboxEventRecord& event) {
    const uint8_t character = uint8_t(event.message & 0xFFu);
    uint8_t action = keyStatus_Input;
    if (!IsPrintableChar(character)) action = keyStatus_PassUp;
    if ((event.modifiers & kAltModifier) != 0)
        action = keyStatus_PassUp;
    else if (mKeyFilter != nullptr)
        action = mKeyFilter(event);
    if (action == keyStatus_PassUp) return LCommander::HandleKey(event);
    if (action == keyStatus_Refuse) {
        SystemBeep();
        return true;
    }
    return false;
}

// ---- window procedure ------------------------------------------------------------------

LRESULT CALLBACK LEditText::NativeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LEditText* field = FieldOf(window);
    if (field == nullptr) return CallStandardProc(window, message, wParam, lParam);
    try {
        return field->HandleNativeMessage(window, message, wParam, lParam);
    } catch (...) {
        ReportCaughtException("edit field procedure");
        return 0;   // nothing may unwind through the system's dispatch
    }
}

LRESULT LEditText::HandleNativeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        if (IsSelectAllKey(wParam)) {
            SelectAllText();
            return 0;
        }
        return CallStandardProc(window, message, wParam, lParam);
    case WM_CHAR:
        // Ctrl+A's character: its key down selected the text already.
        if (wParam == kSelectAllCharacter) return 0;
        return OnNativeChar(window, wParam, lParam);
    case WM_MOUSEWHEEL:
        if ((GetWindowLongA(window, GWL_STYLE) & WS_VSCROLL) != 0) return CallStandardProc(window, message, wParam, lParam);
        OnNativeWheel(wParam);
        return 0;
    case WM_SETFOCUS: {
        // The focus can come without the framework: a click, or Tab handled by a modal
        // dialog's message pass. The target follows it so that keys and commands agree.
        const LRESULT result = CallStandardProc(window, message, wParam, lParam);
        if (FieldOf(window) == this && GetTarget() != this) ChangeTarget(this);
        return result;
    }
    default:
        return CallStandardProc(window, message, wParam, lParam);
    }
}

LRESULT LEditText::OnNativeChar(HWND window, WPARAM wParam, LPARAM lParam) {
    const ToolboxEventRecord event = MakeEditKeyEvent(uint8_t(wParam & 0xFFu), GetCurrentModifierFlags());
    const bool handled = HandleKey(event);
    // The key may have closed the field's window and deleted the field.
    LEditText* field = FieldOf(window);
    if (field != this) return 0;
    if (handled) {
        DrawPane(nullptr, true, true);
        return 0;
    }
    const LRESULT result = CallStandardProc(window, WM_CHAR, wParam, lParam);
    if (FieldOf(window) == this) AfterKeyTyped();
    return result;
}

void LEditText::OnNativeWheel(WPARAM wParam) {
    LWindow* owner = GetOwnerWindow();
    if (owner == nullptr) return;
    POINT p = gCurrentMessage.pt;
    ScreenToClient(owner->GetWindowHandle(), &p);
    const int32_t notches = int32_t(int16_t(HIWORD(wParam))) / WHEEL_DELTA;   // toward zero
    owner->HandleMouseWheel(QDPoint{int16_t(p.y), int16_t(p.x)}, GetMessageModifierFlags(), kWheelAxisVertical,
                            notches);
}

bool AnnounceEditFieldUpdate(HWND control) {
    if (control == nullptr) return false;
    LEditText* field = FieldOf(control);
    if (field == nullptr || field->GetOwnNativeWindow() != control) return false;
    field->AnnounceTextChange();
    return true;
}

namespace {
FieldRefusalCheck gFieldRefusalCheck = nullptr;
}  // namespace

void SetFieldRefusalCheck(FieldRefusalCheck check) { gFieldRefusalCheck = check; }

bool RefuseFieldsBeforeOK(LView& root) { return gFieldRefusalCheck != nullptr && gFieldRefusalCheck(root); }
