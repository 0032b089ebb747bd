/*
 * Describes the supported pixel formats and converts colours to and from them. Unknown codes are
 * first brought to a supported one by ResolvePixelFormat or NormalizePixelFormat; the depth, mask
 * and unpacking functions answer with zeros or a default colour for codes they do not handle.
 * Packing keeps the high bits of each 16-bit channel and unpacking puts them back at the top, so
 * the colour bits survive a round trip.
 */
#include "render/pixels/pixel_formats.h"

bool IsSupportedPixelFormat(uint32_t format) {
    return format == kPixelFormat8 || format == kPixelFormatL555 || format == kPixelFormatL565 ||
           format == kPixelFormatBGRA;
}

int GetPixelFormatDepth(uint32_t format, bool* direct) {
    int depth = 0;
    switch (format) {
    case kPixelFormat8: depth = 8; break;
    case kPixelFormatL555:
    case kPixelFormatL565: depth = 16; break;
    case kPixelFormatBGRA: depth = 32; break;
    default: break;
    }
    if (direct != nullptr) *direct = depth > 8;
    return depth;
}

PixelFormatMasks GetPixelFormatMasks(uint32_t format) {
    switch (format) {
    case kPixelFormatL555: return {0x7C00, 0x03E0, 0x001F};
    case kPixelFormatL565: return {0xF800, 0x07E0, 0x001F};
    case kPixelFormatBGRA: return {0xFF0000, 0xFF00, 0xFF};
    default: return {};
    }
}

uint32_t NormalizePixelFormat(uint32_t format) {
    switch (format) {
    case 1: case 2: case 4: case 8: case 33: case 34: case 36: case 40: return kPixelFormat8;
    // 'L565' becomes 'L555' here as well; callers that want to keep it go through
    // ResolvePixelFormat.
    case 16: case 0x42353635 /* 'B565' */: case kPixelFormatL555: case kPixelFormatL565: return kPixelFormatL555;
    default: return kPixelFormatBGRA;
    }
}

uint32_t ResolvePixelFormat(uint32_t requested, uint32_t screenFormat) {
    const uint32_t format = requested == 0 ? screenFormat : requested;
    // The support test comes first because normalising would turn 'L565' into 'L555'. If both
    // arguments are 0, the result is 'BGRA'.
    return IsSupportedPixelFormat(format) ? format : NormalizePixelFormat(format);
}

PixelFormatMasks Masks16(uint32_t format) {
    return GetPixelFormatMasks(format == kPixelFormatL565 ? kPixelFormatL565 : kPixelFormatL555);
}

uint32_t PackColor565(const TRGBColor& c) {
    // A grey of 0x8000 in each channel packs to 16, 32 and 16, which is 0x8410.
    return (uint32_t(c.Red() >> 11) << 11) | (uint32_t(c.Green() >> 10) << 5) | uint32_t(c.Blue() >> 11);
}

uint32_t PackColor555(const TRGBColor& c) {
    return (uint32_t(c.Red() >> 11) << 10) | (uint32_t(c.Green() >> 11) << 5) | uint32_t(c.Blue() >> 11) | 0x8000;
}

uint32_t PackColorBGRA(const TRGBColor& c) {
    return (uint32_t(c.Red() >> 8) << 16) | (uint32_t(c.Green() >> 8) << 8) | uint32_t(c.Blue() >> 8) | 0xFF000000u;
}

TRGBColor UnpackDirectPixel(uint32_t p, uint32_t format) {
    switch (format) {
    case kPixelFormatL555:
        // Full channels come back as 0xF800, not 0xFFFF, so white read from a 16-bit pixel is
        // slightly darker than the white that was packed.
        return TRGBColor(uint16_t((p & 0x7C00) << 1), uint16_t((p & 0x03E0) << 6), uint16_t((p & 0x1F) << 11));
    case kPixelFormatL565:
        return TRGBColor(uint16_t(p & 0xF800), uint16_t((p & 0x07E0) << 5), uint16_t((p & 0x1F) << 11));
    case kPixelFormatBGRA:
        return TRGBColor(uint16_t((p & 0xFF0000) >> 8), uint16_t(p & 0xFF00), uint16_t((p & 0xFF) << 8));
    default: return TRGBColor();
    }
}
