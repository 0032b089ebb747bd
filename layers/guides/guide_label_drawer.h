#pragma once
// Draws the claimed grid labels of a guide layer later in the frame, in the layer's label
// font and colour. The texts stand upright at their anchor, kept inside the view.
#include "foundation/values/rgb_color.h"
#include "scene/labels/label_port.h"
#include "scene/labels/real_estate.h"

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
