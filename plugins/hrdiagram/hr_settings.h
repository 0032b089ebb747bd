#pragma once
// The one settings record every colour-magnitude diagram of every window reads, kept in the
// preferences; and the conversion between the options' distance slider (light years) and
// the star layer's parallax bounds (units of 0.05 milliarcsecond).
#include <cstdint>

#include "foundation/os/window_placement.h"
#include "foundation/values/rgb_color.h"
#include "foundation/core/lstring.h"

class TValueList;

constexpr int16_t kHRSettingsKeysID = 10079;

enum class THRAxisMode : int32_t { kColourIndex = 1, kSpectralClass = 2, kTemperature = 3 };

struct HRDiagramSettings {
    TWindowPlacement windowFrame;
    bool reservedSwitch = false;
    bool absoluteMagnitudes = true;
    LStr255 fontName;        // empty: the drawing port's default family
    int32_t fontSize = 9;
    double rightColourIndex = 2.6;
    double leftColourIndex = -0.6;
    bool automaticRange = false;
    double bottomMagnitude = 15.0;
    double topMagnitude = -11.0;
    int32_t dotSize = 400;   // 1/256 pixel
    bool axesAndLabels = true;
    bool dimLabels = false;
    double dimFactor = 0.5;
    bool grid = true;
    int32_t axisMode = int32_t(THRAxisMode::kTemperature);
    bool mainSequence = false;
    bool regionLabels = false;
    TRGBColor labelColour{0xFFFF, 0xAAAA, 0x7777};
    int32_t markSize = 6;   // pixels
    TRGBColor overlayColour{0xFFFF, 0, 0};
};

// Created on first use: the window frame unset, the port's default face (its family at 9
// points), the rest the factory defaults.
HRDiagramSettings& GetHRDiagramSettings();
// Every field back to the factory defaults (frame 100, 100, 380, 350; Verdana 12).
void ResetHRDiagramSettings();
// Values that are missing or out of range keep what the record holds.
void ReadHRDiagramSettings(const TValueList& list);
void WriteHRDiagramSettings(TValueList& list);

// The slider's light years for a parallax bound, and back. A bound below 1 counts as 1 and
// a distance below 0.1 light years as 0.1, so neither divides by zero.
double ParallaxBoundToLightYears(int32_t bound);
int32_t LightYearsToParallaxBound(double lightYears);
