/*
 * Draws what an observer standing on a body sees at and below the horizon. DrawGroundView lays the
 * sky, then the flat ground, then the panorama or the scenery chosen in the body's horizon
 * options; the scenery also stands in when no panorama could be drawn. The flat ground and the
 * scenery both go through T3DHorizonDrawer::Draw, which gathers the scene's state into one
 * THorizonPass before anything is drawn. The helpers at the top decide whether there is a ground
 * at all, its colour and its panorama. Other code reaches the painter through GroundViewPainter.
 */
#include "horizon/ground_view.h"

#include <algorithm>
#include <numbers>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/localizer.h"
#include "horizon/ground_geometry.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/ground_panoramas.h"
#include "horizon/panorama/panorama.h"
#include "horizon/panorama/panorama_layer.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/scenery_text.h"
#include "horizon/scenery/win32/scenery_popup.h"
#include "framework/windows/alert.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "foundation/time/scenery_switch.h"
#include "scene/layers/sky_background.h"
#include "scene/selection/hover_box_style.h"
#include "scene/selection/selection_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kEarthBody = 4;
constexpr double kTranslucentField = 8.0;   // degrees
constexpr int32_t kCompassFontSize = 12;
constexpr TRGBColor kCompassColour{0xDDDD, 0xAAAA, 0};
constexpr int16_t kEditingBannerItem = 19;
constexpr int32_t kEditingBannerDrop = 30;
// Red, green and blue floors, applied after the sky's colour has been doubled. Blue has the
// highest one, so a black sky leaves a bluish panorama and not a black one.
constexpr uint32_t kPanoramaTintFloor[3] = {8000, 7000, 14000};

// Null unless the scene's situation has a planet location and that location lies on this very
// body. The drawing functions ask it again for themselves, so each can be called on its own and
// draws nothing for a body seen from elsewhere.
TPlanetLocation* StandingOn(TDynamicPlanet& body, TScene& scene) {
    TSituation* situation = scene.GetSituation();
    auto* location = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
    return location != nullptr && location->GetBody() == &body ? location : nullptr;
}

// A scene without a situation or a localizer counts as not local, so no ground is drawn for it.
bool ViewsLocalHorizon(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    return localizer != nullptr && localizer->IsLocalMode();
}

// Returns true when the ground is to count as dark: under a dark sky or on paper. The colour
// itself comes from GroundColourFor, and the body's own colour enters only if it has a static
// body.
bool ChooseGroundColour(TDynamicPlanet& body, TScene& scene, TPlanetLocation& location, TRGBColor& colour) {
    TGroundColourCase input;
    input.printing = scene.IsPrinting();
    input.onEarth = body.GetOwnCode() == kEarthBody;
    // Printing skips the sky test, so a printed ground has the same colour by day and by night.
    if (!input.printing) input.dark = IsSkyDark(body, location);
    if (body.GetStaticBody() != nullptr) input.bodyColour = body.GetStaticBody()->mBodyColour;
    colour = GroundColourFor(input);
    return input.dark || input.printing;
}

// The index of the body's ground panorama in the list (the Earth's is the one its horizon
// options name); false when the body has none.
bool BodyPanoramaIndex(TDynamicPlanet& body, const THorizonOptions& options, const TPanoramaList& list, int32_t& index) {
    LStr255 name;
    if (body.GetStaticBody() != nullptr) body.GetStaticBody()->GetName(name);
    return FindGroundPanorama(list, body.GetOwnCode(), name, options.panoramaName, index);
}

// The ground panorama an OpenGL frame lays for an observer standing on the body (others
// draw none), or null.
TPanorama* ShownGroundPanorama(TDynamicPlanet& body, TScene& scene) {
    // Each condition alone is enough for null: a software frame, missing or disabled options,
    // another source than the panorama, no list, an observer elsewhere, or a view that is not
    // local. DrawPanoramaGround then returns false, which sends DrawGroundView on to the scenery.
    THorizonOptions* options = HorizonOptionsOf(body.planetLayer);
    TPanoramaList* list = GetGroundPanoramaList();
    if (TTavrinGDI::Get().GetDrawer() == nullptr || options == nullptr || !options->IsEnabled() ||
        options->horizonSource != kHorizonSourcePanorama || list == nullptr || StandingOn(body, scene) == nullptr ||
        !ViewsLocalHorizon(scene))
        return nullptr;
    int32_t index = -1;
    if (!BodyPanoramaIndex(body, *options, *list, index)) return nullptr;
    return list->GetPanorama(index);
}

class TGroundView : public TGroundViewPainter {
public:
    void DrawGroundView(TDynamicPlanet& body, TScene& scene) override { ::DrawGroundView(body, scene); }
    double SkylineAltitude(TDynamicPlanet& body, TScene& scene, const TCartesian& local) override {
        TPanorama* panorama = ShownGroundPanorama(body, scene);
        // The panorama's skyline is used only for a panorama laid in the local frame, since the
        // direction handed in is local too. In any other case the base class answers.
        return panorama != nullptr && panorama->frame == kFrameLocal ? panorama->SkylineElevation(local) : TGroundViewPainter::SkylineAltitude(body, scene, local);
    }
};

}  // namespace

// Depends on the options and the list alone: it asks neither for a scene nor whether the horizon
// is enabled or the panorama is the chosen source. Without options, a list or a matching panorama
// the answer is 0, the level horizon.
double GroundPanoramaLowestAltitude(TDynamicPlanet& body) {
    THorizonOptions* options = HorizonOptionsOf(body.planetLayer);
    const TPanoramaList* list = GetGroundPanoramaList();
    int32_t index = -1;
    if (options == nullptr || list == nullptr || !BodyPanoramaIndex(body, *options, *list, index)) return 0.0;
    return PanoramaLowestAltitude(*list, index);
}

void DrawGroundView(TDynamicPlanet& body, TScene& scene) {
    THorizonOptions* options = HorizonOptionsOf(body.planetLayer);
    TPlanetLocation* location = StandingOn(body, scene);
    const bool ground = options != nullptr && options->IsEnabled() && ViewsLocalHorizon(scene) && location != nullptr;
    // The extent is in radians and the limit in degrees. A field 0.1 wide is 5.73 degrees and
    // gives a translucent ground; one 0.14 wide is 8.02 degrees and gives an opaque one.
    const bool translucent = scene.GetFieldOfViewExtents(false).horizontal * 57.29577951308232 < kTranslucentField;
    // An OpenGL frame lays its sky here, adding its light over all that was drawn: the plain
    // ground goes over it, or daylight would brighten the ground. (A software frame painted
    // its sky first.)
    TSituation* situation = scene.GetSituation();
    if (situation != nullptr && situation->GetSkyBackground() != nullptr) situation->GetSkyBackground()->PaintBackground(&scene);
    // Tested after the sky is painted, so a view without any ground still gets its background.
    if (!ground) return;
    // The flat ground comes first for every source: panorama and scenery are laid over it, and it
    // stays visible where the source is none. It also clears groundDrawn, so DrawSceneryHorizon
    // has to run after it for the flag to stay true.
    DrawFlatGround(body, scene, translucent);
    bool drawn = false;
    // Drawn stays false when the panorama is missing or its drawing failed. The test below then
    // falls back to the scenery, so the two are not both laid in one frame unless the panorama
    // reported failure.
    if (options->horizonSource == kHorizonSourcePanorama) drawn = DrawPanoramaGround(body, scene, translucent);
    if (options->horizonSource == kHorizonSourceScenery || (options->horizonSource == kHorizonSourcePanorama && !drawn))
        DrawSceneryHorizon(body, scene, translucent);
    // An OpenGL frame's translucent ground adds its light over all it lies over, the Moon's
    // part of the Sun's disc too: the Sun is seen through it, so that part is laid dark again.
    if (translucent && TTavrinGDI::Get().GetDrawer() != nullptr && !scene.IsPrinting() && situation != nullptr)
        if (TDynamicPlanet* sun = situation->FindBodyByCode(kSunCode)) DarkenBodiesBeforeTheSun(*sun, scene);
}

// The panorama tinted by the sky (twice its colour, never darker than a dim blue-grey), its
// corners moved by the observer's height, and the ground below it filled to the nadir.
bool DrawPanoramaGround(TDynamicPlanet& body, TScene& scene, bool translucent) {
    TPanorama* panorama = ShownGroundPanorama(body, scene);
    if (panorama == nullptr) return false;
    // Neither pointer needs a test here: ShownGroundPanorama gave a panorama only because the
    // scene has a situation and a location on this body.
    TPlanetLocation* location = StandingOn(body, scene);
    TSituation* situation = scene.GetSituation();
    // Black unless the background supplies a colour, so without a background the tint is just the
    // three floors. The colour is sampled at the middle of the view, and one tint serves the whole
    // panorama.
    TRGBColor sky(0, 0, 0);
    const FRect view = scene.GetViewRectF();
    if (situation->GetSkyBackground() != nullptr)
        situation->GetSkyBackground()->GetSkyColour(&scene, sky, FPoint{(view.top + view.bottom) / 2, (view.left + view.right) / 2});
    // Doubled, capped at 65535, then raised to the floor. For red, 3000 doubles to 6000 and
    // becomes 8000, 20000 gives 40000, and 40000 is capped at 65535. The sum is done in 32 bits,
    // as doubling would overflow a 16-bit channel.
    auto channel = [](uint16_t c, uint32_t floor) { return uint16_t(std::max<uint32_t>(floor, std::min<uint32_t>(65535, 2u * c))); };
    const TRGBColor tint(channel(sky.Red(), kPanoramaTintFloor[0]), channel(sky.Green(), kPanoramaTintFloor[1]),
                         channel(sky.Blue(), kPanoramaTintFloor[2]));
    // Metres turned into astronomical units and negated: the higher the observer stands, the
    // further the panorama's corners move down.
    const TCartesian offset(0.0, 0.0, -location->GetSurfaceElevation() * kAUPerMetre);
    const bool drawn = panorama->Draw(scene, view, 0.0, GetGroundPanoramaList()->GetFolder(), &offset, &tint, translucent, true);
    // Drawn again here, because the labels that came with the flat ground now lie under the
    // panorama. The options need no null test, as ShownGroundPanorama has already made it.
    if (HorizonOptionsOf(body.planetLayer)->showCompassLabels)
        DrawCompassLabels(scene, ApparentHorizonSine(body, location->GetSurfaceElevation()));
    return drawn;
}

bool DrawSceneryHorizon(TDynamicPlanet& body, TScene& scene, bool translucent) {
    // Cleared before the first early return, so a missing location or a scenery that is not loaded
    // leaves it false. It becomes true only after the drawer has run.
    body.groundDrawn = false;
    TPlanetLocation* location = StandingOn(body, scene);
    if (location == nullptr) return false;
    bool isDefault = false;
    T3DHorizonDrawer* drawer = location->GetSceneryDrawer(isDefault);
    if (drawer == nullptr || !drawer->IsLoaded()) return false;
    // Only the default scenery takes the colour computed for this body and sky; a scenery of the
    // location's own keeps the one it has.
    if (isDefault) {
        TRGBColor colour;
        ChooseGroundColour(body, scene, *location, colour);
        drawer->SetGroundColour(colour);
    }
    drawer->Draw(&scene, &body, translucent);
    body.groundDrawn = true;
    return true;
}

// The result tells whether the ground counted as dark or was printed, not whether it was drawn;
// false also stands for no location.
bool DrawFlatGround(TDynamicPlanet& body, TScene& scene, bool translucent) {
    TPlanetLocation* location = StandingOn(body, scene);
    if (location == nullptr) return false;
    TRGBColor colour;
    const bool dark = ChooseGroundColour(body, scene, *location, colour);
    T3DHorizonDrawer& drawer = FlatHorizonDrawer();
    drawer.SetGroundColour(colour);
    drawer.Draw(&scene, &body, translucent);
    // Set after the draw: the flat ground does not count as drawn ground, and a true left by an
    // earlier scenery is dropped.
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
    FontMetricsRecord metrics;
    port.GetFontMetrics(metrics);
    // Black on paper, the amber colour on the screen.
    const TRGBColor colour = scene.IsPrinting() ? TRGBColor(0, 0, 0) : kCompassColour;
    for (int16_t item : kCompassDrawingOrder) {
        FPoint p;
        // A compass point that cannot be projected is passed over, and the others are still drawn.
        if (!scene.GetProjector().ProjectFromFrame(kFrameLocal, CompassDirection(item, horizonSine), p)) continue;
        // Cut to whole pixels before the bounds test, which is half-open. With a right edge of
        // 800, 799.9 becomes 799 and is kept, while 800 is rejected.
        p = FPoint{float(int32_t(p.v)), float(int32_t(p.h))};
        if (p.v < bounds.top || p.v >= bounds.bottom || p.h < bounds.left || p.h >= bounds.right) continue;
        const LStr255 text(kCompassLabelsListID, item);
        port.SetDrawColor(&colour);
        // The origin is worked out from the label's measured width and the font's descent, so the
        // face must be applied to the port before this loop.
        const FPoint origin = CompassLabelOrigin(p, port.MeasurePString(text.PStringPtr()), bounds, metrics.descent);
        port.MovePenTo(int16_t(origin.h), int16_t(origin.v));
        port.DrawPString(text.PStringPtr());
    }
}

// ---- the drawer's pass over a scene ----

void T3DHorizonDrawer::Draw(TScene* scene, TDynamicPlanet* body, bool translucent) {
    // Without a scene or a body there is only an empty pass in the default colour: no edit marks,
    // banner or compass labels.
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
    // Without a location on this body the pass describes an observer at elevation 0 under a bright
    // sky, and groundMode is 1 when there are no options.
    pass.elevation = location != nullptr ? location->GetSurfaceElevation() : 0.0;
    pass.onEarth = body->GetOwnCode() == kEarthBody;
    pass.skyRefracted = location != nullptr && location->SeesRefractedSky();
    pass.horizonSine = ApparentHorizonSine(*body, pass.elevation);
    pass.dark = location != nullptr && !scene->IsPrinting() && IsSkyDark(*body, *location);
    pass.printing = scene->IsPrinting();
    pass.busy = scene->IsPrinting();
    const THorizonOptions* options = HorizonOptionsOf(body->planetLayer);
    pass.groundMode = options != nullptr ? options->GetGroundMode() : 1;
    pass.showPictures = options != nullptr && options->showSceneryPictures && !scene->IsPrinting();
    pass.picturesIgnoreDaylight = options != nullptr && options->picturesIgnoreDaylight;
    double sunDistance = 0.0;
    // The defaults put the Sun at the zenith: direction (0, 0, 1), sine 1. They remain when there
    // is no location or SunDirection fails. Otherwise z, the sine of the Sun's altitude, is taken;
    // at 30 degrees that is 0.5.
    pass.sunSine = 1.0;
    TCartesian towardsSun(0.0, 0.0, 1.0);
    if (location != nullptr && SunDirection(*body, *location, towardsSun, sunDistance)) pass.sunSine = towardsSun.z;
    // Must follow dark, groundMode, elevation and projector, which it reads from the pass.
    if (options != nullptr && WantsSunReflection(options->horizonSource, options->showSunReflection, pass.dark,
                                                 pass.groundMode, body->GetOwnCode()))
        ComputeSunReflection(towardsSun, pass.projector->GetGaze().longitude, pass.elevation, pass.projector->GetScale(),
                             pass.reflectionA, pass.reflectionB);
    TSituation* situation = scene->GetSituation();
    TSkyBackground* background = situation != nullptr ? situation->GetSkyBackground() : nullptr;
    pass.daylightShown = background != nullptr && background->FollowsDaylight();
    pass.printScale = scene->IsPrinting() ? scene->GetPrintScaleH() : 1.0;
    pass.groundInView = IsGroundInView(*pass.projector, pass.frame, pass.horizonSine);
    // Members of the drawer, not of the pass, and set before DrawPass so that they belong to this
    // body while it draws.
    bodyScaledRadius = body->GetScaledRadius();
    bodySizeFactor = body->GetSizeFactor();
    DrawPass(pass, translucent);
    if (IsHorizonEditing()) {
        // Marks are given a selection only when exactly one thing is selected; with none or
        // several they get null.
        const TSelection* selection =
            situation != nullptr && situation->GetSelectionCount() == 1 ? situation->GetSelectionList().GetItem(0) : nullptr;
        for (const auto& element : mElements) element->DrawEditMarks(*this, selection);
        DrawEditingBanner(*scene);
    }
    if (options != nullptr && options->showCompassLabels) DrawCompassLabels(*scene, pass.horizonSine);
}

// Centred in the heads-up display's font and colour, 30 pixels below the frame's top.
void DrawEditingBanner(TScene& scene) {
    QDRect frame;
    scene.GetFrameRect(frame);
    const THoverBoxStyle& style = GetHoverBoxStyle();
    TFontFace face = style.font;
    face.ApplyToPort(1.0);
    TRGBColor colour = style.valueColour;
    // The complement turns a light screen colour dark for white paper: 0xDDDD becomes 0x2222. The
    // casts are needed because ~ works on int and yields a value outside 16 bits.
    if (scene.IsPrinting()) colour = TRGBColor(uint16_t(~colour.Red()), uint16_t(~colour.Green()), uint16_t(~colour.Blue()));
    TTavrinGDI& port = TTavrinGDI::Get();
    port.SetDrawColor(&colour);
    const LStr255 text(kSceneryTextsListID, kEditingBannerItem);
    const int32_t x = (frame.right - frame.left) / 2 - port.MeasurePString(text.PStringPtr()) / 2;
    port.MovePenTo(int16_t(x), int16_t(frame.top + kEditingBannerDrop));
    port.DrawPString(text.PStringPtr());
}

void InstallHorizonDrawing() {
    RegisterHorizonOptionsClass();
    InstallPanoramaLayers();
    RegisterSceneryPopupClass();
}

TGroundViewPainter& GroundViewPainter() {
    // Built on the first call and shared by all callers; it holds no state, so one painter serves
    // every scene.
    static TGroundView painter;
    return painter;
}

void ShowSceneryAlert(const LString& main, const LString& message) {
    // Both texts are given ready made. The two hidden buttons leave a single one, so there is no
    // answer to hand back.
    ShowAlertDialog(0, kAlertGivenTexts, main, message, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

void StartSceneryManager() {
    // The static owns the manager beyond this function; SetSceneryManager receives a bare pointer.
    // The manager is registered before the default scenery is restored.
    static std::unique_ptr<UScenery> manager;
    manager = std::make_unique<UScenery>();
    SetSceneryManager(manager.get());
    RestoreDefaultScenery();
}
