/*
 * Splits packed pixels into channels, applies one small operation to each and packs the results
 * again. PerChannel16 and PerChannel32 do the splitting; the adding, subtracting, scaling and
 * tinting functions hand them a lambda, which also receives the channel maximum to clamp to. Only
 * the colour fields are repacked, so a result that went through them has 0 in its alpha byte or
 * spare top bit. The weighted sums gather one channel from four pixels instead, and
 * AddLightToRow32 has a vector path for whole rows.
 */
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_formats.h"
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Blue has no entry because it is the low five bits in both layouts. `minimal` holds a 1 in each
// field: 1 << 11 | 1 << 5 | 1 is 0x0821 for 5-6-5.
struct Fields16 {
    int shiftRed, shiftGreen, maxGreen;
    uint32_t minimal;
};

Fields16 FieldsOf(uint32_t format) {
    if (format == kPixelFormatL565) return {11, 5, 63, 0x0821};
    return {10, 5, 31, 0x0421};
}

// Applies op(channel, other channel, channel maximum) to the three fields of two pixels.
template <class Op>
uint32_t PerChannel16(uint32_t a, uint32_t b, uint32_t format, Op op) {
    const Fields16 f = FieldsOf(format);
    const uint32_t r = op((a >> f.shiftRed) & 31, (b >> f.shiftRed) & 31, 31u);
    const uint32_t g = op((a >> f.shiftGreen) & f.maxGreen, (b >> f.shiftGreen) & f.maxGreen, uint32_t(f.maxGreen));
    const uint32_t bl = op(a & 31, b & 31, 31u);
    return (r << f.shiftRed) | (g << f.shiftGreen) | bl;
}

template <class Op>
uint32_t PerChannel32(uint32_t a, uint32_t b, Op op) {
    uint32_t result = 0;
    // The loop stops at shift 16, so the alpha byte is not read and stays 0 in the result.
    for (int shift = 0; shift <= 16; shift += 8)
        result |= op((a >> shift) & 0xFF, (b >> shift) & 0xFF, 0xFFu) << shift;
    return result;
}

// The fraction is dropped: channel 255 at factor 32768 gives 127.
uint32_t Scaled(uint32_t channel, uint32_t factor) { return uint32_t((uint64_t(channel) * factor) >> 16); }

}  // namespace

uint32_t AddSaturating16(uint32_t a, uint32_t b, uint32_t format) {
    return PerChannel16(a, b, format, [](uint32_t x, uint32_t y, uint32_t max) { return std::min(x + y, max); });
}

uint32_t AddSaturating32(uint32_t a, uint32_t b) {
    return PerChannel32(a, b, [](uint32_t x, uint32_t y, uint32_t max) { return std::min(x + y, max); });
}

// A frame's worth of rows goes through here once a frame: four pixels at a time.
void AddLightToRow32(const uint32_t* under, const uint32_t* light, uint32_t* out, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    // With light's alpha masked to 0, the byte-wise add leaves under's alpha as it was. Each group
    // of four is loaded before it is stored, which is what lets `out` be `under`.
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= count; i += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
        const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(light + i)), colours);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_adds_epu8(a, b));
    }
#endif
    // Takes the last zero to three pixels, or the whole row without SSE2. AddSaturating32 clears
    // the alpha, so under's is put back here.
    for (; i < count; ++i) out[i] = (under[i] & 0xFF000000u) | AddSaturating32(under[i], light[i]);
}

namespace {
uint32_t WeightedChannel(const uint32_t (&pixels)[4], const uint32_t (&weights)[4], int shift, uint32_t max) {
    uint64_t sum = 0;
    // The shift comes after the sum so that fractions add up: four channels of 1 weighted 0x4000
    // each give 65536 >> 16 = 1, where shifting each product first would give 0.
    for (int k = 0; k < 4; ++k) sum += uint64_t((pixels[k] >> shift) & max) * weights[k];
    return uint32_t(std::min<uint64_t>(sum >> 16, max));
}
}  // namespace

uint32_t WeightedSum16(const uint32_t (&pixels)[4], const uint32_t (&weights)[4], uint32_t format) {
    const Fields16 f = FieldsOf(format);
    return WeightedChannel(pixels, weights, f.shiftRed, 31) << f.shiftRed |
           WeightedChannel(pixels, weights, f.shiftGreen, uint32_t(f.maxGreen)) << f.shiftGreen |
           WeightedChannel(pixels, weights, 0, 31);
}

uint32_t WeightedSum32(const uint32_t (&pixels)[4], const uint32_t (&weights)[4]) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) result |= WeightedChannel(pixels, weights, shift, 0xFF) << shift;
    return result;
}

uint32_t SubtractFloored16(uint32_t a, uint32_t b, uint32_t format) {
    // The operands are unsigned, so the comparison must come first: 3 - 5 would wrap to a huge
    // value and spill into the other fields.
    return PerChannel16(a, b, format, [](uint32_t x, uint32_t y, uint32_t) { return x > y ? x - y : 0u; });
}

uint32_t SubtractFloored32(uint32_t a, uint32_t b) {
    return PerChannel32(a, b, [](uint32_t x, uint32_t y, uint32_t) { return x > y ? x - y : 0u; });
}

uint32_t ScaleColor16(uint32_t factor, uint32_t pixel, uint32_t format) {
    if (factor >= 65536) return pixel;
    // A five-bit channel would scale to 0 here, since 31 x 2048 = 63488 is less than 65536. Pixel
    // 0 goes on to the scaling and stays 0.
    if (factor < 2049 && pixel != 0) return FieldsOf(format).minimal;
    return PerChannel16(pixel, 0, format, [factor](uint32_t x, uint32_t, uint32_t) { return Scaled(x, factor); });
}

uint32_t ScaleColor32(uint32_t factor, uint32_t pixel) {
    // An unscaled pixel keeps its alpha byte, while a scaled one gets 0 there.
    if (factor >= 65536) return pixel;
    return PerChannel32(pixel, 0, [factor](uint32_t x, uint32_t, uint32_t) { return Scaled(x, factor); });
}

uint32_t AddScaledColor16(uint32_t factor, uint32_t source, uint32_t destination, uint32_t format) {
    return PerChannel16(source, destination, format, [factor](uint32_t s, uint32_t d, uint32_t max) {
        // A factor above 65536 adds the source as it is instead of amplifying it.
        return std::min((factor <= 65536 ? Scaled(s, factor) : s) + d, max);
    });
}

uint32_t AddScaledColor32(uint32_t factor, uint32_t source, uint32_t destination) {
    return PerChannel32(source, destination, [factor](uint32_t s, uint32_t d, uint32_t max) {
        return std::min((factor <= 65536 ? Scaled(s, factor) : s) + d, max);
    });
}

namespace {
uint32_t SoftMax(uint32_t scaled, uint32_t tint, uint32_t max) {
    // With a maximum of 255, 200 and 100 give 200 + 25 = 225, while 240 and 80 give 260, cut to
    // 255.
    return std::min(std::max(tint, scaled) + std::min(tint, scaled) / 4, max);
}
}  // namespace

uint32_t SoftMaxTint16(uint32_t factor, uint32_t pixel, uint32_t tint, uint32_t format) {
    return PerChannel16(pixel, tint, format, [factor](uint32_t p, uint32_t t, uint32_t max) {
        return SoftMax(factor <= 65536 ? Scaled(p, factor) : p, t, max);
    });
}

uint32_t SoftMaxTint32(uint32_t factor, uint32_t pixel, uint32_t tint) {
    return PerChannel32(pixel, tint, [factor](uint32_t p, uint32_t t, uint32_t max) {
        return SoftMax(factor <= 65536 ? Scaled(p, factor) : p, t, max);
    });
}
