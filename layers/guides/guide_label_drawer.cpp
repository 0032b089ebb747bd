#include "layers/guides/guide_label_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stars/chunks/grid_arcs.h"

TTurnedLabel TurnAlongLine(FPoint anchor, double lineAngle, float width, float ascent, float descent) {
    const double angle = std::numbers::pi / 2 - lineAngle;
    const double c = std::cos(angle), s = std::sin(angle);
    if (c >= 0.0) return TTurnedLabel{anchor, angle};
    // From the far end of the baseline, shifted across by ascent - descent: the turned box
    // covers the same pixels.
    const double up = double(ascent) - descent;
    const FPoint point{float(anchor.v + s * width - c * up), float(anchor.h + c * width + s * up)};
    return TTurnedLabel{point, angle - std::numbers::pi};
}

void TGuideLabelDrawer::DrawRotatedText(const LString& text, FPoint position, double, int32_t parameter, FPoint second,
                                        TLabelView& view) {
    if (view.port == nullptr) return;
    const float ascent = second.v, descent = second.h, width = float(parameter);
    // The box the label claimed: the text goes right from its left side, the pens below on
    // the baseline under its top.
    const FRect box = UprightLabelBox(position, width, ascent, descent, view.viewRect);
    const float h = box.left;
    const float baseline = box.top + ascent;
    view.port->ApplyFont(mFont, view.scale);
    const TFloatColour colour = TFloatColour::FromRGB(mColour);
    if (view.port->UsesOpenGL()) {
        // The texture font's anchor lies a third of the ascent above the baseline.
        view.port->DrawTextureText(mFont, false, int16_t(ascent), int16_t(descent), text, parameter,
                                   std::round(baseline - float(int16_t(ascent) / 3)), std::round(h), colour);
    } else {
        view.port->DrawTextRun(int32_t(std::lround(baseline)), int32_t(std::lround(h)), text, colour);
    }
}
