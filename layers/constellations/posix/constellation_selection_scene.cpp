// The native build has no scene.
#include "layers/constellations/constellation_selection.h"

double TConstellationSelection::GetZoomScale(TScene*) const { return 1.0; }
void TConstellationSelection::DrawNameLabel(TScene*, const TRGBColor&) const {}
