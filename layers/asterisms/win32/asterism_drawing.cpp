// An asterism's lines on the sky, from its stars' catalogue directions.
#include <algorithm>
#include "layers/asterisms/asterism.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {
constexpr int32_t kCatalogueFrame = 4;
}  // namespace

bool TAsterismPoint::Project(TScene* scene, FPoint& point) const {
    TCartesian direction;
    if (scene == nullptr || !GetCatalogueDirection(direction)) return false;
    return scene->GetProjector().ProjectFromFrame(kCatalogueFrame, direction, point);
}

void TAsterism::DrawLines(TScene* scene) const {
    if (scene == nullptr) return;
    TProjector& projector = scene->GetProjector();
    // A figure whose surroundings lie outside the view is skipped with one projection.
    FPoint centre;
    if (!projector.ProjectFromFrame(kCatalogueFrame, mCentre, centre)) return;
    const float reach = float(2.0 * mRadius * projector.GetScale());
    const FRect around{centre.v - reach, centre.h - reach, centre.v + reach, centre.h + reach};
    const FRect view = scene->GetViewRectF();
    if (std::max(around.top, view.top) >= std::min(around.bottom, view.bottom) ||
        std::max(around.left, view.left) >= std::min(around.right, view.right))
        return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        drawer->SetMode(1);
        drawer->DisableTexturing();
        drawer->SetLineWidth(1.0f);
    }
    for (const auto& line : mLines) {
        FPoint from, to;
        if (!line->IsComplete() || !line->from.Project(scene, from) || !line->to.Project(scene, to)) continue;
        gdi.MovePenToF(from);
        gdi.DrawLineToF(to);
    }
}
