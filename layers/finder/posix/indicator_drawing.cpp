// The native build has no sky windows: indicators are kept and listed, never drawn.
#include "layers/finder/finder_drawing.h"
#include "layers/finder/telrad_handler.h"

bool TIndicator::ProjectForDrawing(TScene*, FPoint&) const { return false; }
void TTelradIndicator::Draw(TScene*, const TFloatColour&) const {}
void TRigelQuickfinderIndicator::Draw(TScene*, const TFloatColour&) const {}
void TCircleIndicator::Draw(TScene*, const TFloatColour&) const {}
void TRectangleIndicator::Draw(TScene*, const TFloatColour&) const {}
void TTelradLayer::Draw(TScene*, intptr_t, bool) {}

void InstallFinderShapeHooks() {}
