// Without a drawing port the layer's objects reach the screen nowhere; their labels are
// still offered.
#include "layers/universe3d/universe_layer.h"

void T3dLayer::PaintDot(FPoint, int32_t) {}

void T3dLayer::DrawObjectAsPicture() {
    int32_t size = 0;
    ComputeDotSize(size);
}
