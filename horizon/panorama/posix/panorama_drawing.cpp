#include "horizon/panorama/panorama.h"

// Without OpenGL there is nothing to draw on.
bool DrawPanoramaOnScene(TPanorama&, TScene&, double, const std::string&) { return false; }
