// The indicators and their layer in a sky window.
#include "layers/finder/finder_drawing.h"
#include "layers/finder/telrad_handler.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

namespace {

// Centred indicators sit on the view of the scene that shows their situation.
bool SceneViewOf(TSituation* situation, TProjector*& projector, FRect& view) {
    TScene* scene = TScene::FindSceneOf(situation);
    if (scene == nullptr) return false;
    projector = &scene->GetProjector();
    view = scene->GetViewRectF();
    return true;
}

const bool gViewLookupInstalled = [] {
    if (GetIndicatorViewLookup() == nullptr) SetIndicatorViewLookup(SceneViewOf);
    return true;
}();

// The scene being drawn is the one a centred indicator sits on.
TCartesian DrawingDirection(const TIndicator& indicator, TScene* scene) {
    TCartesian direction(0.0, 0.0, 1.0);
    if (indicator.IsCentred())
        CentredDirection(scene->GetProjector(), scene->GetViewRectF(), indicator.GetVerticalOffset(),
                         indicator.GetHorizontalOffset(), direction);
    else
        indicator.GetDirection(scene->GetSituation(), direction, 0.0);
    return direction;
}

}  // namespace

bool TIndicator::ProjectForDrawing(TScene* scene, FPoint& point) const {
    return scene->GetProjector().ProjectFromFrame(kEquatorialFrame, DrawingDirection(*this, scene), point);
}

void TTelradIndicator::Draw(TScene* scene, const TFloatColour& colour) const {
    FPoint point;
    if (ProjectForDrawing(scene, point)) DrawTelradFinder(scene, point, GetIndicatorName(), colour);
}

void TRigelQuickfinderIndicator::Draw(TScene* scene, const TFloatColour& colour) const {
    FPoint point;
    if (ProjectForDrawing(scene, point)) DrawRigelQuickfinder(scene, point, GetIndicatorName(), colour);
}

void TCircleIndicator::Draw(TScene* scene, const TFloatColour& colour) const {
    FPoint point;
    if (ProjectForDrawing(scene, point)) DrawCircleFinder(scene, point, mDiameter, GetIndicatorName(), colour);
}

void TRectangleIndicator::Draw(TScene* scene, const TFloatColour& colour) const {
    DrawRectangleFinder(scene, DrawingDirection(*this, scene), mWidth, mHeight, mAligned, mRoll, GetIndicatorName(), colour);
}

void TTelradLayer::Draw(TScene* scene, intptr_t, bool interactive) {
    SetScene(scene);
    if (scene == nullptr || mHandler == nullptr) return;
    ApplyLabelFont(scene->IsPrinting() ? scene->GetPrintScaleV() : 1.0);
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) {
        drawer->DisableTexturing();
        drawer->SetMode(1);
    }
    (void)interactive;
    // Inverted only on paper or on the inverted (white) sky: the scene's busy flag is up
    // through every frame it draws, which would turn every indicator to its inverse.
    const bool busy = scene->IsDrawingOnWhite();
    for (const auto& indicator : mHandler->GetIndicators())
        if (indicator->IsShown()) indicator->Draw(scene, DrawingColour(indicator->GetColour(), busy));
}
