#pragma once
// Small conversions of the OS layer: HSL and RGB colours, colour-table lookup, pixel-map
// row bytes, date-record copies and the trailing-blank scan.
#include "foundation/values/rgb_color.h"
#include <cstdint>

struct DateTimeRecord;
struct SLongDateRec;

// Hue 0..65535 for 0..360 degrees; saturation and lightness 0..65535 for 0..1.
struct HSLColor {
    uint16_t hue = 0;
    uint16_t saturation = 0;
    uint16_t lightness = 0;
};

void RgbToHsl(const TRGBColor& rgb, HSLColor& hsl);
void HslToRgb(const HSLColor& hsl, TRGBColor& rgb);
inline void ConvertRgbToHsl(const TRGBColor& rgb, HSLColor& hsl) { RgbToHsl(rgb, hsl); }
inline void ConvertHslToRgb(const HSLColor& hsl, TRGBColor& rgb) { HslToRgb(hsl, rgb); }

// A colour table as the toolbox keeps it (big-endian fields): seed (32), flags (16),
// index of the last entry (16), then entries of value and red, green, blue (16 each).
// The entries are searched from the last to the first; false when the value is not there,
// for a null table, or when the table is shorter than its last index says.
bool FindColourInTable(const uint8_t* table, uint32_t tableSize, uint16_t value, TRGBColor& colour);

// The 16-bit row-bytes field of a pixel map (big-endian) without its two flag bits.
int16_t PixMapRowBytes(const uint8_t* rowBytesField);

// Every field of source; the date only (time fields left as they are).
void CopyDateTime(DateTimeRecord& target, const SLongDateRec& source);
void CopyDateOnly(DateTimeRecord& target, const SLongDateRec& source);

// The index of the last character at or before index that is not a space; -1 when none.
int32_t TrimTrailingSpaces(const char* text, int32_t index);
