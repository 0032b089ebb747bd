#include "framework/controls/button_graphics.h"
#include "framework/app/program_entry.h"
#include "render/pictures/picture_drawing.h"
#include "render/port/tavrin_gdi.h"
#include <windows.h>

namespace {

HDC Target() { return TTavrinGDI::Get().CurrentDC(); }

HINSTANCE ResourceModule() { return gProgramInstance != nullptr ? gProgramInstance : GetModuleHandleA(nullptr); }

constexpr int kIconSide = 32;

}  // namespace

void DrawDefaultButtonLook(const QDRect& frame) {
    static constexpr uint8_t kLightGrey[8] = {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22};
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.FillRectWithPattern(FRect(frame), kLightGrey);
    gdi.OutlineRect(FRect(frame));
}

void DrawIconResourceAt(int16_t id, int16_t left, int16_t top) {
    DrawIconResourceIn(id, QDRect{top, left, int16_t(top + kIconSide), int16_t(left + kIconSide)});
}

void DrawIconResourceIn(int16_t id, const QDRect& rect) {
    HDC dc = Target();
    if (dc == nullptr) return;
    const int width = int(rect.right) - rect.left;
    const int height = int(rect.bottom) - rect.top;
    auto icon = static_cast<HICON>(
        LoadImageA(ResourceModule(), MAKEINTRESOURCEA(uint16_t(id)), IMAGE_ICON, width, height, 0));
    if (icon == nullptr) return;
    DrawIconEx(dc, rect.left, rect.top, icon, width, height, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
}

void DrawBitmapResourceIn(int16_t id, const QDRect& rect) {
    HDC dc = Target();
    if (dc == nullptr) return;
    auto bitmap = static_cast<HBITMAP>(LoadImageA(ResourceModule(), MAKEINTRESOURCEA(uint16_t(id)), IMAGE_BITMAP, 0, 0, 0));
    if (bitmap == nullptr) return;
    DrawBitmapStretched(bitmap, rect);
    DeleteObject(bitmap);
}

QDRect CentredIconSquare(const QDRect& frame) {
    const int32_t width = int32_t(frame.right) - frame.left;
    const int32_t height = int32_t(frame.bottom) - frame.top;
    const int32_t left = frame.left + width / 2 - kIconSide / 2;
    const int32_t top = frame.top + height / 2 - kIconSide / 2;
    return QDRect{int16_t(top), int16_t(left), int16_t(top + kIconSide), int16_t(left + kIconSide)};
}
