// The portable build has no scene panes; GetFramingScale is what tests drive.
#include "solarsystem/selection/planet_selection.h"

double TPlanetSelection::GetZoomScale(TScene* scene) const { return TSelection::GetZoomScale(scene); }
