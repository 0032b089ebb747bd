#include "scene/selection/constellation_namer.h"
#include "toolbox/hook_list.h"

namespace {
TConstellationNamer gNamer = nullptr;
const THookName kConstellationNamerHook("scene: constellation namer", [] { return gNamer != nullptr; });
}

void SetConstellationNamer(TConstellationNamer namer) { gNamer = namer; }

bool NameConstellationAt(const TCartesian& direction, LString& name) {
    name.AssignRaw("", 0);
    return gNamer != nullptr && gNamer(direction, name);
}
