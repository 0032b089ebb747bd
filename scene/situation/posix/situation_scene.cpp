// Without windows there is no scene to ask.
#include "scene/situation/situation.h"

bool TSituation::SceneHasOverlay() const { return false; }
void TSituation::RemoveSceneOverlay() {}
void TSituation::RefreshScene(TScene*, bool) {}
void TSituation::DrawSelectionLabels(TScene*) {}
