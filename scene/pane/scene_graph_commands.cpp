// The scene's graph commands: Show Graph toggles the graph pane under the scene through the
// window's divider, Graph Options opens the graph window and shows the pane.
#include "foundation/values/application_settings.h"
#include "framework/controls/divider_control.h"
#include "scene/pane/scene_graph.h"

namespace {

constexpr PaneIDT kDividerPaneID = PaneIDT(0x44697669);   // 'Divi'

}  // namespace

void ShowOrHideGraph(TScene& scene, bool withWindow) {
    TSceneGraph* graph = GraphOf(scene);
    if (graph == nullptr) return;
    if (withWindow) {
        graph->OpenGraphWindow();
        if (!graph->IsGraphCollapsed()) return;
    }
    LPane* root = scene.GetRootView();
    auto* divider = root != nullptr ? dynamic_cast<TDividerControl*>(root->FindPaneWithId(kDividerPaneID)) : nullptr;
    if (divider == nullptr) return;
    const bool slide = ApplicationSettings().GetSlidePanels();
    divider->SetPosition(graph->IsGraphCollapsed() ? divider->GetSavedPosition() : int16_t(0), slide);
}
