#pragma once
// Each scene's follow-telescope switch: while it is set, the scene follows the positions that
// the telescope plug-in reports. Off for a new scene; a destroyed scene's switch goes with it.
class TScene;

bool FollowsTelescope(const TScene* scene);
void SetFollowsTelescope(const TScene* scene, bool on);
// Whether any living scene still follows the telescope.
bool AnySceneFollowsTelescope();
// The scene's destructor forgets its switch.
void ForgetTelescopeFollowing(const TScene* scene);
