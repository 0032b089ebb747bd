#pragma once
// Draws the claimed grid labels of a guide layer later in the frame, in the layer's label
// font and colour. The texts stand upright with the top of their box at the anchor's height,
// the whole box (ascent and descent) kept inside the view.
#include "foundation/values/rgb_color.h"
#include "scene/labels/label_port.h"
#include "scene/labels/real_estate.h"

// A label turned along its grid line: the baseline start and the angle to draw it at
// (radians, clockwise from the screen's horizontal).
struct TTurnedLabel {
    FPoint point;
    double angle = 0.0;
};
// The grid gives the line's angle from the screen's vertical and the baseline start of a text
// that runs down along the line. A text that would then read right to left is turned half
// round about the middle of its box instead, so it reads left to right in the same place.
TTurnedLabel TurnAlongLine(FPoint anchor, double lineAngle, float width, float ascent, float descent);

class TGuideLabelDrawer : public TRotatedTextDrawer {
public:
    void SetStyle(const TLabelFont& font, const TRGBColor& colour) {
        mFont = font;
        mColour = colour;
    }
    // parameter: the text's width; second: (ascent, descent).
    void DrawRotatedText(const LString& text, FPoint position, double angle, int32_t parameter, FPoint second,
                         TLabelView& view) override;

private:
    TLabelFont mFont;
    TRGBColor mColour{0xCCCC, 0xCCCC, 0xCCCC};
};
