/*
 * Works out colours, magnitudes and rows of pixels by arithmetic alone. A frame first picks its
 * sky, horizon and magnitude, then corrects the magnitude for zoom; the band object built from the
 * two colours gives the colour at a given height, which the row filler asks for once per row. The
 * software band works in 16-bit units over the sine of the altitude, the OpenGL one in 0 to 1 over
 * the altitude itself.
 */
#include "layers/background/background_sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "layers/background/background_options.h"
#include "location/location.h"
#include "location/sky_colours.h"

namespace {

constexpr double kBandHeight = 0.2;                              // of the sine of the altitude
constexpr double kBandAltitudeGL = 40.0 * std::numbers::pi / 180.0;

TRGBColor Brighter(const TRGBColor& a, const TRGBColor& b) {
    return TRGBColor(std::max(a.Red(), b.Red()), std::max(a.Green(), b.Green()), std::max(a.Blue(), b.Blue()));
}

}  // namespace

TSkyChoice ChooseSkyColours(const TBackgroundOptions& options, TLocation* location) {
    TSkyChoice choice;
    const bool strong = options.IsStrongPollution(), mild = options.IsMildPollution();
    if (options.IsDaylight()) {
        if (location != nullptr) location->GetSkyColours(choice.sky, choice.horizon, choice.magnitude);
        // By day a preset can raise a channel or lower the limit, but not the reverse: a sky of
        // (1000, 5000, 8000) with mild pollution becomes (2000, 5000, 8000).
        if (strong || mild) {
            choice.sky = Brighter(choice.sky, strong ? options.GetStrongColour() : options.GetMildColour());
            choice.magnitude =
                std::min(choice.magnitude, strong ? options.GetStrongMagnitude() : options.GetMildMagnitude());
        }
    } else if (strong || mild) {
        choice.sky = strong ? options.GetStrongColour() : options.GetMildColour();
        choice.magnitude = strong ? options.GetStrongMagnitude() : options.GetMildMagnitude();
    }
    return choice;
}

bool SeesDaylightSky(double elevationMetres, double heightRatio, double atmosphereLimit, bool earth) {
    return elevationMetres < DaylightSkyCeiling(earth) || heightRatio <= atmosphereLimit;
}

int16_t ZoomCorrectedMagnitude(int16_t magnitude, const TRGBColor& sky, double paneScale, double projectorScale) {
    if (magnitude >= kNoSkyLimit) return magnitude;
    const double brightest = std::max({sky.Red(), sky.Green(), sky.Blue()});
    const double dim = 1.0 - brightest / 65535.0;
    double ratio = paneScale / projectorScale;
    if (!std::isfinite(ratio) || ratio <= 0.0) ratio = 1.0;
    // A black sky takes the full correction and a white one none. With 600, a black sky and a
    // ratio of 2, the result is 600 - 69.3, cut to 530; a ratio of 0.5 gives 669.
    const double corrected = std::trunc(double(magnitude) - 100.0 * std::log(ratio) * dim);
    // Clamped before the cast, so it fits 16 bits and can't turn into the no-limit value.
    return int16_t(std::clamp(corrected, -32768.0, double(kNoSkyLimit - 1)));
}

TDaylightBand::TDaylightBand(const TRGBColor& sky, const TRGBColor& horizon) : mSky(sky), mHorizon(horizon) {
    const double b = (double(sky.Red()) + sky.Green() + sky.Blue()) / 65535.0 / 3.0;
    // b is the mean brightness from 0 to 1; the floors keep a glow along the horizon of a dark
    // sky.
    mGlow[0] = std::max(2.9 * b, 0.13) * 65535.0;
    mGlow[1] = std::max(2.0 * b, 0.11) * 65535.0;
    mGlow[2] = std::max(3.7 * b, 0.37) * 65535.0;
}

TRGBColor TDaylightBand::Colour(double z) const {
    if (!(std::fabs(z) <= kBandHeight)) return mSky;
    const double t = kBandHeight - std::fabs(z);
    const bool black = mSky == TRGBColor(0, 0, 0);
    const double d = black ? 0.0 : 2.0 * (double(mHorizon.Red()) - double(mSky.Red()));
    double c[3] = {double(mSky.Red()), double(mSky.Green()), double(mSky.Blue())};
    if (d > 0.0) {
        // Sky (10000, 20000, 40000), horizon red 20000 and z 0 give t 0.2, d 20000 and k 4000, so
        // the colour shifts to (15400, 19200, 33000) before the glow is added.
        const double k = t * d;
        c[0] = std::max(c[0] + 1.35 * k, 0.0);
        c[1] = std::max(c[1] - 0.2 * k, 0.0);
        c[2] = std::max(c[2] - 1.75 * k, 0.0);
    }
    uint16_t out[3];
    for (int i = 0; i < 3; ++i) out[i] = uint16_t(std::min(c[i] + t * mGlow[i], 65535.0));
    return TRGBColor(out[0], out[1], out[2]);
}

TFloatColour TDaylightBand::ColourGL(double altitude) const {
    constexpr float k16 = 1.0f / 65535.0f;
    TFloatColour result(float(mSky.Red()) * k16, float(mSky.Green()) * k16, float(mSky.Blue()) * k16, 1.0f);
    if (!(std::fabs(altitude) <= kBandAltitudeGL)) return result;
    const double b = (double(result.red) + result.green + result.blue) / 3.0;
    double glow[3] = {0.29 * b + 0.013, 0.2 * b + 0.011, 0.37 * b + 0.037};
    const double f = (kBandAltitudeGL - std::fabs(altitude)) / kBandAltitudeGL;
    // f runs from 1 at the horizon to 0 at 40 degrees. The last factor fades the red shift out as
    // mean brightness falls below 0.05, so a black sky gets none.
    const double k = f * ((double(mHorizon.Red()) - double(mSky.Red())) / 65535.0) * std::clamp(20.0 * b, 0.0, 1.0);
    glow[0] = std::max(glow[0] + 1.35 * k, 0.0);
    glow[1] = std::max(glow[1] - 0.2 * k, 0.0);
    glow[2] = std::max(glow[2] - 1.75 * k, 0.0);
    result.red = float(std::clamp(result.red + f * glow[0], 0.0, 1.0));
    result.green = float(std::clamp(result.green + f * glow[1], 0.0, 1.0));
    result.blue = float(std::clamp(result.blue + f * glow[2], 0.0, 1.0));
    return result;
}

uint32_t ReplicatePixel(uint32_t pixel, int32_t depth) {
    if (depth == 8) return (pixel & 0xFF) * 0x01010101u;
    if (depth == 16) return (pixel & 0xFFFF) * 0x00010001u;
    return pixel;
}

bool FillDaylightRows(uint8_t* base, int32_t rowBytes, int32_t depth, int32_t top, int32_t left, int32_t bottom,
                      int32_t right, double firstZ, double step, uint32_t solid,
                      const std::function<uint32_t(double z)>& rowPixel) {
    // Depth is tested first, so an unsupported one fails even for an empty area, while an empty
    // area of a supported depth succeeds.
    if (depth != 8 && depth != 16 && depth != 32) return false;
    if (base == nullptr || left >= right) return true;
    double z = firstZ;
    const size_t width = size_t(right - left);
    for (int32_t row = top; row < bottom; ++row, z -= step) {
        const uint32_t pixel = std::fabs(z) <= kBandHeight ? rowPixel(z) : solid;
        uint8_t* line = base + ptrdiff_t(row) * rowBytes;
        // left counts pixels, so it is added after the cast to the pixel's type; the narrower
        // depths keep the low bits of the value.
        if (depth == 32) std::fill_n(reinterpret_cast<uint32_t*>(line) + left, width, pixel);
        else if (depth == 16) std::fill_n(reinterpret_cast<uint16_t*>(line) + left, width, uint16_t(pixel));
        else std::fill_n(line + left, width, uint8_t(pixel));
    }
    return true;
}
