// A galaxy's commands and travel in the scene that shows its situation.
#include "layers/universe3d/universe_selection.h"
#include "layers/attributes/nembra_attribute.h"
#include "location/location.h"
#include "scene/selection/spot_selection.h"
#include "scene/pane/scene.h"

TScene* Find3dScene(TSituation* situation) { return TScene::FindSceneOf(situation); }

// The full redraw happens even without an attribute to go to. The spot selection is owned here and
// destroyed on return, after it has been passed to the scene.
void Redraw3dScene(TScene* scene, const TNembraAttribute* goTo, bool passFlag) {
    if (scene == nullptr) return;
    scene->ForceFullRedraw();
    if (goTo == nullptr) return;
    const std::unique_ptr<TSpotSelection3D> point(goTo->MakeSpotSelection(scene));
    if (point != nullptr) point->PassToScene(scene, passFlag);
}

// The scene takes over the place, while the target is lent only by address. Unlike Redraw3dScene,
// this needs a scene that is not null.
void Apply3dViewChange(TScene* scene, std::unique_ptr<TLocation> place, const T3dSelection& target, int16_t undoText) {
    scene->ApplyViewChange(std::move(place), &target, undoText);
}
