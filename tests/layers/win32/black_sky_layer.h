#pragma once
// A layer drawn first that paints the whole frame black, so that what the tested layer draws
// is read against a known sky on both paths.
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "tests/scene/win32/scene_window_support.h"

namespace scene_test {

class BlackSkyLayer : public OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        const FRect f = scene->GetViewRectF();
        TTavrinGDI::Get().FillQuad(FPoint{f.top, f.left}, FPoint{f.bottom, f.left}, FPoint{f.bottom, f.right},
                                   FPoint{f.top, f.right}, 5, TFloatColour(0.0f, 0.0f, 0.0f, 1.0f));
    }
};
using BlackSkyLH = MadeLayerLH<BlackSkyLayer, 1000>;

}  // namespace scene_test
