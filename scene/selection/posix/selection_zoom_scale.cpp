// The portable build has no scene panes: nothing asks it for a scale to frame an object at.
#include "scene/selection/selection.h"

double TSelection::GetZoomScale(TScene*) const { return 1.0; }
