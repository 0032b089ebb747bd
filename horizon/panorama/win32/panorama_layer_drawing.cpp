/*
 * Draws the layer's chosen panorama on a scene, at an opacity worked out from the sky, the options
 * and the field of view.
 */
#include "horizon/panorama/panorama.h"
#include "horizon/panorama/panorama_layer.h"
#include "scene/pane/scene.h"

// Before its first frame the layer knows no field of view: it counts as wide.
double TPanoramaLayer::LastFieldOfView() const {
    return GetScene() != nullptr ? GetScene()->GetFieldOfViewExtents(true).horizontal : 3.14159265358979323846;
}

void TPanoramaLayer::Draw(TScene* scene, intptr_t, bool) {
    SetScene(scene);
    // SetScene comes before these exits so that LastFieldOfView answers from this scene even when
    // nothing is drawn.
    if (scene == nullptr || !IsShown() || mHandler->GetPanoramaList() == nullptr) return;
    TPanoramaList& list = *mHandler->GetPanoramaList();
    const TPanoramaOptions& o = PanoramaOptions();
    int32_t index = -1;
    list.FindPanorama(o.panoramaName, index);
    TPanorama* panorama = list.GetPanorama(index);
    if (panorama == nullptr) return;
    const double field = scene->GetFieldOfViewExtents(true).horizontal;
    const double offset = PanoramaOpacityOffset(PanoramaLimitingMagnitude(GetSituation()), o.brightnessOffset, o.fadeOnZoom,
                                                field, o.fadeAngle, panorama->opacity);
    // The offset is relative: TPanorama::Draw adds the panorama's own opacity, so 0.6 with an
    // offset of -0.2 draws at 0.4.
    DrawPanoramaOnScene(*panorama, *scene, offset, list.GetFolder());
}

