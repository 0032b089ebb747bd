// What the situation asks of the scene that shows it: its overlay object, a redraw, and the
// labels of the selected objects.
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"

bool TSituation::SceneHasOverlay() const {
    const TScene* scene = TScene::FindSceneOf(this);
    return scene != nullptr && scene->HasOverlayObject();
}

void TSituation::RemoveSceneOverlay() {
    if (TScene* scene = TScene::FindSceneOf(this)) scene->SetOverlayObject(nullptr);
}

void TSituation::RefreshScene(TScene* scene, bool) {
    if (scene != nullptr) scene->InvalidateFrame();
}

// An object the drawn ground hides is not labelled: its name would stand on the ground.
void TSituation::DrawSelectionLabels(TScene* scene) {
    if (scene == nullptr) return;
    const TRGBColor colour = GetSceneFramePreferences().highlightColour;
    for (int32_t i = 0; i < mSelection->GetCount(); ++i) {
        const TSelection* object = mSelection->GetItem(i);
        if (!scene->IsHiddenByDrawnGround(*object)) object->DrawNameLabel(scene, colour);
    }
}
