#include "stars/layer/star_layer.h"

// The portable build has no scene window to draw into.
bool SceneStarTarget(TScene*, TSceneStarTarget&) { return false; }
