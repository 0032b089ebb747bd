// What a constellation selection asks of the scene it is shown in.
#include "layers/constellations/constellation_selection.h"
#include "scene/pane/scene.h"

double TConstellationSelection::GetZoomScale(TScene* scene) const {
    if (scene == nullptr) return 1.0;
    QDRect frame;
    scene->GetFrameRect(frame);
    return ZoomScaleFor(frame.right - frame.left, mFigure, scene->GetProjector().GetPaneScale());
}
