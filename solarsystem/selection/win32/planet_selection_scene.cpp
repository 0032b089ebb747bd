#include "scene/pane/scene.h"
#include "solarsystem/selection/planet_selection.h"

double TPlanetSelection::GetZoomScale(TScene* scene) const {
    int16_t width = 0;
    int16_t height = 0;
    scene->GetFrameSize(width, height);
    double scale = 0.0;
    if (GetFramingScale(scene->GetSituation(), height, scene->GetProjector().GetZoomScale(), scale)) return scale;
    return TSelection::GetZoomScale(scene);
}
