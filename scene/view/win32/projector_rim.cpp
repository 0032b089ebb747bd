// The pane beyond the sky circle, painted as a ring through the drawing port.
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

void TProjector::DrawOutsideRim(TScene* scene, const TFloatColour& colour) {
    TRing ring;
    if (scene == nullptr || !GetOutsideRimRing(scene->GetViewRectF(), ring)) return;
    TTavrinGDI::Get().FillRing(ring.centre, float(ring.inner), float(ring.outer), colour);
}
