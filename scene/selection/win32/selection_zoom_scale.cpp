/*
 * Works out how far to zoom on a selected object and where it falls on the screen. Both position
 * methods project its J2000 direction through the scene's projector; one tests the point against
 * the view, the other leaves the verdict, even after a failed projection, to LabelAnchorCanShow.
 */
#include "foundation/time/localizer.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_geometry.h"

namespace {
constexpr float kScreenTextScale = 1.0f;   // labels on the screen, not enlarged for print
}

// An object without a magnitude keeps the pane's scale.
double TSelection::GetZoomScale(TScene* scene) const {
    const double paneScale = scene->GetProjector().GetPaneScale();
    const double magnitude = GetVisualMagnitude(scene->GetSituation());
    if (magnitude == kNoMagnitude) return paneScale;
    QDRect frame;
    scene->GetFrameRect(frame);
    return ZoomScaleForMagnitude(magnitude, paneScale, frame.right - frame.left);
}

// The right and bottom edges count as outside: a view from 0 to 800 accepts h = 799.5 but not 800.
bool TSelection::GetScreenPoint(TScene* scene, FPoint& point) const {
    TProjector& projector = scene->GetProjector();
    TCartesian direction;
    GetDirection(scene->GetSituation(), direction, projector.GetRadiansPerPixel());
    if (!projector.ProjectFromFrame(kFrameJ2000, direction, point)) return false;
    const FRect frame = scene->GetViewRectF();
    return point.v >= frame.top && point.v < frame.bottom && point.h >= frame.left && point.h < frame.right;
}

bool TSelection::GetLabelAnchor(TScene* scene, FPoint& anchor, float& offset) const {
    offset = 0.0f;
    TProjector& projector = scene->GetProjector();
    TCartesian direction;
    GetDirection(scene->GetSituation(), direction, projector.GetRadiansPerPixel());
    const bool projected = projector.ProjectFromFrame(kFrameJ2000, direction, anchor);
    QDRect frame;
    scene->GetFrameRect(frame);
    return LabelAnchorCanShow(anchor, projected, kScreenTextScale, frame);
}
