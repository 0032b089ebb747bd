// The native build draws no frames: the pictures are read and measured only.
#include "layers/overlay_pictures/overlay_picture_layer.h"

void TOverlayTextureDeleter::operator()(TTexture*) const {}
void TOverlayImage::Draw(TScene*, intptr_t, double, bool) {}
void TOverlayLayer::Draw(TScene*, intptr_t, bool) {}
void TOverlayLayer::DebugReportTitle() {}
void TOverlayLayer::DebugReportStatistics() {}
