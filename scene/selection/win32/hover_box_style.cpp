/*
 * Supplies the hover box style: an installed one, else Verdana 12 defaults.
 */
#include "scene/selection/hover_box_style.h"

#include "scene/scene_services.h"

THoverBoxStyle::THoverBoxStyle() {
    font.SetName(LStr255("Verdana"));
    font.SetSize(12);
}

const THoverBoxStyle& GetHoverBoxStyle() {
    static const THoverBoxStyle defaults;
    // Read on every call, so a style installed later still takes over.
    const THoverBoxStyle* installed = SceneServices().hoverBoxStyle;
    return installed != nullptr ? *installed : defaults;
}
