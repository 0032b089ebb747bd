// What a constellation selection asks of the scene it is shown in.
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

// Only the frame's width enters the scale, not its height; without a scene the scale is the
// neutral 1.0.
double TConstellationSelection::GetZoomScale(TScene* scene) const {
    if (scene == nullptr) return 1.0;
    QDRect frame;
    scene->GetFrameRect(frame);
    return ZoomScaleFor(frame.right - frame.left, mFigure, scene->GetProjector().GetPaneScale());
}

// The colour argument is ignored, since the layer draws with its own highlight colours. Nothing is
// drawn unless the scene has a situation and that situation holds a constellation layer.
void TConstellationSelection::DrawNameLabel(TScene* scene, const TRGBColor&) const {
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    auto* layer = situation != nullptr ? dynamic_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))
                                       : nullptr;
    if (layer == nullptr) return;
    LStr255 name;
    GetName(name, situation);
    layer->DrawHighlightedIn(scene, mFigure, mIndex, TConstellationLayer::kHighlightColours, name);
}
