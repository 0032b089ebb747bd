/*
 * Keeps the program-wide state of the clock code: the situation being read, the document's file
 * version, the registered scenes and the current one. The pointers are not owned here, so a scene
 * must be unregistered before it goes away.
 */
#include "foundation/time/clock_owner.h"

#include <algorithm>
#include <vector>

namespace {

TClockOwner* gSituationBeingRead = nullptr;
int32_t gDocumentFileVersion = 0;
TClockScene* gCurrentScene = nullptr;

// A function-local static is built on first use, so registering works even during static
// initialisation.
std::vector<TClockScene*>& Scenes() {
    static std::vector<TClockScene*> scenes;
    return scenes;
}

}  // namespace

TClockOwner* GetSituationBeingRead() { return gSituationBeingRead; }
void SetSituationBeingRead(TClockOwner* situation) { gSituationBeingRead = situation; }

int32_t GetDocumentFileVersion() { return gDocumentFileVersion; }
void SetDocumentFileVersion(int32_t version) { gDocumentFileVersion = version; }

void RegisterClockScene(TClockScene* scene) {
    if (scene == nullptr) return;
    auto& scenes = Scenes();
    if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) scenes.push_back(scene);
}

void UnregisterClockScene(TClockScene* scene) {
    auto& scenes = Scenes();
    scenes.erase(std::remove(scenes.begin(), scenes.end(), scene), scenes.end());
    // Without this GetCurrentClockScene would go on returning a scene that has left the list.
    if (gCurrentScene == scene) gCurrentScene = nullptr;
}

int32_t CountClockScenes() { return int32_t(Scenes().size()); }

TClockScene* GetClockScene(int32_t index) {
    const auto& scenes = Scenes();
    if (index < 0 || size_t(index) >= scenes.size()) return nullptr;
    return scenes[size_t(index)];
}

TClockScene* GetCurrentClockScene() { return gCurrentScene; }
void SetCurrentClockScene(TClockScene* scene) { gCurrentScene = scene; }
