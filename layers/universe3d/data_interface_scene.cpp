// The walk over the cells in view of a scene: its projector, view rectangle and pane size.
#include "layers/universe3d/data_interface.h"
#include "scene/pane/scene.h"

void T3dDataInterface::RunActionOnVisibleCells(TScene* scene, const VRect& viewRect, const double observer[3],
                                               double depthLimit, T3dCellVisitor& visitor) {
    if (scene == nullptr) return;
    const FRect edges(float(viewRect.top), float(viewRect.left), float(viewRect.bottom), float(viewRect.right));
    const FRect pane = scene->GetViewRectF();
    const double meanViewSize = ((pane.right - pane.left) + (pane.bottom - pane.top)) * 0.5;
    RunActionOnVisibleCells(scene->GetProjector(), edges, meanViewSize, observer, depthLimit, visitor);
}

