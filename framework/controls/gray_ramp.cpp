/*
 * Looks colours up in one fixed table, derives darker and lighter ones channel by channel, and
 * draws edges and single pixels through the shared TTavrinGDI object. The edge functions use
 * whatever draw colour is current, while SetPixelColour sets its own and leaves it set. A caller
 * that draws edges after a pixel therefore has to set its colour again.
 */
#include "framework/controls/gray_ramp.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr TRGBColor Grey(uint16_t level) { return TRGBColor(level, level, level); }

// Callers pass positions, so the order matters: even steps down to 0x4444 at index 11, then
// 0x2222, black, 0x3333 and 0x1111, with blues from 16 to 19.
constexpr TRGBColor kRamp[kGrayRampSize] = {
    Grey(0xFFFF), Grey(0xEEEE), Grey(0xDDDD), Grey(0xCCCC), Grey(0xBBBB), Grey(0xAAAA), Grey(0x9999),
    Grey(0x8888), Grey(0x7777), Grey(0x6666), Grey(0x5555), Grey(0x4444), Grey(0x2222), Grey(0x0000),
    Grey(0x3333), Grey(0x1111), TRGBColor(0xCCCC, 0xCCCC, 0xFFFF), TRGBColor(0x9999, 0x9999, 0xFFFF),
    TRGBColor(0x6666, 0x6666, 0xCCCC), TRGBColor(0x3333, 0x3333, 0x9999),
};

}  // namespace

TRGBColor GrayRampColour(int8_t index) {
    return index >= 0 && index < kGrayRampSize ? kRamp[index] : TRGBColor(0, 0, 0);
}

void GetGrayRampColour(TRGBColor& colour, int8_t index) { colour = GrayRampColour(index); }

void DarkenColourByHalf(TRGBColor& out, const TRGBColor& colour) {
    out = TRGBColor(uint16_t(colour.Red() >> 1), uint16_t(colour.Green() >> 1), uint16_t(colour.Blue() >> 1));
}

void LightenColour(TRGBColor& out, const TRGBColor& colour) {
    // The sum can reach 131070, so it is formed in 32 bits and narrowed after halving: 0 gives
    // 32767, 65535 stays.
    auto half = [](uint16_t c) { return uint16_t((uint32_t(c) + 65535u) / 2u); };
    out = TRGBColor(half(colour.Red()), half(colour.Green()), half(colour.Blue()));
}

void DrawTopLeftEdges(const QDRect& r, int16_t topInset, int16_t leftInset, int16_t bottomInset, int16_t rightInset) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Right and bottom lie one past the last pixel, hence the -1.
    gdi.MovePenTo(int16_t(r.left + leftInset), int16_t(r.bottom - 1 - bottomInset));
    gdi.DrawLineTo(int16_t(r.left + leftInset), int16_t(r.top + topInset));
    gdi.DrawLineTo(int16_t(r.right - 1 - rightInset), int16_t(r.top + topInset));
}

void DrawBottomRightEdges(const QDRect& r, int16_t topInset, int16_t leftInset, int16_t bottomInset,
                          int16_t rightInset) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(int16_t(r.left + leftInset), int16_t(r.bottom - 1 - bottomInset));
    gdi.DrawLineTo(int16_t(r.right - 1 - rightInset), int16_t(r.bottom - 1 - bottomInset));
    gdi.DrawLineTo(int16_t(r.right - 1 - rightInset), int16_t(r.top + topInset));
}

void SetPixelColour(int16_t h, int16_t v, const TRGBColor& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    gdi.MovePenTo(h, v);
    gdi.DrawLineTo(h, v);
}
