#include "panels/info/hr_diagram_rows.h"

#include "framework/panes/pane.h"
#include "scene/pane/scene.h"

namespace {
constexpr PaneIDT kDiagramPaneID = 0x48527061;   // 'HRpa'
}  // namespace

void THRDiagramAtom::SetUpPane(LPane* pane) {
    LPane* diagram = pane != nullptr ? pane->FindPaneWithId(kDiagramPaneID) : nullptr;
    // A missing pane, or one of another class, stays without a scene.
    if (auto* bound = dynamic_cast<TSceneAssociationMixin*>(diagram)) bound->SetScene(mScene);
}

void THRDiagramOptionsAtom::SetUpPane(LPane* pane) {
    if (auto* bound = dynamic_cast<TSceneAssociationMixin*>(pane)) bound->SetScene(mScene);
}
