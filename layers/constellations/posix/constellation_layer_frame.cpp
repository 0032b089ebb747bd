// The native build has no scene to draw in.
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"

void TConstellationLayer::Draw(TScene*, intptr_t, bool) {}
TSelection* TConstellationLayer::FindObjectAt(TScene*, int32_t, int32_t, bool, double) { return nullptr; }
