// Without scenes the layer's frames are set up by SetFrame alone.
#include "layers/universe3d/universe_layer.h"

TScreenEnvironment* T3dLayer::FrameEnvironment() const { return nullptr; }

void T3dLayer::SetScene(TScene* scene) {
    TLayer::SetScene(scene);
    mFrameScene = nullptr;
}

void T3dLayer::Draw(TScene*, intptr_t, bool) {}

void T3dLayer::OfferToScene(const T3dObject&) {}

TSelection* T3dLayer::FindObjectAt(TScene*, int32_t, int32_t, bool, double) { return nullptr; }

void T3dLayer::ForEachObjectInView(TSelectionList&, TScene*, float, float, double) {}
