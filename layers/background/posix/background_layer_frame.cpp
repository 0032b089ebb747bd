// The native build draws no frames: the layers keep their state and paint nothing.
#include "layers/background/background_layer.h"

void TBackgroundLayer::Draw(TScene*, intptr_t, bool) {}
void TBackgroundLayer::PaintBackground(TScene*) {}
void TBackgroundLayer::GetSkyColour(TScene*, TRGBColor& out, FPoint) { out = mSkyColour; }
bool TBackgroundLayer::IsDaylightSkyShown(TScene*) { return false; }
void TBackgroundLayer::DebugReportTitle() {}
void TBackgroundLayer::DebugReportStatistics() {}
