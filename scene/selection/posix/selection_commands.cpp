// The portable build has no scene panes: no menu opens and no command reaches an object.
#include "scene/selection/selection.h"

void TSelection::AddContextMenuItems(TScene*, TSituation*, QDPoint, std::vector<TContextualMenuItem>&, bool) const {}

bool TSelection::DoSelectionCommand(int32_t, TScene*, TSituation*) { return false; }

void TSelection::PassToScene(TScene*, bool) const {}
void TSelection::PassToSceneCode50(TScene*, bool) const {}
void TSelection::PassToSceneCode6(TScene*, bool) const {}
