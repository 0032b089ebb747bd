/*
 * Turns a B-V colour index into a displayable colour by way of a temperature, a summed black-body
 * spectrum and three primaries, and keeps the results packed per pixel format so that plotting a
 * star needs one table lookup. Saturation is baked into those tables, so a change to it shows
 * after the next RebuildTables; contrast and the star factor act when their functions are called.
 * A pixel value of 0 stands for a white star, and formats without a table get it too.
 */
#include "render/pixels/star_colors.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/values/value_list.h"
#include "framework/framework_string_lists.h"
#include "render/pixels/pixel_formats.h"
#include <algorithm>
#include <cmath>

namespace {

// x-bar, y-bar, z-bar from 380 to 780 nm in 5 nm steps.
constexpr double kColourMatching[81][3] = {
#include "render/pixels/cie1931_table.inc"
};

// Preference keys: string list 10070.
constexpr int16_t kWhiteStarsItem = 56, kStarValueItem = 57, kBrightnessItem = 58, kContrastItem = 59,
                  kSaturationItem = 60, kSmallDotItem = 61;

constexpr TRGBColor kMarker(0xFFFF, 0, 0);

double Largest(double a, double b, double c) { return std::max(a, std::max(b, c)); }

}  // namespace

// The tables are built twice when values are given: SetDefaults fills them at saturation 0.5, and
// ReadValues may then change the saturation without rebuilding.
TStarColors::TStarColors(const TValueList* values) {
    SetDefaults();
    if (values != nullptr) {
        ReadValues(*values);
        RebuildTables();
    }
}

// The saturation must be set before RebuildTables, which reads it. The three switches keep their
// current state, and mScale can follow because no table depends on it.
void TStarColors::SetDefaults() {
    mBrightness = 0.5;
    mContrast = 0.5;
    mSaturation = 0.5;
    RebuildTables();
    mScale = 0.01;
}

void TStarColors::ReadValues(const TValueList& values) {
    values.GetBoolean(kPreferenceKeysListID, kWhiteStarsItem, mWhiteStars);
    values.GetBoolean(kPreferenceKeysListID, kStarValueItem, mStarValueSwitch);
    values.GetBoolean(kPreferenceKeysListID, kSmallDotItem, mSmallDotColour);
    values.GetDouble(kPreferenceKeysListID, kBrightnessItem, mBrightness);
    values.GetDouble(kPreferenceKeysListID, kContrastItem, mContrast);
    values.GetDouble(kPreferenceKeysListID, kSaturationItem, mSaturation);
}

// Stores the same six items that ReadValues fetches. mScale is not among them, so it stays at the
// value from SetDefaults.
void TStarColors::WriteValues(TValueList& values) const {
    values.SetBoolean(kPreferenceKeysListID, kWhiteStarsItem, mWhiteStars, false);
    values.SetBoolean(kPreferenceKeysListID, kStarValueItem, mStarValueSwitch, false);
    values.SetBoolean(kPreferenceKeysListID, kSmallDotItem, mSmallDotColour, false);
    values.SetDouble(kPreferenceKeysListID, kBrightnessItem, mBrightness, 1, 18, false);
    values.SetDouble(kPreferenceKeysListID, kContrastItem, mContrast, 1, 18, false);
    values.SetDouble(kPreferenceKeysListID, kSaturationItem, mSaturation, 1, 18, false);
}

void TStarColors::RebuildTables() {
    for (int i = 0; i < kColourCount; ++i) {
        // Entry 0 is B-V -0.5, entry 20 is 0.0 and entry 100 is 2.0; GetStarPixel inverts this
        // mapping, so the two must change together.
        ColorIndexToRGB(i * 0.025 - 0.5, mColours[i]);
        mPacked565[i] = uint16_t(PackColor565(mColours[i]));
        mPacked555[i] = uint16_t(PackColor555(mColours[i]));
        mPacked32[i] = PackColorBGRA(mColours[i]);
    }
    mMarker565 = PackColor565(kMarker);
    mMarker555 = PackColor555(kMarker);
    mMarker32 = PackColorBGRA(kMarker);
}

uint32_t TStarColors::GetMarkerPixel(uint32_t format) const {
    switch (format) {
    case kPixelFormatL565: return mMarker565;
    case kPixelFormatL555: return mMarker555;
    case kPixelFormatBGRA: return mMarker32;
    default: return 0;
    }
}

uint32_t TStarColors::GetStarPixel(int32_t colourIndex, uint32_t format, bool marked) const {
    // This test precedes the marker test, so in white-star mode a marked star is not drawn in red
    // either.
    if (mWhiteStars) return 0;
    if (marked) return GetMarkerPixel(format);
    // A B-V of 0.65 arrives as 650 and gives 1150 * 100 / 2500 = 46, the entry built for 0.65. The
    // 64-bit sum cannot overflow, and indices beyond the table take its end colours.
    const int64_t i = std::clamp<int64_t>((int64_t(colourIndex) + 500) * 100 / 2500, 0, kColourCount - 1);
    switch (format) {
    case kPixelFormatL565: return mPacked565[i];
    case kPixelFormatL555: return mPacked555[i];
    case kPixelFormatBGRA: return mPacked32[i];
    default: return 0;
    }
}

uint32_t TStarColors::GetRampPixel(int32_t n, uint32_t format, bool marked) const {
    if (mWhiteStars || GetPixelFormatDepth(format) == 8) return 0;
    if (marked) return GetMarkerPixel(format);
    n = std::clamp(n, 0, 80);
    // The step truncates to 245, so a channel runs from 45874 to 65474 and stays below the 65535
    // cap for n within 0..80.
    constexpr int32_t kBase = 45874, kStep = (65535 - 45874) / 80;
    auto channel = [](int32_t steps) { return uint16_t(std::min(kBase + kStep * steps, 65535)); };
    // Red rises with n, blue falls, and green peaks in the middle: n = 0 gives (45874, 45874,
    // 65474), n = 40 gives 55674 in the three channels, and n = 80 mirrors n = 0.
    const TRGBColor colour(channel(n), channel(n < 40 ? n : 80 - n), channel(80 - n));
    switch (format) {
    case kPixelFormatL565: return PackColor565(colour);
    case kPixelFormatL555: return PackColor555(colour);
    case kPixelFormatBGRA: return PackColorBGRA(colour);
    default: return 0;
    }
}

int32_t TStarColors::GetFadeIndex() const { return TruncateToInt32((1.0 - mContrast) * 1000.0); }

// While drawing, a square-root term dims stars less than 600 above the limit, and the curve meets
// the straight line at the knee. With a star factor of 1 and d = 150, k is 0.014, v is 2.1 and the
// knee 8.4, so r = 2.1 * 0.5 = 1.05 and the result is 2.05. Drawing takes precedence over busy,
// which uses the plain line; with neither, the result is 1.
double TStarColors::GetBrightnessFactor(const StarBrightnessContext& view, int32_t magnitude, int32_t limit) const {
    const double d = double(limit) - double(magnitude);
    double r = 0.0;
    if (view.drawing) {
        const double k = 1.4 * view.starFactor * mScale;
        const double v = std::max(k * d, 0.0);
        const double knee = 600.0 * k;
        // A star factor of 0 makes both v and the knee 0; the strict comparison then avoids
        // dividing by zero.
        r = v < knee ? v * std::sqrt(v / knee) : v;
        r = std::clamp(r, 0.0, 1000.0 * view.starFactor);
    } else if (view.busy) {
        r = mScale * d;
    }
    return std::max(r, 0.0) + 1.0;
}

// ---- the physical model ------------------------------------------------------------------

double TStarColors::ColorIndexToTemperature(double bv) {
    const double c = std::clamp(bv, -0.9, 3.0);
    double logT = 0.0;
    // Redder indices use a straight line in log T: 0.65 gives 13.901 / 3.684 = 3.773, about 5930
    // K.
    if (c >= -0.0413234) {
        logT = (14.551 - c) / 3.684;
    } else {
        // Bluer indices take the smaller root of 0.344 t^2 - 3.402 t + 8.037 = c, with t = log T.
        // Below about -0.374 the discriminant would be negative; holding it at 0 gives those
        // indices one temperature, about 88000 K.
        const double d = std::max(3.402 * 3.402 - 4.0 * 0.344 * (8.037 - c), 0.0);
        logT = (3.402 - std::sqrt(d)) / (2.0 * 0.344);
    }
    return std::pow(10.0, logT);
}

void TStarColors::BlackbodyToXYZ(double kelvin, double& x, double& y, double& z) {
    x = y = z = 0.0;
    for (int i = 0; i <= 80; ++i) {
        const double w = 380.0 + 5.0 * i;
        // Planck's law with the wavelength in nanometres. The leading constant scales the three
        // sums alike and cancels in the division by the largest, so just the exponent affects the
        // colour.
        const double m = 3.74183e-16 * std::pow(w, -5.0) / (std::exp(14390158.988046885 / (w * kelvin)) - 1.0);
        x += m * kColourMatching[i][0];
        y += m * kColourMatching[i][1];
        z += m * kColourMatching[i][2];
    }
    const double largest = Largest(x, y, z);
    if (largest > 0.0) {
        x /= largest;
        y /= largest;
        z /= largest;
    }
}

void XYZToLinearRGB(const Chromaticity (&p)[3], double x, double y, double z, double& r, double& g, double& b) {
    // Columns: the primaries' (x, y, z = 1 - x - y).
    const double m[3][3] = {{p[0].x, p[1].x, p[2].x},
                            {p[0].y, p[1].y, p[2].y},
                            {1 - p[0].x - p[0].y, 1 - p[1].x - p[1].y, 1 - p[2].x - p[2].y}};
    // Cramer's rule: each output is the determinant with one column replaced by (x, y, z), over
    // the determinant of the primaries. Primaries on one line make that 0, and the result is then
    // black.
    auto det = [](const double (&a)[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double whole = det(m);
    const double rhs[3] = {x, y, z};
    double out[3] = {0, 0, 0};
    for (int col = 0; col < 3 && whole != 0.0; ++col) {
        double replaced[3][3];
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3; ++k) replaced[row][k] = k == col ? rhs[row] : m[row][k];
        out[col] = std::max(det(replaced) / whole, 0.0);
    }
    r = out[0];
    g = out[1];
    b = out[2];
}

void TStarColors::TemperatureToRGB(double kelvin, TRGBColor& colour) const {
    static constexpr Chromaticity kPrimaries[3] = {{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}};
    double x, y, z;
    BlackbodyToXYZ(kelvin, x, y, z);
    double c[3];
    XYZToLinearRGB(kPrimaries, x, y, z, c[0], c[1], c[2]);
    auto normalise = [&c] {
        const double largest = Largest(c[0], c[1], c[2]);
        for (double& v : c) v = largest > 0.0 ? v / largest * 65535.0 : 0.0;
    };
    const double largest = Largest(c[0], c[1], c[2]);
    // The power 0.8 lifts the weaker channels: half of the largest becomes about 0.57 of it.
    for (double& v : c) v = largest > 0.0 ? std::pow(v / largest, 0.8) * 65535.0 : 0.0;
    static constexpr double kWeights[3] = {1.5, 0.75, 0.8};
    // The cap matters for red, whose weight of 1.5 takes anything above 43690 past the 16-bit
    // range. Normalising afterwards brings the strongest channel back to 65535.
    for (int i = 0; i < 3; ++i) c[i] = std::min(double(TruncateToInt32(c[i] * kWeights[i])), 65535.0);
    normalise();
    // Scales the distance from full intensity: at saturation 0.5 a channel of 40000 becomes
    // 52767.5, at 0 the colour is white, and at 1 it is unchanged.
    for (double& v : c) v = std::clamp(65535.0 - (65535.0 - v) * mSaturation, 0.0, 65535.0);
    normalise();
    colour = TRGBColor(TruncateToUInt16(c[0]), TruncateToUInt16(c[1]), TruncateToUInt16(c[2]));
}

void TStarColors::ColorIndexToRGB(double bv, TRGBColor& colour) const {
    TemperatureToRGB(ColorIndexToTemperature(bv), colour);
}
