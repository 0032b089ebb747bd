#include "scene/selection/hover_box_style.h"

namespace {

int32_t gDelay = 8;

}  // namespace

int32_t GetHoverBoxDelay() { return gDelay; }

void SetHoverBoxDelay(int32_t ticks) { gDelay = ticks; }
