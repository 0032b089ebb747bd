#include "scene/pane/scene.h"
#include "scene/selection/selection.h"

double TSelection::GetZoomScale(TScene* scene) const { return scene->GetProjector().GetPaneScale(); }
