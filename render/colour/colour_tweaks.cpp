/*
 * Takes a colour through HSL and back in place, with lightness held within 16 bits; a null colour
 * is left alone.
 */
#include "render/colour/colour_tweaks.h"
#include "foundation/os/os_utilities.h"

namespace {
template <class Change>
void ChangeLightness(TRGBColor* colour, Change change) {
    if (colour == nullptr) return;
    HSLColor hsl;
    ConvertRgbToHsl(*colour, hsl);
    hsl.lightness = change(hsl.lightness);
    ConvertHslToRgb(hsl, *colour);
}
}  // namespace

void LightenRGB(TRGBColor* colour, uint16_t amount) {
    // Compares with the room left, so 0xF000 plus 0x2000 gives 0xFFFF instead of wrapping.
    ChangeLightness(colour, [amount](uint16_t l) { return uint16_t(0xFFFF - l < amount ? 0xFFFF : l + amount); });
}

void DarkenRGB(TRGBColor* colour, uint16_t amount) {
    ChangeLightness(colour, [amount](uint16_t l) { return uint16_t(l < amount ? 0 : l - amount); });
}

void InvertLightness(TRGBColor* colour) {
    ChangeLightness(colour, [](uint16_t l) { return uint16_t(0xFFFF - l); });
}

int32_t PixMapByteSize(uint16_t rowBytes, int16_t top, int16_t bottom) {
    // The top two bits are masked: 0x8010 over four rows gives 64.
    return int32_t(rowBytes & 0x3FFF) * (int32_t(bottom) - top);
}
