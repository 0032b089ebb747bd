#include "horizon/panorama/panorama_layer.h"

// Without a scene the layer has drawn nowhere: its field counts as wide.
double TPanoramaLayer::LastFieldOfView() const { return 3.14159265358979323846; }
void TPanoramaLayer::Draw(TScene*, intptr_t, bool) {}
