/*
 * Converts stars between file words, unit directions and text, keeping no state between calls. Raw
 * bytes are to be checked with USNOFileRecordInRange before USNORecordFromFile, which does no
 * checking itself; level, labels and the plug-in line are then worked out from the in-memory
 * record. USNODesignation writes the text that ParseUSNODesignation reads back, and both take the
 * prefix from USNODesignationPrefix, so the two layouts must be changed together.
 */
#include "stars/catalogues/usno_star_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/byte_order.h"
#include "stars/catalogues/plugin_star_line.h"
#include "stars/chunks/file_chunked_di.h"

namespace {
constexpr double kRadiansPerCentiArcsecond = std::numbers::pi / (180.0 * 3600.0 * 100.0);
constexpr uint32_t kMissingMagnitude = 250;
}  // namespace

// Splits the decimal digits of the word: 123145 gives 123 and 145, whose sum times 5 is 1340, or
// 13.40. In 255145 the first is missing, so 145 counts twice and gives 1450. The largest sum, 500,
// gives 2500, which fits int16_t.
int16_t USNOLevel(uint32_t word) {
    uint32_t middle = (word % 1000000) / 1000, last = word % 1000;
    if (middle > kMissingMagnitude && last > kMissingMagnitude) return 2200;
    if (middle > kMissingMagnitude) middle = last;
    else if (last > kMissingMagnitude) last = middle;
    return int16_t((middle + last) * 5);
}

std::optional<int32_t> USNOColourValue(uint32_t word) {
    // Signed, unlike in USNOLevel, because the difference can be negative: 123145 gives 2200 and
    // 145123 gives -2200.
    const int32_t middle = int32_t((word % 1000000) / 1000), last = int32_t(word % 1000);
    if (middle > int32_t(kMissingMagnitude) || last > int32_t(kMissingMagnitude)) return std::nullopt;
    return (last - middle) * 100;
}

bool USNOFileRecordInRange(const unsigned char* record) {
    // A full turn of right ascension is 0 again, so its end is excluded; a polar distance of 180
    // degrees is a real place, the north pole, so it is allowed.
    return LoadBigEndian32(record) < kUSNORightAscensionEnd && LoadBigEndian32(record + 4) <= kUSNOPolarDistanceMax;
}

USNOStarRecord USNORecordFromFile(const unsigned char* record) {
    const double ra = LoadBigEndian32(record) * kRadiansPerCentiArcsecond;
    const double dec = LoadBigEndian32(record + 4) * kRadiansPerCentiArcsecond - std::numbers::pi / 2;
    USNOStarRecord out;
    out.x = float(std::cos(dec) * std::cos(ra));
    out.y = float(std::cos(dec) * std::sin(ra));
    out.z = float(std::sin(dec));
    out.magnitudeWord = LoadBigEndian32(record + 8);
    return out;
}

void USNOFileRecordFromPosition(double ra, double dec, uint32_t word, unsigned char* out) {
    // Rounding, not truncation, brings an angle read from a file back to the same word. Nothing is
    // normalised: a negative right ascension would wrap to a huge word.
    StoreBigEndian32(uint32_t(std::llround(ra / kRadiansPerCentiArcsecond)), out);
    StoreBigEndian32(uint32_t(std::llround((dec + std::numbers::pi / 2) / kRadiansPerCentiArcsecond)), out + 4);
    StoreBigEndian32(word, out + 8);
}

TCartesian USNODirection(const USNOStarRecord& r) { return TCartesian(r.x, r.y, r.z); }

uint32_t USNOStarNumber(const USNOStarRecord& r) {
    // The second component enters twice and the third not at all: numbers already handed
    // out as label keys stay the same.
    const double n = double(r.x) * 1e8 + double(r.y) * 1e5 + double(r.y) * 1e3;
    // n is negative when x is near -1, and a negative double has no defined conversion to an
    // unsigned type. Going through int64_t wraps it modulo 2^32: -100000000 becomes 4194967296.
    return uint32_t(uint64_t(int64_t(std::trunc(n))));
}

std::string USNODesignationPrefix() {
    LStr255 text;
    text.AssignStringListItem(kDataSetKeysListID, 3);
    return WithoutBlanks(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
}

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string USNODesignation(const USNOStarRecord& r) {
    const double ra = std::atan2(double(r.y), double(r.x));
    // Rounding to float can leave z just over 1, where asin would give NaN.
    const double dec = std::asin(std::clamp(double(r.z), -1.0, 1.0));
    int32_t hours, minutes, seconds, tenths;
    SplitRadiansToHours(ra, hours, minutes, seconds, tenths);
    const double a = std::fabs(dec) * 180.0 / std::numbers::pi;
    // Each part is cut from what the one before left over: 12.3456 degrees gives 12, then 20 from
    // 20.736, then 44 from 44.16.
    const int32_t degrees = int32_t(a);
    const int32_t arcminutes = int32_t((a - degrees) * 60.0);
    const int32_t arcseconds = int32_t(((a - degrees) * 60.0 - arcminutes) * 60.0);
    char text[64];
    std::snprintf(text, sizeof text, "J%02d%02d%02d%01d%c%02d%02d%02d", hours % 24, minutes, seconds, tenths,
                  dec > 0 ? '+' : '-', degrees, arcminutes, arcseconds);
    return USNODesignationPrefix() + " " + text;
}

std::string USNOLabelText(const USNOStarRecord& r, int32_t labelKind) {
    if (labelKind != 7) return USNODesignation(r);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", USNOLevel(r.magnitudeWord) * 0.01);
    return text;
}

void USNOPluginLine(const USNOStarRecord& r, int32_t labelKind, LString& out) {
    auto text = [](const std::string& s) {
        LStr255 t;
        t.AssignRaw(s.data(), std::min<size_t>(s.size(), 255));
        return t;
    };
    BuildPlainStarPluginLine(text(USNODesignation(r)), text(USNOLabelText(r, labelKind)), USNODirection(r),
                             USNOLevel(r.magnitudeWord), out);
}

std::optional<USNOPosition> ParseUSNODesignation(const std::string& input) {
    const std::string text = WithoutBlanks(input);
    const std::string prefix = USNODesignationPrefix();
    // prefix, "J", 7 digits of right ascension, a sign and 6 digits of declination: shorter
    // or other text is no designation (reading past its end would invent a position).
    if (prefix.empty() || !text.starts_with(prefix) || text.size() != prefix.size() + 15) return std::nullopt;
    const size_t p = prefix.size() + 1;
    auto digits = [&](size_t from, size_t count, int32_t& value) {
        value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int32_t h, m, t, d, dm, ds;
    const char sign = text[p + 7];
    if (!digits(p, 2, h) || !digits(p + 2, 2, m) || !digits(p + 4, 3, t) || (sign != '+' && sign != '-') ||
        !digits(p + 8, 2, d) || !digits(p + 10, 2, dm) || !digits(p + 12, 2, ds))
        return std::nullopt;
    // t holds seconds and tenths as one number, hence its limit of 600: the digits 0130300 mean 1
    // h 30 min 30.0 s, which comes to 22.625 degrees.
    if (h >= 24 || m >= 60 || t >= 600 || d > 90 || dm >= 60 || ds >= 60) return std::nullopt;
    USNOPosition out;
    out.rightAscension = (h + m / 60.0 + t / 36000.0) * 15.0 * std::numbers::pi / 180.0;
    out.declination = (d + dm / 60.0 + ds / 3600.0) * std::numbers::pi / 180.0;
    // The sign is applied to the finished angle because a minus on zero whole degrees would be
    // lost: -003000 is half a degree south.
    if (sign == '-') out.declination = -out.declination;
    return out;
}
