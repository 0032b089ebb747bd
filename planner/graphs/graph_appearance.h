#pragma once
// SGraphAppearance: how a graph pane draws (font, quantity, scale, optional layers and
// colours), embedded in every graph pane and persisted with its settings.
#include <cstdint>

#include "foundation/values/rgb_color.h"
#include "foundation/core/lstring.h"

class TValueList;

// The value-list keys of the graph (string list 10115); items 1 to 15 belong to the record.
inline constexpr int16_t kGraphKeysListID = 10115;
inline constexpr int32_t kGraphCurveCount = 12;

// The plotted quantity.
enum GraphQuantity : int32_t {
    kGraphSeparation = 1,
    kGraphAltitude = 2,
    kGraphMagnitude = 3,
    kGraphDistance = 4,
    kGraphLongitudeOffset = 5,
    kGraphApparentSize = 6,
};

enum : int32_t { kGraphScaleLinear = 1, kGraphScaleSquareRoot = 2 };

struct SGraphAppearance {
    // The font of every text of the graph (plain style).
    LStr255 fontName;
    int32_t fontSize;
    int32_t brightness;
    bool valueLabels;
    bool dimGrid;
    double dimFactor;
    bool gridLines;
    bool darkBackground;
    TRGBColor gridColour;
    TRGBColor fillColour;
    TRGBColor curveColours[kGraphCurveCount];
    bool radiusCurves;
    bool fillArea;
    bool skyBackground;
    int32_t quantity;
    int32_t scale;

    SGraphAppearance() { SetDefaults(); }
    void SetDefaults();
    void WriteToValueList(TValueList& list) const;
    // Fields whose key is missing keep their value; values outside what the drawing can
    // use are brought back into range.
    void ReadFromValueList(const TValueList& list);
};
