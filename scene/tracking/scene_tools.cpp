/*
 * Keeps the current and default scene tools and answers which tool a click or drag uses. Callers
 * go through GetSceneToolPalette, which prefers the palette in the scene services and falls back
 * on a built-in one that reads the current tool.
 */
#include "scene/tracking/scene_tools.h"

#include "foundation/values/product_identity.h"
#include "scene/scene_services.h"

namespace {

int32_t gCurrentTool = kToolSelect;
int32_t gDefaultTool = kToolSelect;

class TCurrentToolPalette : public TSceneToolPalette {
public:
    int32_t ClickInScene(const ToolboxEventRecord&, TScene&) override { return gCurrentTool; }
    int32_t DragInScene(const ToolboxEventRecord&, TScene&) override {
        return gCurrentTool == kToolSelect || gCurrentTool == kToolSelectConstellation ? kToolGrab : gCurrentTool;
    }
};

TCurrentToolPalette gCurrentToolPalette;

}  // namespace

TSceneToolPalette& GetSceneToolPalette() {
    // Looked up at each call, so a palette installed later takes effect at once.
    TSceneToolPalette* installed = SceneServices().toolPalette;
    return installed != nullptr ? *installed : gCurrentToolPalette;
}

int32_t GetCurrentSceneTool() { return gCurrentTool; }
void SetCurrentSceneTool(int32_t tool) {
    if (tool == kToolNone) return;
    // Stored before the notice, so a palette that asks for the current tool gets the new one.
    gCurrentTool = tool;
    GetSceneToolPalette().ToolSelected(tool);
}

int32_t GetDefaultSceneTool() { return gDefaultTool; }
void SetDefaultSceneTool(int32_t tool) { gDefaultTool = tool; }

void SelectDefaultSceneToolIfEditionResets() {
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && edition->ResetsToolOnRestore()) SetCurrentSceneTool(gDefaultTool);
}
