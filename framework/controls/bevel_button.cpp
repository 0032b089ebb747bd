#include "framework/controls/bevel_button.h"
#include "foundation/io/stream.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/menu_resources.h"
#include <algorithm>
#include <climits>
#include <string>

LBevelButton::LBevelButton(LStream* stream) : LControl(stream) {
    // The rest of the record is read and not used.
    stream->ReadShort();
    stream->ReadShort();
    unsigned char title[256];
    stream->ReadPascalString(title);
    for (int i = 0; i < 7; ++i) stream->ReadShort();
    stream->ReadUByte();
    mMenuID = int16_t(uint16_t(uint32_t(GetNumericValue())));
    // A missing menu gives an empty one.
    std::unique_ptr<MenuResource> menu = FetchMenuResource(mMenuID);
    mMenu = CreateMenu();
    const int16_t count = CountMenuItems(menu.get());
    unsigned char text[256];
    for (int16_t item = 1; item <= count && mMenu != nullptr; ++item) {
        GetMenuItemText(menu.get(), item, text);
        const std::string itemText(reinterpret_cast<const char*>(text + 1), text[0]);
        AppendMenuA(mMenu, MF_STRING, UINT_PTR(item), itemText.c_str());
    }
}

LBevelButton::~LBevelButton() {
    if (mMenu != nullptr) DestroyMenu(mMenu);
}

void LBevelButton::DrawContent() {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor black{0, 0, 0};
    gdi.SetDrawColor(&black);
    gdi.FillRectNoOutline(FRect(frame));
}

void LBevelButton::OnClick(SMouseDownEvent&) { ShowMenu(); }

void LBevelButton::OnRightMouseDown(SMouseDownEvent&) { ShowMenu(); }

void LBevelButton::ShowMenu() {
    HWND owner = GetNativeWindow();
    QDRect frame;
    if (owner == nullptr || mMenu == nullptr || !GetFrameRectInWindow(frame)) return;
    POINT corner{frame.left, frame.top};
    ClientToScreen(owner, &corner);
    const BOOL shown = TrackPopupMenu(mMenu, TPM_BOTTOMALIGN | TPM_LEFTALIGN, corner.x, corner.y, 0, owner, nullptr);
    LView::ClearFocusedView(nullptr);
    if (!shown) return;
    MSG message{};
    if (PeekMessageA(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
        StoreValue(int32_t(message.wParam));
        AnnounceValue();
    } else {
        // The click that closed the menu must not act again.
        PeekMessageA(&message, owner, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
    }
}

void LBevelButton::StoreValue(int32_t value) {
    const int32_t message = GetValueMessage();
    SetValueMessage(0);
    SetLowerBound(std::min(value, GetMinValue()));
    SetUpperBound(std::max(value, GetMaxValue()));
    LControl::SetNumericValue(value);
    SetValueMessage(message);
}

void LBevelButton::SetMenuValue(int32_t value) { StoreValue(int16_t(uint16_t(uint32_t(value)))); }

int16_t LBevelButton::GetMenuValue() const { return int16_t(uint16_t(uint32_t(GetNumericValue()))); }
