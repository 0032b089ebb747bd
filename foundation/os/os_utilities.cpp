/*
 * Converts colours between RGB and HSL, reads big-endian colour tables and pixel-map fields,
 * copies date records and scans text backwards. The functions keep no state and work on what the
 * caller passes. The colour conversions compute in doubles from 0 to 1 and truncate on the way
 * back to 16 bits, so a round trip can lose a unit.
 */
#include "foundation/os/os_utilities.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/time/calendar.h"
#include "foundation/time/long_date.h"

namespace {

uint16_t ReadBigEndian16(const uint8_t* p) { return uint16_t((uint16_t(p[0]) << 8) | p[1]); }

// One channel of HSL to RGB: x in degrees, folded into 0..360 once.
double HueChannel(double m1, double m2, double x) {
    // One fold is enough: the callers pass a hue of 0 to 360 shifted by at most 120, thus -120 to
    // 480.
    if (x > 360.0) x -= 360.0;
    if (x < 0.0) x += 360.0;
    if (x < 60.0) return m1 + (m2 - m1) * x / 60.0;
    if (x < 180.0) return m2;
    if (x < 240.0) return m1 + (m2 - m1) * (240.0 - x) / 60.0;
    return m1;
}

}  // namespace

void RgbToHsl(const TRGBColor& rgb, HSLColor& hsl) {
    const double r = rgb.Red() / 65535.0;
    const double g = rgb.Green() / 65535.0;
    const double b = rgb.Blue() / 65535.0;
    const double max = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const double min = r < g ? (r < b ? r : b) : (g < b ? g : b);
    const double l = (max + min) / 2.0;
    double s = 0.0;
    double h = 0.0;
    // A grey has no spread to divide by and keeps hue and saturation 0.
    if (max != min) {
        const double d = max - min;
        s = l <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
        if (r == max)
            h = (g - b) / d;
        else if (g == max)
            h = 2.0 + (b - r) / d;
        else
            h = 4.0 + (r - g) / d;
        // The sextant number becomes degrees. Full red and blue without green give -1, thus -60,
        // which wraps to 300 and is stored as 54612.
        h *= 60.0;
        if (h < 0.0) h += 360.0;
    }
    hsl.hue = TruncateToUInt16(h / 360.0 * 65535.0);
    hsl.saturation = TruncateToUInt16(s * 65535.0);
    hsl.lightness = TruncateToUInt16(l * 65535.0);
}

void HslToRgb(const HSLColor& hsl, TRGBColor& rgb) {
    const double h = hsl.hue / 65535.0 * 360.0;
    const double s = hsl.saturation / 65535.0;
    const double l = hsl.lightness / 65535.0;
    const double m2 = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double m1 = 2.0 * l - m2;
    // Without saturation m1 and m2 both equal l, so the hue has no effect.
    if (hsl.saturation == 0) {
        const uint16_t grey = TruncateToUInt16(l * 65535.0);
        rgb = TRGBColor(grey, grey, grey);
        return;
    }
    rgb = TRGBColor(TruncateToUInt16(HueChannel(m1, m2, h + 120.0) * 65535.0),
                    TruncateToUInt16(HueChannel(m1, m2, h) * 65535.0),
                    TruncateToUInt16(HueChannel(m1, m2, h - 120.0) * 65535.0));
}

bool FindColourInTable(const uint8_t* table, uint32_t tableSize, uint16_t value, TRGBColor& colour) {
    constexpr uint32_t kHeader = 8;
    constexpr uint32_t kEntry = 8;
    if (table == nullptr || tableSize < kHeader) return false;
    const uint32_t count = uint32_t(ReadBigEndian16(table + 6)) + 1;
    // Compares by division: a table of 24 bytes has room for (24 - 8) / 8 = 2 entries, so a count
    // of 3 is refused.
    if (count > (tableSize - kHeader) / kEntry) return false;
    // Of entries with the same value the one nearest the end wins; colour is untouched when none
    // matches.
    for (uint32_t i = count; i-- > 0;) {
        const uint8_t* entry = table + kHeader + i * kEntry;
        if (ReadBigEndian16(entry) != value) continue;
        colour = TRGBColor(ReadBigEndian16(entry + 2), ReadBigEndian16(entry + 4), ReadBigEndian16(entry + 6));
        return true;
    }
    return false;
}

int16_t PixMapRowBytes(const uint8_t* rowBytesField) {
    if (rowBytesField == nullptr) return 0;
    // 0x8040 gives 64; the mask keeps the result within 0..16383, so it is never negative.
    return int16_t(ReadBigEndian16(rowBytesField) & 0x3FFF);
}

void CopyDateTime(DateTimeRecord& target, const SLongDateRec& source) {
    target.year = source.year;
    target.month = source.month;
    target.day = source.day;
    target.hour = source.hour;
    target.minute = source.minute;
    target.second = source.second;
    target.dayOfWeek = source.dayOfWeek;
}

// dayOfWeek also keeps its old value.
void CopyDateOnly(DateTimeRecord& target, const SLongDateRec& source) {
    target.year = source.year;
    target.month = source.month;
    target.day = source.day;
}

// The character at index itself is read, so index must lie within the text. "ab" and two spaces
// with index 3 give 1; a negative index gives -1 without a read.
int32_t TrimTrailingSpaces(const char* text, int32_t index) {
    if (text == nullptr) return -1;
    for (int32_t i = index; i >= 0; --i)
        if (text[i] != ' ') return i;
    return -1;
}
