#pragma once
// The pane ids of the planet option set in its dialogs (layouts 1103, 1122 and 1123) (which
// of them show a switch or a colour of the set is in the set's field table).
#include <cstdint>

#include "solarsystem/options/planet_options.h"
#include "solarsystem/solar_system_preferences.h"

namespace planet_panes {

enum : int32_t {
    kOnOff = 20500,
    kGlobeDetailGroup = 20505,   // the panes of the globe's grid and axis
    kSurfaceDetail = 20510,
    kGridLines = 20511,
    kGridLabels = 20512,
    kPrimeMeridian = 20513,
    kEquator = 20514,
    kRotationAxis = 20515,
    kTargets = 20517,
    kAlternateTextures = 20518,
    kEnlargeMoon = 20523,
    kGlare = 20524,
    kTrailDots = 20529,
    kTrailLines = 20530,
    kTrailDates = 20531,
    kTrailTimesInUT = 20532,
    kStreamOnlyFlag = 20533,
    kTrailLabelStep = 20534,
    kFirstSmallBodyColour = 20535,   // to 20540
    kLastSmallBodyColour = 20540,
    kSkyTrailColour = 20541,
    kSavedColour26 = 20542,
    kLocalTrailColour = 20543,
    kSavedColour24 = 20544,
    kSurfaceContrast = 20546,
    kDarkSideBrightness = 20547,
    kPointBrightness = 20548,
    kTrailLength = 20549,
    kNamesOnly = 20550,
    kSecondStyleOnly = 20551,
    kBothStyles = 20552,
    kLabelType6 = 20553,
    kLabelFaintPlanets = 20554,
    kSuppressBodyLabels = 20555,
    kLabelView = 20556,
    kSavedFlag18 = 20557,
    kLitDarkSide = 20558,
};

// The handler's shared small-body colours, in pane order from kFirstSmallBodyColour.
inline constexpr TRGBColor TSolarSystemPreferences::*kSmallBodyColours[] = {
    &TSolarSystemPreferences::satelliteOrbitColour, &TSolarSystemPreferences::satelliteSecondColour,
    &TSolarSystemPreferences::cometOrbitColour,     &TSolarSystemPreferences::cometSecondColour,
    &TSolarSystemPreferences::asteroidOrbitColour,  &TSolarSystemPreferences::asteroidSecondColour,
};

}  // namespace planet_panes
