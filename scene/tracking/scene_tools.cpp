#include "scene/tracking/scene_tools.h"

namespace {

int32_t gCurrentTool = kToolSelect;

class TCurrentToolPalette : public TSceneToolPalette {
public:
    int32_t ClickInScene(uint32_t, TScene&) override { return gCurrentTool; }
    int32_t DragInScene(uint32_t, TScene&) override {
        return gCurrentTool == kToolSelect || gCurrentTool == kToolSelectConstellation ? kToolGrab : gCurrentTool;
    }
};

TCurrentToolPalette gCurrentToolPalette;
TSceneToolPalette* gPalette = nullptr;

}  // namespace

TSceneToolPalette& GetSceneToolPalette() { return gPalette != nullptr ? *gPalette : gCurrentToolPalette; }
void SetSceneToolPalette(TSceneToolPalette* palette) { gPalette = palette; }

int32_t GetCurrentSceneTool() { return gCurrentTool; }
void SetCurrentSceneTool(int32_t tool) { gCurrentTool = tool; }
