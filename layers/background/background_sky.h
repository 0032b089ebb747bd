#pragma once
// The background's sky, computed apart from any drawing: the colours and sky magnitude a
// frame chooses, the zoom correction of the magnitude, the colours of the daylight band
// along the horizon (software rows and the OpenGL gradient) and the filling of software
// rows. The sky magnitude is the faint limit in hundredths of a magnitude; 0x7FFF is none.
#include <cstdint>
#include <functional>

#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"

class TBackgroundOptions;
class TLocation;

constexpr int16_t kNoSkyLimit = 0x7FFF;
constexpr TRGBColor kHorizonGrey{0x2EE0, 0x2EE0, 0x2EE0};

struct TSkyChoice {
    TRGBColor sky;
    TRGBColor horizon = kHorizonGrey;
    int16_t magnitude = kNoSkyLimit;
};

// The location's daylight colours (when the daylight switch is on), raised to the chosen
// light pollution; the strong preset wins when a document holds both. Null location: night.
TSkyChoice ChooseSkyColours(const TBackgroundOptions& options, TLocation* location);

// Whether an observer on a body's surface sees its daylight sky: anywhere below the height
// where that sky has darkened to the night's (a mountain top or an aircraft still has a blue
// sky), or within the atmosphere limit (the height over the body's radius) of the planets'
// settings where that reaches higher.
bool SeesDaylightSky(double elevationMetres, double heightRatio, double atmosphereLimit, bool earth);

// A magnitude below 0x7FFF goes down by 100 ln(pane scale / projector scale) times how dark
// the sky is, so zooming in raises the limit. A scale ratio that is zero or not finite counts
// as 1; the result stays below 0x7FFF.
int16_t ZoomCorrectedMagnitude(int16_t magnitude, const TRGBColor& sky, double paneScale, double projectorScale);

// The band of brighter, redder sky along the horizon of a daylight sky.
class TDaylightBand {
public:
    TDaylightBand(const TRGBColor& sky, const TRGBColor& horizon);
    // Software band, z the sine of the altitude: the sky colour beyond |z| 0.2.
    TRGBColor Colour(double z) const;
    // OpenGL band, over 40 degrees of altitude (radians) each side of the horizon.
    TFloatColour ColourGL(double altitude) const;

private:
    TRGBColor mSky;
    TRGBColor mHorizon;
    double mGlow[3];   // software glow strengths, 16-bit units
};

// Fills rows [top, bottom) and columns [left, right) of a pixel map of 8, 16 or 32 bits,
// one value per row: rowPixel(z) where |z| <= 0.2 and solid elsewhere, z starting at
// firstZ and going down by step each row. Other depths: false, nothing written.
bool FillDaylightRows(uint8_t* base, int32_t rowBytes, int32_t depth, int32_t top, int32_t left, int32_t bottom,
                      int32_t right, double firstZ, double step, uint32_t solid,
                      const std::function<uint32_t(double z)>& rowPixel);
// A pixel value replicated to fill 32 bits: bytes at 8 bits, half-words at 16.
uint32_t ReplicatePixel(uint32_t pixel, int32_t depth);
