// The label font of a layer's option set, applied to the drawing port.
#include "render/port/font_face.h"
#include "scene/layers/layer.h"

void TLayer::ApplyLabelFont(double scale) const {
    const TLabelOptions::TextStyle* style = GetLabelStyle();
    if (style == nullptr) return;
    TFontFace face;
    face.SetKind(style->kind);
    face.SetName(style->name);
    face.SetSize(style->size);
    face.SetStyle(style->style);
    face.ApplyToPort(scale);
}
