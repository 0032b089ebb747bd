/*
 * Forwards an object's request for its image window to one installed function, if any.
 */
#include "scene/selection/selection.h"

namespace {
TImageWindowOpener gOpener = nullptr;
}

void SetImageWindowOpener(TImageWindowOpener opener) { gOpener = opener; }

void TSelection::OpenImageWindow(TScene* scene) {
    if (gOpener != nullptr) gOpener(scene, *this);
}
