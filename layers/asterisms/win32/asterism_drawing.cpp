// An asterism's lines on the sky, from its stars' directions as the situation sees them.
#include "foundation/geometry/sky_frames.h"
#include "layers/asterisms/asterism.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/situation/apparent_direction.h"

bool TAsterismPoint::Project(TScene* scene, FPoint& point) const {
    TCartesian direction;
    // The null test must stay first, because GetSituation is called on the scene straight after
    // it. The projection below is reached only when GetDirection has succeeded and filled in
    // direction.
    if (scene == nullptr || !GetDirection(AsterismSightOf(scene->GetSituation()), direction)) return false;
    return SeenProjection(scene->GetProjector(), scene->GetSituation()).ProjectFromFrame(kFrameJ2000, direction, point);
}

void TAsterism::DrawLines(TScene* scene) const {
    if (scene == nullptr) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Without a drawer only the mode settings are skipped; the lines below still go through gdi.
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        drawer->SetMode(1);
        drawer->DisableTexturing();
        drawer->SetLineWidth(1.0f);
    }
    TApparentProjection seen = SeenProjection(scene->GetProjector(), scene->GetSituation());
    ForEachVisibleLine(
        seen, scene->GetViewRectF(),
        [&](FPoint from, FPoint to) {
            // The pen is moved for each line, so two lines that follow one another are not joined.
            gdi.MovePenToF(from);
            gdi.DrawLineToF(to);
        },
        AsterismSightOf(scene->GetSituation()));
}
