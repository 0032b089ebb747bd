#pragma once
// Star colours from B-V colour indices through a black-body spectrum and the CIE 1931
// colour-matching functions, with the user's brightness, contrast and saturation. 101
// colours for B-V -0.5 to +2.0 in steps of 0.025 are kept packed for each direct format.
#include "foundation/values/rgb_color.h"
#include <cstdint>

class TValueList;

// What the brightness factor needs of the view that draws.
struct StarBrightnessContext {
    bool drawing = false;     // inside a frame of the view
    bool busy = false;        // the view is animating
    double starFactor = 1.0;
};

class TStarColors {
public:
    static constexpr int kColourCount = 101;

    explicit TStarColors(const TValueList* values = nullptr);
    virtual ~TStarColors() = default;

    void SetDefaults();
    void ReadValues(const TValueList& values);
    void WriteValues(TValueList& values) const;
    void RebuildTables();

    // B-V in thousandths; 0 (plot white) for white stars and for formats without a table.
    uint32_t GetStarPixel(int32_t colourIndex, uint32_t format, bool marked) const;
    uint32_t GetMarkerPixel(uint32_t format) const;
    // A blue-white-red ramp over n = 0..80 without the physical model.
    uint32_t GetRampPixel(int32_t n, uint32_t format, bool marked) const;
    int32_t GetFadeIndex() const;
    // At least 1: how much brighter than the faintest visible a star of the magnitude is
    // drawn (both in hundredths of a magnitude).
    double GetBrightnessFactor(const StarBrightnessContext& view, int32_t magnitude, int32_t limit) const;

    // B-V to colour through temperature, with this model's saturation.
    void ColorIndexToRGB(double bv, TRGBColor& colour) const;
    static double ColorIndexToTemperature(double bv);
    void TemperatureToRGB(double kelvin, TRGBColor& colour) const;
    static void BlackbodyToXYZ(double kelvin, double& x, double& y, double& z);

    const TRGBColor& ColourAt(int i) const { return mColours[i]; }
    double GetBrightness() const { return mBrightness; }
    void SetBrightness(double value) { mBrightness = value; }
    double GetContrast() const { return mContrast; }
    void SetContrast(double value) { mContrast = value; }
    double GetSaturation() const { return mSaturation; }
    void SetSaturation(double value) { mSaturation = value; }   // then RebuildTables
    bool WhiteStars() const { return mWhiteStars; }
    void SetWhiteStars(bool on) { mWhiteStars = on; }
    bool StarValueSwitch() const { return mStarValueSwitch; }
    bool SmallDotColour() const { return mSmallDotColour; }

private:
    TRGBColor mColours[kColourCount];
    uint16_t mPacked565[kColourCount] = {};
    uint32_t mMarker565 = 0;
    uint16_t mPacked555[kColourCount] = {};
    uint32_t mMarker555 = 0;
    uint32_t mPacked32[kColourCount] = {};
    uint32_t mMarker32 = 0;
    bool mStarValueSwitch = true;
    bool mSmallDotColour = false;
    double mBrightness = 0.5;
    double mContrast = 0.5;
    double mScale = 0.01;
    double mSaturation = 0.5;
    bool mWhiteStars = false;
};

// Chromaticities (x, y) of three primaries to linear R, G, B (negative parts dropped).
struct Chromaticity {
    double x, y;
};
void XYZToLinearRGB(const Chromaticity (&primaries)[3], double x, double y, double z, double& r, double& g,
                    double& b);
