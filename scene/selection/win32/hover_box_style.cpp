#include "scene/selection/hover_box_style.h"

namespace {

const THoverBoxStyle* gInstalled = nullptr;

}  // namespace

THoverBoxStyle::THoverBoxStyle() {
    font.SetName(LStr255("Verdana"));
    font.SetSize(12);
}

void SetHoverBoxStyle(const THoverBoxStyle* style) { gInstalled = style; }

const THoverBoxStyle& GetHoverBoxStyle() {
    static const THoverBoxStyle defaults;
    return gInstalled != nullptr ? *gInstalled : defaults;
}
