// The native build has no scenes: the base's framing.
#include "layers/images/image_selection.h"

double TImageSelection::GetZoomScale(TScene* scene) const { return TSelection::GetZoomScale(scene); }
