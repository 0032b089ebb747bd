#pragma once
// Until the star layer exists, a situation gets a star layer of kind 9000 that draws
// nothing, because a situation without one ends the program. The star handler takes its
// place in the handler table of startup_reporting.cpp.
#include <memory>

#include "scene/layers/layer.h"

std::unique_ptr<TLayerHandler> MakeStarStandInHandler();
