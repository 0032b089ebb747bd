/*
 * Stores the switch as membership in one shared set of scene addresses, never dereferenced here,
 * so an entry left behind would count for a later scene at that address.
 */
#include "scene/pane/telescope_following.h"

#include <set>

namespace {
std::set<const TScene*>& Following() {
    static std::set<const TScene*> scenes;
    return scenes;
}
}  // namespace

bool FollowsTelescope(const TScene* scene) { return Following().count(scene) != 0; }

void SetFollowsTelescope(const TScene* scene, bool on) {
    if (scene == nullptr) return;
    if (on) Following().insert(scene);
    else Following().erase(scene);
}

bool AnySceneFollowsTelescope() { return !Following().empty(); }

void ForgetTelescopeFollowing(const TScene* scene) { Following().erase(scene); }
