// The native build draws no frames: the guides are drawn through DrawGuides by their tests.
#include "layers/guides/guides_layer.h"

void TGuidesLayerBase::Draw(TScene*, intptr_t, bool) {}
void TGuidesLayerBase::DebugReportTitle() {}
void TGuidesLayerBase::Draw3dFrame(TScene*, const TLabelFont&, bool) {}
