#include "ephemeris/drawing/win32/scene_body_view.h"

#include "scene/layers/layer.h"
#include "scene/options/magnitude_options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

// The faint limit of the star layer's magnitude range, so that bodies and stars share one
// scale; the scene's own limit while there is no star layer.
int16_t FaintLimitOf(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    TLayer* stars = situation != nullptr ? situation->FindLayer(kStarKindId) : nullptr;
    auto* options = stars != nullptr ? dynamic_cast<TMagnitudeOptions*>(stars->GetOptions()) : nullptr;
    if (options == nullptr) return scene.GetLimitingMagnitude();
    int16_t adjusted = 0, lesser = 0;
    return options->GetMagnitudeRange(scene, adjusted, lesser);
}

}  // namespace

TBodyScreenView ScreenViewOf(TScene& scene) {
    TBodyScreenView view;
    view.scene = &scene;
    view.projector = &scene.GetProjector();
    view.frameCount = int32_t(scene.GetFrameCounter());
    view.viewRect = scene.GetViewRectF();
    view.sceneFactor = scene.IsPrinting() ? scene.GetPrintScaleH() : 1.0;
    view.faintLimit = FaintLimitOf(scene);
    return view;
}
