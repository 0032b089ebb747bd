// The native build draws no frames.
#include "layers/rim/rim_layer.h"

void TNoPersonsLandLayer::Draw(TScene*, intptr_t, bool) {}
void TNoPersonsLandLayer::DebugReportTitle() {}
void TNoPersonsLandLayer::DebugReportStatistics() {}
