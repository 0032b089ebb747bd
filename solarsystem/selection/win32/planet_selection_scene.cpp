/*
 * Answers the selection's questions that need a real scene: which side a label goes, how far to
 * zoom, and which point of a body's surface lies under a screen point. The picking methods share
 * one path, from the situation to its scene, then to the body's drawn disc and back to spherical
 * coordinates. The free functions pass observer moves, redraws and the deletion question on to the
 * scene and the alert dialog.
 */
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/comet_tail.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "framework/windows/alert.h"
#include "location/location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/selection/planet_selection_graph.h"

namespace {
// A disc smaller than this shows too little to pick a point on.
constexpr double kSmallestPickedDisc = 140.0;   // pixels
}  // namespace

bool TPlanetSelection::IsLabelLeftOfObject(TScene* scene) const {
    TDynamicPlanet* body = scene != nullptr ? GetCachedObject(scene->GetSituation()) : nullptr;
    if (body == nullptr || StaticTypeOf(*body) != kBodyTypeComet) return false;
    const std::optional<FPoint> tail = CometTailDirection(*body, ScreenViewOf(*scene));
    // An empty tail direction means no preference, and the label stays on the right.
    return tail && CometNameGoesLeft(*tail);
}

double TPlanetSelection::GetZoomScale(TScene* scene) const {
    int16_t width = 0;
    int16_t height = 0;
    scene->GetFrameSize(width, height);
    double scale = 0.0;
    // Framing uses the frame's height, not its width. When it gives no scale, the general zoom of
    // TSelection is used.
    if (GetFramingScale(scene->GetSituation(), height, scene->GetProjector().GetZoomScale(), scale)) return scale;
    return TSelection::GetZoomScale(scene);
}

bool TPlanetSelection::FindSurfacePoint(TScene* scene, FPoint point, TSpherical& out) const {
    out = TSpherical{0.0, 0.0, 1.0};
    TDynamicPlanet* body = scene != nullptr ? GetCachedObject(scene->GetSituation()) : nullptr;
    // Written as a negated comparison so that a NaN diameter is refused too; a disc of exactly 140
    // pixels is also refused.
    if (body == nullptr || !(body->screenDiameter > kSmallestPickedDisc)) return false;
    TCartesian hit;
    if (!SurfacePointFromScreen(*body, ScreenViewOf(*scene), point, hit, false)) return false;
    out.SetFromCartesian(hit);
    return true;
}

bool TPlanetSelection::FindSurfacePointUnderPointer(TSituation* situation, TSpherical& out) const {
    out = TSpherical{0.0, 0.0, 1.0};
    TScene* scene = TScene::FindSceneOf(situation);
    FPoint pointer;
    // The order matters: the pointer is filled by the second test and used by the third.
    return scene != nullptr && GetLastPointerPoint(pointer) && FindSurfacePoint(scene, pointer, out);
}

bool CanGraphBodyAndMoons(TScene* scene, const TDynamicPlanet& body) {
    return scene != nullptr && scene->GetGraphPane() != nullptr && GraphShowerInstalled() && body.HasChildOfType3();
}

void ApplyObserverMove(TScene* scene, TSituation* situation, std::unique_ptr<TLocation> location,
                       const TSelection& selection, int16_t undoText) {
    // Only one branch runs, so the location is given away once. The selection and the undo text
    // matter only to the scene's branch.
    if (scene != nullptr) scene->ApplyViewChange(std::move(location), &selection, undoText);
    else if (situation != nullptr) situation->SetLocation(std::move(location));
}

void RedrawAllPlanetScenes() { TScene::RedrawAllScenes(false); }

uint32_t AskBodyDeletion(const LString& message, const LString& explanation) {
    return ShowAlertDialog(0, kAlertGivenTexts, message, explanation, kAlertKeepTitle, kAlertKeepTitle,
                           kAlertHideButton);
}
