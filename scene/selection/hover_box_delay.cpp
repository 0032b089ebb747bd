/*
 * A delay set to 0 is kept; only an unset one gives 8.
 */
#include "scene/selection/hover_box_style.h"

#include "scene/scene_services.h"

int32_t GetHoverBoxDelay() { return SceneServices().hoverBoxDelay.value_or(8); }
