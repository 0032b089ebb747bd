/*
 * Holds one settings record for the whole program and moves it to and from a keyed value list, one
 * key per field. Reading works on the record in place, field by field, so a partial list changes
 * only what it holds. The two distance conversions at the end stand apart from the record and
 * limit their input instead of failing.
 */
#include "plugins/hrdiagram/hr_settings.h"

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/values/value_list.h"
#include "foundation/values/value_list_numbers.h"

namespace {

// Stored lists are keyed by these numbers, so inserting a key in the middle would shift the later
// ones and misread saved preferences. The count runs from 1 to 18 at kRegionKey; 19 is not used,
// as kLabelColourKey is set to 20.
enum : int16_t {
    kFrameKey = 1, kReservedKey, kAbsoluteKey, kFontNameKey, kFontSizeKey, kRightKey, kLeftKey, kAutoKey,
    kBottomKey, kTopKey, kDotKey, kLabelsKey, kDimKey, kDimFactorKey, kGridKey, kAxisKey, kMainKey, kRegionKey,
    kLabelColourKey = 20, kMarkKey, kOverlayKey
};

// The light-year and parsec factors are reciprocals, and so are the two arcsecond factors below.
// Change them in pairs, or the two conversions no longer undo each other.
constexpr double kLightYearsPerParsec = 3.261633;
constexpr double kParsecsPerLightYear = 0.30659488667179907;
constexpr double kArcsecondsPerUnit = 5e-5;
constexpr double kUnitsPerArcsecond = 20000.0;
constexpr double kNearestLightYears = 0.1;

// A function-local static is built on the first call, so other static initializers can use it in
// any order. The pointer stays null until GetHRDiagramSettings fills it.
std::unique_ptr<HRDiagramSettings>& Instance() {
    static std::unique_ptr<HRDiagramSettings> settings;
    return settings;
}

// The lookup works on a copy, and the field changes only when the lookup succeeds.
void ReadBoolean(const TValueList& list, int16_t key, bool& value) {
    bool read = value;
    if (list.GetBoolean(kHRSettingsKeysID, key, read)) value = read;
}

// A value outside [low, high] (or not a number) keeps the current one.
void ReadDouble(const TValueList& list, int16_t key, double& value, double low, double high) {
    double read = 0.0;
    if (ReadWholeDouble(list, kHRSettingsKeysID, key, read) && read >= low && read <= high) value = read;
}

// Both limits are included: with 0 as the low limit, 0 is taken and -1 leaves the field alone.
void ReadLong(const TValueList& list, int16_t key, int32_t& value, int32_t low, int32_t high) {
    int32_t read = 0;
    if (ReadWholeLong(list, kHRSettingsKeysID, key, read) && read >= low && read <= high) value = read;
}

void ReadColour(const TValueList& list, int16_t key, TRGBColor& value) {
    TRGBColor read = value;
    if (list.GetRGBColor(kHRSettingsKeysID, key, read)) value = read;
}

void WriteDouble(TValueList& list, int16_t key, double value) {
    list.SetDouble(kHRSettingsKeysID, key, value, 1, 18, false);
}

}  // namespace

// The record is made once and later only assigned into, so a reference kept by a caller sees a
// reset or a new read.
HRDiagramSettings& GetHRDiagramSettings() {
    std::unique_ptr<HRDiagramSettings>& settings = Instance();
    if (!settings) settings = std::make_unique<HRDiagramSettings>();
    return *settings;
}

void ResetHRDiagramSettings() {
    HRDiagramSettings& settings = GetHRDiagramSettings();
    // The member initializers give most defaults. The frame, font name and size are set afterwards
    // because the initializers alone would leave the name empty and the size at 9.
    settings = HRDiagramSettings{};
    settings.windowFrame.top = 100;
    settings.windowFrame.left = 100;
    settings.windowFrame.bottom = 380;
    settings.windowFrame.right = 350;
    settings.fontSize = 12;
    settings.fontName = LStr255("Verdana");
}

void ReadHRDiagramSettings(const TValueList& list) {
    HRDiagramSettings& s = GetHRDiagramSettings();
    // The corner and flags are preset so that the frame's own reading starts from 100, 100 with
    // both flags off, not from an earlier placement.
    s.windowFrame.top = 100;
    s.windowFrame.left = 100;
    s.windowFrame.firstFlag = false;
    s.windowFrame.secondFlag = false;
    s.windowFrame.ReadFromValueList(list, kHRSettingsKeysID, kFrameKey);
    ReadBoolean(list, kReservedKey, s.reservedSwitch);
    ReadBoolean(list, kAbsoluteKey, s.absoluteMagnitudes);
    LStr255 name;
    // An empty name is ignored, so a list cannot take a named font back to the port's default.
    if (list.GetString(kHRSettingsKeysID, kFontNameKey, name) && name.Length() > 0) s.fontName = name;
    ReadLong(list, kFontSizeKey, s.fontSize, 1, 200);
    ReadDouble(list, kRightKey, s.rightColourIndex, -10.0, 10.0);
    ReadDouble(list, kLeftKey, s.leftColourIndex, -10.0, 10.0);
    ReadBoolean(list, kAutoKey, s.automaticRange);
    ReadDouble(list, kBottomKey, s.bottomMagnitude, -100.0, 100.0);
    ReadDouble(list, kTopKey, s.topMagnitude, -100.0, 100.0);
    // The upper limit is 16384, which is 64 pixels in units of 1/256.
    ReadLong(list, kDotKey, s.dotSize, 0, 256 * 64);
    ReadBoolean(list, kLabelsKey, s.axesAndLabels);
    ReadBoolean(list, kDimKey, s.dimLabels);
    ReadDouble(list, kDimFactorKey, s.dimFactor, 0.0, 1.0);
    ReadBoolean(list, kGridKey, s.grid);
    // The full integer range is let through because an unknown mode is harmless: the label and
    // caption choices treat it as the colour index.
    ReadLong(list, kAxisKey, s.axisMode, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ReadBoolean(list, kMainKey, s.mainSequence);
    ReadBoolean(list, kRegionKey, s.regionLabels);
    ReadColour(list, kLabelColourKey, s.labelColour);
    ReadLong(list, kMarkKey, s.markSize, 0, 256);
    ReadColour(list, kOverlayKey, s.overlayColour);
}

// Uses the same keys as ReadHRDiagramSettings; a field added to one needs its line in the other to
// survive a restart.
void WriteHRDiagramSettings(TValueList& list) {
    const HRDiagramSettings& s = GetHRDiagramSettings();
    s.windowFrame.Describe(list, kHRSettingsKeysID, kFrameKey);
    list.SetBoolean(kHRSettingsKeysID, kReservedKey, s.reservedSwitch, false);
    list.SetBoolean(kHRSettingsKeysID, kAbsoluteKey, s.absoluteMagnitudes, false);
    list.SetString(kHRSettingsKeysID, kFontNameKey, s.fontName, false);
    list.SetLong(kHRSettingsKeysID, kFontSizeKey, s.fontSize, false);
    WriteDouble(list, kRightKey, s.rightColourIndex);
    WriteDouble(list, kLeftKey, s.leftColourIndex);
    list.SetBoolean(kHRSettingsKeysID, kAutoKey, s.automaticRange, false);
    WriteDouble(list, kBottomKey, s.bottomMagnitude);
    WriteDouble(list, kTopKey, s.topMagnitude);
    list.SetLong(kHRSettingsKeysID, kDotKey, s.dotSize, false);
    list.SetBoolean(kHRSettingsKeysID, kLabelsKey, s.axesAndLabels, false);
    list.SetBoolean(kHRSettingsKeysID, kDimKey, s.dimLabels, false);
    WriteDouble(list, kDimFactorKey, s.dimFactor);
    list.SetBoolean(kHRSettingsKeysID, kGridKey, s.grid, false);
    list.SetLong(kHRSettingsKeysID, kAxisKey, s.axisMode, false);
    list.SetBoolean(kHRSettingsKeysID, kMainKey, s.mainSequence, false);
    list.SetBoolean(kHRSettingsKeysID, kRegionKey, s.regionLabels, false);
    list.SetRGBColor(kHRSettingsKeysID, kLabelColourKey, s.labelColour, false);
    list.SetLong(kHRSettingsKeysID, kMarkKey, s.markSize, false);
    list.SetRGBColor(kHRSettingsKeysID, kOverlayKey, s.overlayColour, false);
}

double ParallaxBoundToLightYears(int32_t bound) {
    // A bound of 1000 is 0.05 arcseconds, or 65.2 light years; the smallest, 1, gives about 65233.
    return kLightYearsPerParsec / (double(bound < 1 ? 1 : bound) * kArcsecondsPerUnit);
}

int32_t LightYearsToParallaxBound(double lightYears) {
    if (!(lightYears >= kNearestLightYears)) lightYears = kNearestLightYears;   // NaN too
    // 100 light years are 30.66 parsecs, which gives 652.3 and so 652. Beyond about 65233 light
    // years the result is 0, which the way back counts as 1. The nearest distance, 0.1, gives
    // 652326.
    const double bound = std::trunc(kUnitsPerArcsecond / (lightYears * kParsecsPerLightYear));
    return bound > double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                : int32_t(bound);
}
