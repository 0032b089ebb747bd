// The scale at which an image's pick radius spans the scene's height.
#include "layers/images/image_object.h"
#include "layers/images/image_selection.h"
#include "scene/pane/scene.h"

double TImageSelection::GetZoomScale(TScene* scene) const {
    const TImageObject* image = GetImage();
    if (scene == nullptr || image == nullptr) return TSelection::GetZoomScale(scene);
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    return double(height) / image->GetPickRadius();
}

