/*
 * Fills a graph's drawing settings with defaults and carries them to and from a value list. Saving
 * and loading share one set of item numbers under list 10115, so both must use the same key and
 * type for a setting. The curve colours have no key: they are neither written nor read, and a
 * record keeps the ones it has. Loaded font size, dim factor, quantity and scale are checked
 * before they replace the current setting.
 */
#include "planner/graphs/graph_appearance.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/lstring.h"
#include "foundation/values/value_list.h"

namespace {

// These numbers are the stored item numbers, counting up from 1, so kKeyDimFactor is 6 and
// kKeyScale is 15. Inserting or reordering entries would make settings already saved load into the
// wrong fields; a new key belongs at the end.
enum : int16_t {
    kKeyFontName = 1,
    kKeyFontSize,
    kKeyBrightness,
    kKeyValueLabels,
    kKeyDimGrid,
    kKeyDimFactor,
    kKeyGridLines,
    kKeyDarkBackground,
    kKeyGridColour,
    kKeyFillColour,
    kKeyRadiusCurves,
    kKeyFillArea,
    kKeySkyBackground,
    kKeyQuantity,
    kKeyScale,
};

constexpr TRGBColor kDefaultCurveColours[kGraphCurveCount] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0},          {0, 0xFFFF, 0},           {0, 0, 0xFFFF},
    {0, 0xFFFF, 0xFFFF},      {0xFFFF, 0xFFFF, 0},     {0x9088, 0x9088, 0x9088}, {0xC000, 0xC000, 0xC000},
    {0xFFFF, 0xCCCC, 0x9999}, {0x6666, 0x3333, 0},     {0xDDDD, 0xAAAA, 0},      {0x2EE0, 0x2EE0, 0x2EE0},
};

// Font sizes a pane can lay out; larger ones leave no plot.
constexpr int32_t kSmallestFont = 4, kLargestFont = 72;

}  // namespace

// The constructor relies on this to give each field its first value, since the struct has no
// initialisers of its own. A field added there needs a line here.
void SGraphAppearance::SetDefaults() {
    fontName = LStr255("Verdana");
    fontSize = 12;
    brightness = 400;
    valueLabels = true;
    dimGrid = false;
    dimFactor = 0.5;
    gridLines = true;
    darkBackground = true;
    gridColour = TRGBColor(0x3333, 0x4444, 0x9999);
    fillColour = TRGBColor(0x1111, 0x2222, 0x5555);
    // The copy checks no bounds; it fits because both arrays are sized by kGraphCurveCount.
    std::copy(std::begin(kDefaultCurveColours), std::end(kDefaultCurveColours), curveColours);
    radiusCurves = true;
    fillArea = true;
    skyBackground = true;
    quantity = kGraphAltitude;
    scale = kGraphScaleLinear;
}

void SGraphAppearance::WriteToValueList(TValueList& list) const {
    const int16_t id = kGraphKeysListID;
    list.SetString(id, kKeyFontName, fontName, false);
    list.SetLong(id, kKeyFontSize, fontSize, false);
    list.SetLong(id, kKeyBrightness, brightness, false);
    list.SetBoolean(id, kKeyValueLabels, valueLabels, false);
    list.SetBoolean(id, kKeyDimGrid, dimGrid, false);
    list.SetDouble(id, kKeyDimFactor, dimFactor, 1, 18, false);
    list.SetBoolean(id, kKeyGridLines, gridLines, false);
    list.SetBoolean(id, kKeyDarkBackground, darkBackground, false);
    list.SetRGBColor(id, kKeyGridColour, gridColour, false);
    list.SetRGBColor(id, kKeyFillColour, fillColour, false);
    list.SetBoolean(id, kKeyRadiusCurves, radiusCurves, false);
    list.SetBoolean(id, kKeyFillArea, fillArea, false);
    list.SetBoolean(id, kKeySkyBackground, skyBackground, false);
    list.SetLong(id, kKeyQuantity, quantity, false);
    list.SetLong(id, kKeyScale, scale, false);
}

void SGraphAppearance::ReadFromValueList(const TValueList& list) {
    const int16_t id = kGraphKeysListID;
    LStr255 family;
    // An empty stored name counts as absent, so the graph keeps a font name it can use.
    if (list.GetString(id, kKeyFontName, family) && family.Length() > 0) fontName = family;
    int32_t number = 0;
    // A stored size of 200 becomes 72 and 0 becomes 4.
    if (list.GetLong(id, kKeyFontSize, number)) fontSize = std::clamp(number, kSmallestFont, kLargestFont);
    list.GetLong(id, kKeyBrightness, brightness);
    list.GetBoolean(id, kKeyValueLabels, valueLabels);
    list.GetBoolean(id, kKeyDimGrid, dimGrid);
    double factor = 0.0;
    // A factor that is no number leaves the setting; others are an intensity of 0 to 1.
    if (list.GetDouble(id, kKeyDimFactor, factor) && !std::isnan(factor)) dimFactor = std::clamp(factor, 0.0, 1.0);
    list.GetBoolean(id, kKeyGridLines, gridLines);
    list.GetBoolean(id, kKeyDarkBackground, darkBackground);
    list.GetRGBColor(id, kKeyGridColour, gridColour);
    list.GetRGBColor(id, kKeyFillColour, fillColour);
    list.GetBoolean(id, kKeyRadiusCurves, radiusCurves);
    list.GetBoolean(id, kKeyFillArea, fillArea);
    list.GetBoolean(id, kKeySkyBackground, skyBackground);
    // An unknown quantity is dropped, not clamped: 9 leaves the current choice, where clamping
    // would silently select apparent size. The test relies on the quantities being numbered
    // without gaps from 1 to 6.
    if (list.GetLong(id, kKeyQuantity, number) && number >= kGraphSeparation && number <= kGraphApparentSize)
        quantity = number;
    if (list.GetLong(id, kKeyScale, number) && (number == kGraphScaleLinear || number == kGraphScaleSquareRoot))
        scale = number;
}
