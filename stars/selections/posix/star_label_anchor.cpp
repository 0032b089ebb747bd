#include "stars/selections/star_selection.h"

// No scene to draw in: the base's answer.
bool TStarSelection::GetLabelAnchor(TScene* scene, FPoint& anchor, float& offset) const {
    return TSelection::GetLabelAnchor(scene, anchor, offset);
}
