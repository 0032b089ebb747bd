// The native build has no scene to draw in; its tests draw through DrawFrame and PickAt.
#include "layers/custom/custom_layer.h"

void TCustomLayer::Draw(TScene*, intptr_t, bool) {}
TSelection* TCustomLayer::FindObjectAt(TScene*, int32_t, int32_t, bool, double) { return nullptr; }
void TCustomLayer::ForEachObjectInView(TSelectionList&, TScene*, float, float, double) {}
bool TCustomLayer::ShowsObject(const TSelection&, TScene*) const { return false; }
