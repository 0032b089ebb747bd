/*
 * Adds the star's own label offset to the base class's, asking with a null situation when there is
 * no scene.
 */
#include "scene/pane/scene.h"
#include "stars/selections/star_selection.h"

bool TStarSelection::GetLabelAnchor(TScene* scene, FPoint& anchor, float& offset) const {
    const bool visible = TSelection::GetLabelAnchor(scene, anchor, offset);
    offset += GetLabelOffset(scene != nullptr ? scene->GetSituation() : nullptr);
    return visible;
}
