/*
 * Shows the system colour dialog with a prompt as its title, unless a picker set through
 * SetColourPicker answers instead.
 */
#include "toolbox/win32/colour_picker.h"
#include <windows.h>
#include <commdlg.h>

namespace {
ColourPicker gPicker = nullptr;

// The prompt becomes the dialog's title once it is up.
UINT_PTR CALLBACK TitleHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* choose = reinterpret_cast<const CHOOSECOLORA*>(lParam);
        const auto* prompt = reinterpret_cast<const unsigned char*>(choose->lCustData);
        if (prompt != nullptr && prompt[0] > 0) {
            char title[256] = {0};
            // The first byte of the prompt is its length, at most 255, so the last byte of title
            // stays zero and ends the text.
            for (int i = 0; i < prompt[0]; ++i) title[i] = char(prompt[i + 1]);
            SetWindowTextA(dialog, title);
        }
    }
    return 0;
}
}  // namespace

void SetColourPicker(ColourPicker picker) { gPicker = picker; }

bool PickColour(const unsigned char* prompt, const TRGBColor& initial, TRGBColor& chosen, void* owner) {
    if (gPicker != nullptr) return gPicker(prompt, initial, chosen);
    // Static, so the user's custom colours last from one call to the next.
    static COLORREF custom[16] = {};
    CHOOSECOLORA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = static_cast<HWND>(owner);
    // The dialog takes 8 bits a channel: 0xFFFF goes in as 255 and comes back below as 0xFF00.
    choose.rgbResult = RGB(initial.Red() >> 8, initial.Green() >> 8, initial.Blue() >> 8);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    // Reaches TitleHook through the structure that WM_INITDIALOG passes in lParam.
    choose.lCustData = reinterpret_cast<LPARAM>(prompt);
    choose.lpfnHook = TitleHook;
    if (!ChooseColorA(&choose)) return false;
    // Each 8-bit channel times 256, as colours from the system are taken everywhere.
    chosen = TRGBColor(uint16_t(GetRValue(choose.rgbResult) << 8), uint16_t(GetGValue(choose.rgbResult) << 8),
                       uint16_t(GetBValue(choose.rgbResult) << 8));
    return true;
}
