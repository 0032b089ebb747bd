// The portable build has no scene panes: there is no heads-up box to draw.
#include "scene/selection/selection.h"

bool TSelection::DrawHoverInfo(TScene*, const std::vector<TChooserAtom*>&, float, float, TBlitter*) { return false; }
