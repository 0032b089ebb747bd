/*
 * Keeps the best object offered to each pick rectangle and hands out what frames share. Timing and
 * preferences are function statics, made at the first call and common to all scenes. The hooks,
 * the statistics window and the media maker are read from the scene services at every call, so
 * callers must test for null.
 */
#include "scene/pane/scene_frame_parts.h"

#include "scene/scene_services.h"
#include "scene/selection/selection.h"

bool TSceneCandidateSlot::Offer(float v, float h, double offeredScore, std::unique_ptr<TSelection>& offered) {
    // The negated test also refuses a NaN score; on a tie the earlier object stays.
    if (!(offeredScore < score)) return false;
    if (!(rect.top <= v && v < rect.bottom && rect.left <= h && h < rect.right)) return false;
    object = std::move(offered);
    point = FPoint{v, h};
    score = offeredScore;
    return true;
}

void TSceneCandidateSlot::Reset() {
    object.reset();
    score = kEmptyScore;
}

TFrameTiming& GetFrameTiming() {
    static TFrameTiming timing;
    return timing;
}

TScenePluginHooks* GetScenePluginHooks() { return SceneServices().pluginHooks; }

TSceneFramePreferences& GetSceneFramePreferences() {
    static TSceneFramePreferences preferences;
    return preferences;
}

TFrameStatistics* GetFrameStatistics() { return SceneServices().frameStatistics; }

void ReportLayerTitle(int16_t layerNameItem) {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    LStr255 title;
    title.AssignStringListItem(10010, layerNameItem);
    char text[256];
    title.ToCString(text);
    window->AddTextLine(text);
}

TSceneMediaMaker GetSceneMediaMaker() { return SceneServices().sceneMedia; }
