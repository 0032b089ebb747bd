// The native build has no scenes: the image layer draws nothing and finds nothing under a point.
#include "layers/images/image_layer.h"

void TImageLayer::Draw(TScene* scene, intptr_t, bool) {
    mLastDrawTime = 0;
    SetScene(scene);
}

TSelection* TImageLayer::FindObjectAt(TScene* scene, int32_t, int32_t, bool, double) {
    SetScene(scene);
    return nullptr;
}

void TImageLayer::ForEachObjectInView(TSelectionList&, TScene* scene, float, float, double) { SetScene(scene); }
