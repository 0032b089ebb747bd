#include "horizon/ground_view.h"

#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/localizer.h"
#include "horizon/ground_geometry.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/panorama_layer.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/scenery_text.h"
#include "framework/windows/alert.h"
#include "render/opengl/texture_loader.h"
#include "location/planet_location.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kEarthBody = 4;
constexpr double kTranslucentField = 8.0;   // degrees
constexpr int16_t kCompassLabelsListID = 10113;
constexpr int32_t kCompassFontSize = 12;
constexpr TRGBColor kCompassColour{0xDDDD, 0xAAAA, 0};

TPlanetLocation* StandingOn(TDynamicPlanet& body, TScene& scene) {
    TSituation* situation = scene.GetSituation();
    auto* location = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
    return location != nullptr && location->GetBody() == &body ? location : nullptr;
}

bool ViewsLocalHorizon(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    return localizer != nullptr && localizer->IsLocalMode();
}

bool ChooseGroundColour(TDynamicPlanet& body, TScene& scene, TPlanetLocation& location, TRGBColor& colour) {
    TGroundColourCase input;
    input.printing = scene.IsPrinting();
    input.onEarth = body.GetOwnCode() == kEarthBody;
    if (!input.printing) input.dark = IsSkyDark(body, location);
    if (body.GetStaticBody() != nullptr) input.bodyColour = body.GetStaticBody()->mBodyColour;
    colour = GroundColourFor(input);
    return input.dark || input.printing;
}

class TGroundView : public TGroundViewPainter {
public:
    void DrawGroundView(TDynamicPlanet& body, TScene& scene) override { ::DrawGroundView(body, scene); }
};

}  // namespace

void DrawGroundView(TDynamicPlanet& body, TScene& scene) {
    THorizonOptions* options = HorizonOptionsOf(body.planetLayer);
    TPlanetLocation* location = StandingOn(body, scene);
    const bool ground = options != nullptr && options->IsEnabled() && ViewsLocalHorizon(scene) && location != nullptr;
    const bool translucent = scene.GetFieldOfViewExtents(false).horizontal * 57.29577951308232 < kTranslucentField;
    if (ground) DrawFlatGround(body, scene, translucent);
    if (TSituation* situation = scene.GetSituation(); situation != nullptr && situation->GetSkyBackground() != nullptr)
        situation->GetSkyBackground()->PaintBackground(&scene);
    // The panorama is not drawn yet: its source falls back to the scenery, as when its
    // picture cannot be drawn.
    if (ground && options->horizonSource != kHorizonSourceNone) DrawSceneryHorizon(body, scene, translucent);
}

bool DrawSceneryHorizon(TDynamicPlanet& body, TScene& scene, bool translucent) {
    body.groundDrawn = false;
    TPlanetLocation* location = StandingOn(body, scene);
    if (location == nullptr) return false;
    bool isDefault = false;
    T3DHorizonDrawer* drawer = location->GetSceneryDrawer(isDefault);
    if (drawer == nullptr || !drawer->IsLoaded()) return false;
    if (isDefault) {
        TRGBColor colour;
        ChooseGroundColour(body, scene, *location, colour);
        drawer->SetGroundColour(colour);
    }
    drawer->Draw(&scene, &body, translucent);
    body.groundDrawn = true;
    return true;
}

bool DrawFlatGround(TDynamicPlanet& body, TScene& scene, bool translucent) {
    TPlanetLocation* location = StandingOn(body, scene);
    if (location == nullptr) return false;
    TRGBColor colour;
    const bool dark = ChooseGroundColour(body, scene, *location, colour);
    T3DHorizonDrawer& drawer = FlatHorizonDrawer();
    drawer.SetGroundColour(colour);
    drawer.Draw(&scene, &body, translucent);
    body.groundDrawn = false;
    return dark;
}

void DrawCompassLabels(TScene& scene, double horizonSine) {
    QDRect frame;
    scene.GetFrameRect(frame);
    const FRect bounds(frame);
    TFontFace face;
    face.SetDefaultFamily();
    face.SetSize(kCompassFontSize);
    face.ApplyToPort(1.0);
    TTavrinGDI& port = TTavrinGDI::Get();
    const TRGBColor colour = scene.IsPrinting() ? TRGBColor(0, 0, 0) : kCompassColour;
    for (int16_t item : kCompassDrawingOrder) {
        FPoint p;
        if (!scene.GetProjector().ProjectFromFrame(kFrameLocal, CompassDirection(item, horizonSine), p)) continue;
        p = FPoint{float(int32_t(p.v)), float(int32_t(p.h))};
        if (p.v < bounds.top || p.v >= bounds.bottom || p.h < bounds.left || p.h >= bounds.right) continue;
        const LStr255 text(kCompassLabelsListID, item);
        port.SetDrawColor(&colour);
        const FPoint origin = CompassLabelOrigin(p, port.MeasurePString(text.PStringPtr()));
        port.MovePenTo(int16_t(origin.h), int16_t(origin.v));
        port.DrawPString(text.PStringPtr());
    }
}

// ---- the drawer's pass over a scene ----

void T3DHorizonDrawer::Draw(TScene* scene, TDynamicPlanet* body, bool translucent) {
    if (scene == nullptr || body == nullptr) {
        SetGroundColour(TRGBColor());
        DrawPass(THorizonPass{}, translucent);
        return;
    }
    THorizonPass pass;
    pass.scene = scene;
    pass.body = body;
    pass.projector = &scene->GetProjector();
    pass.frame = scene->GetViewRectF();
    TPlanetLocation* location = StandingOn(*body, *scene);
    pass.elevation = location != nullptr ? location->GetSurfaceElevation() : 0.0;
    pass.onEarth = body->GetOwnCode() == kEarthBody;
    pass.horizonSine = ApparentHorizonSine(*body, pass.elevation);
    pass.dark = location != nullptr && !scene->IsPrinting() && IsSkyDark(*body, *location);
    pass.printing = scene->IsPrinting();
    pass.busy = scene->IsPrinting();
    const THorizonOptions* options = HorizonOptionsOf(body->planetLayer);
    pass.groundMode = options != nullptr ? options->GetGroundMode() : 1;
    pass.showPictures = options != nullptr && options->showSceneryPictures && !scene->IsPrinting();
    pass.picturesIgnoreDaylight = options != nullptr && options->picturesIgnoreDaylight;
    double sunDistance = 0.0;
    pass.sunSine = 1.0;
    if (location != nullptr) SunAltitudeSine(*body, *location, pass.sunSine, sunDistance);
    TSituation* situation = scene->GetSituation();
    TSkyBackground* background = situation != nullptr ? situation->GetSkyBackground() : nullptr;
    pass.daylightShown = background != nullptr && background->FollowsDaylight();
    pass.printScale = scene->IsPrinting() ? scene->GetPrintScaleH() : 1.0;
    pass.groundInView = IsGroundInView(*pass.projector, pass.frame, pass.horizonSine);
    bodyScaledRadius = body->GetScaledRadius();
    bodySizeFactor = body->GetSizeFactor();
    DrawPass(pass, translucent);
    if (options != nullptr && options->showCompassLabels) DrawCompassLabels(*scene, pass.horizonSine);
}

void InstallHorizonDrawing() {
    static TGroundView painter;
    SetGroundViewPainter(&painter);
    RegisterHorizonOptionsClass();
    InstallProgramTextureLoader();
    InstallPanoramaLayers();
    InstallHorizonEditor();
    SetSceneryAlertProc([](const LString& main, const LString& message) {
        ShowAlertDialog(0, kAlertLayoutTexts, main, message, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
    });
}

void StartSceneryManager() {
    static std::unique_ptr<UScenery> manager;
    manager = std::make_unique<UScenery>();
    SetSceneryManager(manager.get());
    RestoreDefaultScenery();
}
