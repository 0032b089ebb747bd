#include "stars/layer/star_layer.h"

#include "scene/labels/name_list.h"

// The portable build has no scene window to draw into.
bool SceneStarTarget(TScene*, TSceneStarTarget&) { return false; }
bool SceneStarView(TScene*, TSceneStarTarget&) { return false; }

void HandStarLabelsToScene(TScene*, std::unique_ptr<TNameList>& labels) { labels.reset(); }

void ForgetPlanetHostMarkPicture() {}
