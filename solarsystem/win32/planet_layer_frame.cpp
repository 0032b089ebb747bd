// The planet layer in a sky scene: the frame read from the scene, bodies drawn into its
// port, names handed to its labels, and clicks and areas answered through its projector.
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "foundation/geometry/sky_frames.h"
#include "plugins/bridge/plugin_ids.h"
#include "render/port/line_pen.h"
#include "scene/labels/label_sources.h"
#include "scene/labels/name_list.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/hooks/body_hook_record.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/orbits/win32/scene_orbit_canvas.h"
#include "solarsystem/planet_frame_painter.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/selection/planet_selection.h"

namespace {


}  // namespace

// The three functions here are thin bridges that let the layer's drawing reach the Windows drawers
// and the plug-in hooks with only a body and a scene.
void PaintBodyInScene(TDynamicPlanet& body, TScene& scene) { DrawInScene(body, scene); }

void PaintBodyTargets(TDynamicPlanet& body, TScene& scene) { DrawShadowOutlines(body, scene); }

void OfferBodyInSceneToHooks(TDynamicPlanet& body, TScene& scene) {
    int16_t width = 0, height = 0;
    scene.GetFrameSize(width, height);
    OfferBodyToHooks(body, scene.GetSituation(), GetPluginIds().IdFor(&scene, TPluginIdKind::kScene), width, height);
}

// Gathers the scene's and layer's state into one view for orbits and one for trails, and hands
// both to SetFrame with a new canvas. A missing situation, option set, label style or location is
// passed over, so that trail field keeps its default.
void TPlanetFramePainter::BeginFrame(TScene& scene, TPlanetLayer& layer) {
    const bool inverted = scene.IsDrawingOnWhite();
    TOrbitFrame orbits;
    // The views hold pointers to the scene's own projector and label registry, so the scene must
    // stay alive until EndFrame.
    orbits.view.projector = &scene.GetProjector();
    QDRect frame;
    scene.GetFrameRect(frame);
    orbits.view.frameRect = VRect{frame.top, frame.left, frame.bottom, frame.right};
    orbits.view.drawingScale = scene.IsPrinting() ? scene.GetPrintScaleH() : 1.0;
    orbits.view.inverted = inverted;
    orbits.view.settings = OrbitSettingsOf(layer);
    TSituation* situation = layer.GetSituation();
    orbits.changeCount = situation != nullptr ? situation->GetChangeCount() : 0;

    TTrailView trails;
    trails.projector = orbits.view.projector;
    trails.drawingScale = orbits.view.drawingScale;
    trails.printing = scene.IsPrinting();
    trails.inverted = inverted;
    if (const TPlanetOptions* planets = layer.GetPlanetOptionSet()) trails.settings = TrailSettingsOf(*planets);
    if (const TLabelOptions::TextStyle* style = layer.GetLabelStyle()) trails.labelFont = LabelFontOf(*style);
    // The offset is in seconds and the trails want days: -18000 becomes about -0.208.
    if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr)
        trails.utcOffsetDays = location->GetTimeZoneOffset() / 86400.0;
    trails.labelPort = scene.MakeLabelView().port;
    trails.labels = &scene.GetLabelSources().GetRegistry();
    SetFrame(&scene, orbits, trails, std::make_unique<TSceneOrbitCanvas>(inverted));
}

void TPlanetLayer::PrepareForDraw(TScene* scene, intptr_t, bool interactive) {
    if (scene == nullptr) return;
    SetScene(scene);
    const TBodyScreenView view = ScreenViewOf(*scene);
    QDRect frame;
    scene->GetFrameRect(frame);
    // When no bodies are prepared the name lists are not taken either, so the scene gets no labels
    // from this pass.
    if (!PrepareBodies(view, frame, scene->IsCollectingLabelSources(), interactive)) return;
    // Planets, comets, satellites, asteroids.
    for (int32_t which = 0; which < 4; ++which) {
        std::unique_ptr<TNameList> names = TakeNameList(which);
        // Only non-empty pointers are offered; whatever AddLabelSource leaves in the pointer is
        // deleted at the end of the turn.
        if (names) scene->AddLabelSource(names);
    }
}

void TPlanetLayer::Draw(TScene* scene, intptr_t, bool) {
    if (scene == nullptr || GetDrawList() == nullptr) return;
    SetScene(scene);
    ApplyLabelFont(scene->GetPrintScaleV());
    // Made at the first draw and kept by the layer, so later frames reuse the same painter.
    if (!mPainter) mPainter = std::make_unique<TPlanetFramePainter>();
    // Trail lines, and the points whose dates are tried, keep to the view.
    TLinePenClip clip(scene->GetViewRectF());
    // BeginFrame must come first, since DrawBodies paints with the projector, settings and canvas
    // it sets.
    mPainter->BeginFrame(*scene, *this);
    DrawBodies(*mPainter);
    mPainter->EndFrame();
    if (gPlanetHandler != nullptr && gPlanetHandler->GetPreferences().suppressBodyLabels)
        scene->ResetLabelSourcesOf(kPlanetKindId);
}

// The caller owns the returned selection; null means that no body was hit.
TSelection* TPlanetLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    if (scene == nullptr) return nullptr;
    double distance = 0.0;
    TDynamicPlanet* body = FindBodyAt(ScreenViewOf(*scene), FPoint{float(v), float(h)}, distance);
    if (body == nullptr) return nullptr;
    auto* selection = new TPlanetSelection(body);
    // FindBodyAt measures in pixels, while a pick distance is an angle: 4 pixels at 0.001 radians
    // each give 0.004.
    selection->SetPickDistance(distance * scene->GetProjector().GetRadiansPerPixel());
    return selection;
}

void TPlanetLayer::ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {
    if (scene == nullptr || !IsShown()) return;
    TCartesian direction;
    // FPoint takes the vertical coordinate first, hence y before x. A point that cannot be turned
    // back into a sky direction leaves the list as it was.
    if (!scene->GetProjector().UnprojectToFrame(kFrameEquatorOfDate, FPoint{y, x}, direction)) return;
    CollectBodiesNear(ScreenViewOf(*scene), direction, radius, list);
}
