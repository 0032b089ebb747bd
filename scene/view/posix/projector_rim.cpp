// The native build draws no frames.
#include "scene/view/projector.h"

void TProjector::DrawOutsideRim(TScene*, const TFloatColour&) {}
