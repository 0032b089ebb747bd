#pragma once
// Per-pixel colour arithmetic of the software drawing paths on packed pixels. Factors are
// 16.16 fixed point (65536 is 1.0). 16-bit pixels use the 'L565' masks for that code and the
// 'L555' ones for any other.
#include <cstddef>
#include <cstdint>

// Channel by channel, each sum limited to its maximum; the top bit of a 16-bit pixel and
// the alpha byte of a 32-bit one become 0.
uint32_t AddSaturating16(uint32_t a, uint32_t b, uint32_t format);
uint32_t AddSaturating32(uint32_t a, uint32_t b);
// A row of 32-bit pixels with light added: out = under + light, channel by channel and limited
// to 255; the alpha byte is under's (light's is ignored). `out` may be `under`.
void AddLightToRow32(const uint32_t* under, const uint32_t* light, uint32_t* out, size_t count);
// Each channel of four pixels weighted (16.16) and summed, limited to the channel maximum.
uint32_t WeightedSum16(const uint32_t (&pixels)[4], const uint32_t (&weights)[4], uint32_t format);
uint32_t WeightedSum32(const uint32_t (&pixels)[4], const uint32_t (&weights)[4]);
// Each channel floored at 0 after the subtraction.
uint32_t SubtractFloored16(uint32_t a, uint32_t b, uint32_t format);
uint32_t SubtractFloored32(uint32_t a, uint32_t b);

// A factor of 65536 or more leaves the pixel. Below 2049 a non-zero 16-bit pixel becomes
// the smallest pixel (one step per channel), so faint light never vanishes.
uint32_t ScaleColor16(uint32_t factor, uint32_t pixel, uint32_t format);
uint32_t ScaleColor32(uint32_t factor, uint32_t pixel);
// The source scaled (when the factor is at most 65536, without the smallest-pixel rule)
// and added to the destination with saturation.
uint32_t AddScaledColor16(uint32_t factor, uint32_t source, uint32_t destination, uint32_t format);
uint32_t AddScaledColor32(uint32_t factor, uint32_t source, uint32_t destination);
// max(tint, scaled) + min(tint, scaled) / 4 per channel, limited.
uint32_t SoftMaxTint16(uint32_t factor, uint32_t pixel, uint32_t tint, uint32_t format);
uint32_t SoftMaxTint32(uint32_t factor, uint32_t pixel, uint32_t tint);
