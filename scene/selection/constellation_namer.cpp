/*
 * Clears the name before asking the installed namer, so a missing namer leaves no stale text.
 */
#include "scene/selection/constellation_namer.h"

#include "scene/scene_services.h"

bool NameConstellationAt(const TCartesian& direction, LString& name) {
    name.AssignRaw("", 0);
    const TConstellationNamer namer = SceneServices().constellationNamer;
    return namer != nullptr && namer(direction, name);
}
