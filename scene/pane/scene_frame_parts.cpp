#include "scene/pane/scene_frame_parts.h"
#include "toolbox/hook_list.h"

#include "scene/selection/selection.h"

namespace {
TScenePluginHooks* gPluginHooks = nullptr;
const THookName kScenePluginHook("scene: plug-ins of a scene", [] { return gPluginHooks != nullptr; });
}

bool TSceneCandidateSlot::Offer(float v, float h, double offeredScore, std::unique_ptr<TSelection>& offered) {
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

TScenePluginHooks* GetScenePluginHooks() { return gPluginHooks; }
void SetScenePluginHooks(TScenePluginHooks* hooks) { gPluginHooks = hooks; }

TSceneFramePreferences& GetSceneFramePreferences() {
    static TSceneFramePreferences preferences;
    return preferences;
}

namespace {
TFrameStatistics* gStatistics = nullptr;
const THookName kFrameStatisticsHook("scene: frame statistics", [] { return gStatistics != nullptr; });
}

TFrameStatistics* GetFrameStatistics() { return gStatistics; }
void SetFrameStatistics(TFrameStatistics* statistics) { gStatistics = statistics; }

void ReportLayerTitle(int16_t layerNameItem) {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    LStr255 title;
    title.AssignStringListItem(10010, layerNameItem);
    char text[256];
    title.ToCString(text);
    window->AddTextLine(text);
}

namespace {
TSceneMediaMaker gSceneMediaMaker = nullptr;
const THookName kSceneMediaHook("scene: scene media", [] { return gSceneMediaMaker != nullptr; });
}

void SetSceneMediaMaker(TSceneMediaMaker maker) { gSceneMediaMaker = maker; }
TSceneMediaMaker GetSceneMediaMaker() { return gSceneMediaMaker; }
