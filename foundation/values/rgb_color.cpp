#include "foundation/values/rgb_color.h"
#include "foundation/core/numeric_convert.h"
#include <algorithm>

void TRGBColor::AddSaturating(const TRGBColor& other) {
    for (int i = 0; i < 3; ++i)
        mChannels[i] = uint16_t(std::min<uint32_t>(uint32_t(mChannels[i]) + other.mChannels[i], 0xFFFF));
}

void ScaleRGB(TRGBColor& colour, double factor) {
    uint16_t* channels = colour.GetChannelsMutable();
    for (int i = 0; i < 3; ++i) {
        const double scaled = std::clamp(double(channels[i]) * factor, 0.0, 65535.0);
        channels[i] = TruncateToUInt16(scaled);   // NaN clamps to NaN and lands on 0
    }
}

void InvertRGB(TRGBColor& colour) {
    uint16_t* channels = colour.GetChannelsMutable();
    for (int i = 0; i < 3; ++i) channels[i] = uint16_t(0xFFFF - channels[i]);
}

uint32_t ColorRefFromRGB(const TRGBColor& colour) {
    auto byte = [](uint16_t channel) { return std::min<uint32_t>(uint32_t(channel) + 128, 0xFFFF) >> 8; };
    return 0x02000000u | (byte(colour.Blue()) << 16) | (byte(colour.Green()) << 8) | byte(colour.Red());
}

TRGBColor RGBFromColorRef(uint32_t value) {
    return TRGBColor(uint16_t((value & 0xFF) << 8), uint16_t(value & 0xFF00), uint16_t((value >> 8) & 0xFF00));
}
