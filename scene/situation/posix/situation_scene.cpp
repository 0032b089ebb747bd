// Without windows there is no scene to ask.
#include "foundation/io/memory_streams.h"
#include "scene/situation/situation.h"

bool TSituation::SceneHasOverlay() const { return false; }
void TSituation::RemoveSceneOverlay() {}
void TSituation::RefreshScene(TScene*, bool) {}
void TSituation::DrawSelectionLabels(TScene*) {}
void TSituation::SetSpaceFlightMode(bool) {}
void TSituation::EndSpaceFlightAtDeath() noexcept { mFlightOptions.reset(); }
