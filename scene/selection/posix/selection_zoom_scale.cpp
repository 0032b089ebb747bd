// The portable build has no scene panes: nothing asks it for a scale, a point or a label in one.
#include "scene/selection/selection.h"

double TSelection::GetZoomScale(TScene*) const { return 1.0; }

bool TSelection::GetScreenPoint(TScene*, FPoint&) const { return false; }

bool TSelection::GetLabelAnchor(TScene*, FPoint&, float& offset) const {
    offset = 0.0f;
    return false;
}

void TSelection::DrawNameLabel(TScene*, const TRGBColor&) const {}
