// A new observer location applied to a scene's situation as one undoable step.
#include "scene/pane/scene.h"

#include "foundation/io/memory_streams.h"
#include "location/location.h"
#include "scene/situation/situation.h"
#include "scene/view/travel_steps.h"

TScene* TScene::FindSceneOf(const TSituation* situation) {
    if (situation == nullptr) return nullptr;
    // The current scene is tested before the clock scenes, so it wins when several scenes share
    // one situation; among the rest, the lowest index wins.
    if (TScene* current = GetCurrentScene(); current != nullptr && current->GetSituation() == situation) return current;
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        // Entries that are not a TScene come out of the cast as null and are skipped.
        auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
        if (scene != nullptr && scene->GetSituation() == situation) return scene;
    }
    return nullptr;
}

// The flight preferences are read at each call, so a changed setting counts from the next move.
void TScene::ApplyViewChange(std::unique_ptr<TLocation> location, const TSelection* selection, int16_t undoTextIndex) {
    TravelTo(std::move(location), selection, undoTextIndex, GetFlightPreferences().animation);
}

void TScene::ApplyViewChange(std::unique_ptr<TLocation> location, const TSelection* selection, int16_t undoTextIndex,
                             bool animate) {
    // The caller's choice replaces the preference here; ownership of the location passes on as
    // above.
    TravelTo(std::move(location), selection, undoTextIndex, animate);
}
