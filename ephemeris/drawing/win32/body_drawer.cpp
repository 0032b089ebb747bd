// The common drawer: the draw-list entry, the disc with its night side, the plain globe
// and the point.
#include "ephemeris/drawing/win32/body_drawer.h"

#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_selection.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/limb_outline.h"
#include "ephemeris/drawing/screen/point_magnitude.h"
#include "ephemeris/drawing/win32/body_painting.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/time/observer_place.h"
#include "framework/drawing/savers.h"
#include "location/location.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/tiled_images.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kPresetFlat = 5;
constexpr int32_t kBodyTypeSecondSatellite6 = 6;
constexpr double kTenMetresAU = 6.684587124055791e-11;
constexpr double kFiveKilometresAU = 3.342293562027895e-08;
constexpr double kLargestTexturedDisc = 800000.0;
constexpr int32_t kDarkestRingSky = 25000;   // sum of the sky colour's 16-bit channels
// The night side reaches from the limb to the terminator; beyond these the disc is all
// dark or all lit.
constexpr double kAllDark = -0.99999;
// Between these two limits the phase cosine gives a real terminator, and only then is an outline
// computed.
constexpr double kAllLit = 0.999999;

// Metres above the surface of the body the observer stands on (0 without a place).
double ObserverElevation(const TDynamicPlanet& body) {
    TBodySituation* situation = body.GetSituation();
    const TObserverPlace* place = situation != nullptr ? situation->GetObserverPlace() : nullptr;
    return place != nullptr ? place->GetSurfaceElevation() : 0.0;
}

// Being the observer's body is not enough: the location must also be of the surface kind.
bool StandsOnSurfaceOf(TDynamicPlanet& body) {
    TBodySituation* situation = body.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    return body.IsObserverBody() && location != nullptr && location->GetKind() == kLocationKindSurface;
}

// The screen direction from the disc's centre toward its bright limb: a small step from
// the body toward the Sun, projected.
FPoint SunwardOnScreen(const TDynamicPlanet& body, const TBodyScreenView& view) {
    TCartesian step = body.lightDirection;
    // The factor is negative because lightDirection runs from the Sun to the body. A thousandth of
    // the viewing distance keeps the projected point close to the disc's centre, so the difference
    // on the screen is a local direction. Its length has no meaning of its own.
    step.Scale(-1e-3 * body.viewDistance);
    TCartesian toward;
    TCartesian::Add(toward, body.viewVector, step);
    FPoint p;
    ProjectDirection(view, toward, p);
    return FPoint{p.v - body.screenV, p.h - body.screenH};
}

// The comparisons are strict, so rectangles that share only an edge do not meet.
bool RectsMeet(const FRect& a, const FRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Meaningful only for rectangles that meet, otherwise the sides come out in the wrong order;
// DrawBody tests RectsMeet first.
FRect Intersection(const FRect& a, const FRect& b) {
    return FRect(std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                 std::min(a.right, b.right));
}

void PaintNightSide(TDynamicPlanet& body, const TBodyScreenView& view, TBodyDrawer& drawer) {
    TTavrinGDI& port = TTavrinGDI::Get();
    if (TOpenGLDrawer* gl = port.GetDrawer()) gl->SetMode(kPresetFlat);
    // 0 paints the outline, 1 the whole disc and 2 nothing. A fully lit body keeps the 2; in
    // between, GetPhaseOutline may change it.
    uint8_t state = 2;
    std::vector<FPoint> outline;
    if (body.phaseCosine < kAllDark)
        state = 1;
    else if (body.phaseCosine < kAllLit)
        outline = body.GetPhaseOutline(state, SunwardOnScreen(body, view));
    TFloatColour night;
    if (state == 0) {
        // Asked for just before painting, because GetShadowColour may also set the port's draw
        // mode and pen pattern.
        drawer.GetShadowColour(body, kShadowNightSide, night);
        PaintOutline(outline, night, true);
    } else if (state == 1) {
        drawer.GetShadowColour(body, kShadowNightSide, night);
        DrawDisc(body, true, kPresetFlat, night);
    }
    // Undoes what GetShadowColour may have set, before the printed disc gets its black frame.
    port.ResetPen();
    if (view.scene != nullptr && view.scene->IsPrinting()) DrawDisc(body, false, kPresetFlat, TFloatColour(0, 0, 0, 1));
}

}  // namespace

TSurfacePainter* SurfacePainter() { return EphemerisDrawingServices().surfacePainter; }
// The default answer is not-a-number, meaning no skyline is known. Callers must test for it with
// isnan, as it compares unequal even to itself.
double TGroundViewPainter::SkylineAltitude(TDynamicPlanet&, TScene&, const TCartesian&) {
    return std::numeric_limits<double>::quiet_NaN();
}
double GroundSkylineAltitude(TDynamicPlanet& body, TScene& scene, const TCartesian& local) {
    TGroundViewPainter* ground = EphemerisDrawingServices().groundViewPainter;
    return ground != nullptr ? ground->SkylineAltitude(body, scene, local) : std::numeric_limits<double>::quiet_NaN();
}

// The drawers are single shared objects made on first use, so nothing about one body may be kept
// in them between calls. The ring test here is the body's own, without the sky brightness that the
// free HasRings adds.
TBodyDrawer& BodyDrawerFor(const TDynamicPlanet& body) {
    static TBodyDrawer common;
    static TSunDrawer sun;
    static TRingedBodyDrawer ringed;
    if (body.GetOwnCode() == kSunCode) return sun;
    if (body.HasRings()) return ringed;
    return common;
}

bool HasRings(const TDynamicPlanet& body) {
    if (!body.HasRings()) return false;
    TScene* scene = body.lastScene;
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    // With OpenGL, or with no situation to ask about the sky, the rings are always allowed.
    if (situation == nullptr || TTavrinGDI::Get().GetDrawer() != nullptr) return true;
    TSkyBackground* sky = situation->GetSkyBackground();
    if (sky == nullptr) return true;
    // Flat GDI bands would show as a dark smear on a bright daytime sky.
    TRGBColor colour(0, 0, 0);
    sky->GetSkyColour(scene, colour, FPoint{body.screenV, body.screenH});
    // A grey sky of 8000 in each channel sums to 24000 and keeps the bands; 9000 in each gives
    // 27000 and drops them.
    return int32_t(colour.Red()) + colour.Green() + colour.Blue() <= kDarkestRingSky;
}
void DrawBody(TDynamicPlanet& body) { BodyDrawerFor(body).DrawBody(body); }
void DrawAsPoint(TDynamicPlanet& body, int16_t magnitudeOffset) { BodyDrawerFor(body).DrawAsPoint(body, magnitudeOffset); }
bool DrawGlobe(TDynamicPlanet& body, bool textured) { return BodyDrawerFor(body).DrawGlobe(body, textured); }

// Chooses how a body appears from its height above the surface and then from its type and size on
// the screen. True comes back for a disc, or when DrawComet answers it; points, satellite pictures
// and ground views give false.
bool DrawInScene(TDynamicPlanet& body, TScene& scene) {
    if (!IsCategoryShown(body)) return false;
    // Puts the port's colours back on every way out, the early returns included.
    StColorSaver colours;
    TBodyDrawer& drawer = BodyDrawerFor(body);
    bool result = false;
    const TBodyScreenView view = ScreenViewOf(scene);
    // Must come before the distance and diameter are read below, as they belong to the current
    // frame only after it.
    UpdateScreenGeometry(body, view);
    const double r = body.GetScaledRadius();
    const double a = StandsOnSurfaceOf(body) ? ObserverElevation(body) * kOneMetreAU : body.viewDistance - r;
    // Height in radii of the body: 1.5 radii from the centre gives 0.5, and a negative value means
    // the viewer is inside.
    const double h = a / r;
    const double ratio = HandlerSettingsOf(body).GetNearSurfaceRatio();
    // A little above its ground the body underfoot is still that ground, below a horizon
    // dipped by a degree or so; drawn as a disc it covered most of the sky.
    if (StandsOnSurfaceOf(body) && body.IsViewerOverGroundBelowHorizon()) {
        drawer.DrawGroundView(body);
        return false;
    }
    // Close to the surface, a view from within the ground or just over it replaces the usual disc.
    // With a ratio of 0.1, a height below -0.001 counts as inside and brings the message, unless
    // it is the observer's own body. From there up, the body is still drawn if its radius exceeds
    // five kilometres; smaller ones show nothing.
    if (h <= ratio || a < kTenMetresAU) {
        if (body.IsViewerNearSurface())
            drawer.DrawGroundView(body);
        else if (!body.IsObserverBody() && h < -0.01 * ratio)
            drawer.DrawInsideBodyMessage(body);
        else if (h >= -0.01 * ratio && r > kFiveKilometresAU)
            drawer.DrawBody(body);
        return false;
    }
    // An OpenGL frame lays its sky, adding its light over all drawn so far, where the ground
    // is drawn; the body the observer stands on, seen as a globe from high above its
    // surface, is that ground and goes over the sky.
    if (body.IsObserverBody())
        if (TSituation* situation = scene.GetSituation(); situation != nullptr && situation->GetSkyBackground() != nullptr)
            situation->GetSkyBackground()->PaintBackground(&scene);
    const int32_t type = StaticTypeOf(body);
    // Satellites go first, whatever their diameter, so they never reach the disc branch below.
    if (type == kBodyTypeEarthSatellite || type == kBodyTypeSecondSatellite6) {
        drawer.DrawPointOrPicture(body);
    } else if (type == kBodyTypeComet) {
        result = drawer.DrawComet(body);
    } else if (body.screenDiameter >= kSmallestBodyDisc) {
        drawer.DrawBody(body);
        result = true;
    } else {
        drawer.DrawAsPoint(body, 0);
    }
    // The layer's label source of the body's group learns which body was drawn last.
    if (IsLabelWanted(body) && !HandlerSettingsOf(body).GetLabelSourcesOff())
        scene.UpdateLabelSource(kPlanetLabelOwner, LabelGroupOf(type), body.GetOwnCode());
    return result;
}

// Paints from back to front: the far part of the axis, the rings behind, the globe with its
// shadows and grid, then the near axis and the rings in front. Nothing sorts by depth here, so
// changing the order would show hidden parts over the globe.
void TBodyDrawer::DrawBody(TDynamicPlanet& body) {
    if (body.lastScene == nullptr) return;
    TScene& scene = *body.lastScene;
    const TBodyScreenView view = ScreenViewOf(scene);
    UpdateViewGeometry(body, view);
    TPlanetDrawingSettings& settings = PlanetSettingsOf(body);
    // On a disc under 20 pixels in radius the axis and grid are left out, whatever the settings
    // say.
    const bool features = settings.GetSurfaceFeatures() && body.screenRadius >= 20.0;
    const bool axis = features && settings.GetRotationAxis();
    if (axis) DrawPoleAxis(body, false);
    // Starts true so that a body without rings skips the last step, where ringView would never
    // have been filled.
    bool ringsDone = true;
    TCartesian ringView;
    if (HasRings(body)) {
        body.UpdateRingGeometry(ringView);
        ringsDone = DrawBehindBody(body, ringView);
    }
    const TScreenEnvironment* surface = scene.GetScreenEnvironment();
    const bool drawable = (surface != nullptr && surface->IsDrawable()) || TTavrinGDI::Get().GetDrawer() != nullptr;
    bool globeAllowed = true;
    // From low over the observer's own body the texture is refused, but DrawGlobe is still called
    // and may paint a plain globe.
    if (body.IsObserverBody() &&
        ObserverElevation(body) * kOneMetreAU / body.GetScaledRadius() < HandlerSettingsOf(body).GetGlobeViewRatio())
        globeAllowed = false;
    const bool textured = drawable && !scene.IsPrinting() && globeAllowed && body.screenDiameter >= 2.0 &&
                          body.screenDiameter < kLargestTexturedDisc;
    FRect bounds;
    body.GetBodyBounds(bounds);
    // Only the globe and what lies on it depend on this test. The axis and the rings reach past
    // the disc and may be in view when it is not.
    if (RectsMeet(bounds, view.viewRect)) {
        // False means that no textured globe was drawn, and only then is the night side painted
        // over it.
        const bool drawn = DrawGlobe(body, textured);
        if (!drawn && !settings.GetNoDarkSide()) PaintNightSide(body, view, *this);
        if (body.screenDiameter >= 3.0 && body.GetOwnCode() != kSunCode) DrawShadows(body, true, false);
        if (features && (settings.GetGridSwitchA() || settings.GetGridSwitchB() || settings.GetGridSwitchC()))
            DrawGrid(body, Intersection(bounds, view.viewRect));
    }
    if (axis) DrawPoleAxis(body, true);
    if (!ringsDone) DrawInFrontOfBody(body, ringView);
}

// False for every reason not to have a texture: not wanted, no painter, no scene, or the painter's
// own refusal. The caller then falls back to a plain disc.
bool TBodyDrawer::DrawGlobeWithPainter(TDynamicPlanet& body, bool textured) {
    TGlobePainter* globe = EphemerisDrawingServices().globePainter;
    return textured && globe != nullptr && body.lastScene != nullptr && globe->DrawTexturedGlobe(body, *body.lastScene);
}

bool TBodyDrawer::DrawGlobe(TDynamicPlanet& body, bool textured) {
    TScene* scene = body.lastScene;
    const bool drawn = DrawGlobeWithPainter(body, textured);
    // Comes after the textured globe because the inner glow is blended over the surface just
    // inside the limb.
    if (body.GetOwnCode() == kEarthCode) DrawAtmosphere(body);
    if (!drawn) {
        if (scene != nullptr && scene->IsPrinting()) {
            // On paper the globe is a white disc with a black edge, since a filled colour would
            // take the place of the night side's contrast.
            DrawDisc(body, true, kPresetFlat, TFloatColour(1, 1, 1, 1));
            DrawDisc(body, false, kPresetFlat, TFloatColour(0, 0, 0, 1));
        } else {
            const TRGBColor colour = body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyColour : TRGBColor();
            const bool inverted = scene != nullptr && scene->IsDrawingOnWhite();
            DrawLimb(body, true, kPresetFlat, PlainDiscColour(colour, inverted), 0.0);
        }
    }
    TTavrinGDI::Get().ResetPen();
    // Tells whether the texture was drawn, not whether anything was; DrawBody decides on the night
    // side from it.
    return drawn;
}

// Collects all that bears on visibility, lets AdaptPointMagnitude decide, and paints a dot. An
// empty magnitude means no point, except for a body in front of the Sun.
void TBodyDrawer::DrawAsPoint(TDynamicPlanet& body, int16_t magnitudeOffset) {
    if (body.lastScene == nullptr) return;
    TScene& scene = *body.lastScene;
    const TBodyScreenView view = ScreenViewOf(scene);
    TPointMagnitudeInputs in;
    bool eclipsed = false;
    in.magnitude = body.ComputeMagnitude(&eclipsed) + magnitudeOffset;
    in.eclipsed = eclipsed;
    in.faintLimit = view.faintLimit;
    if (const TSkyBackground* sky = scene.GetSituation() != nullptr ? scene.GetSituation()->GetSkyBackground() : nullptr)
        in.skyLimit = sky->GetSkyMagnitude();
    in.isSun = body.GetOwnCode() == kSunCode;
    in.parentIsSun = body.GetParentCode() == kSunCode;
    in.bodyType = StaticTypeOf(body);
    const TKeplerianElements* set = body.GetStaticBody() != nullptr ? body.GetStaticBody()->GetElements() : nullptr;
    // With a semi-major axis of 0.01, the view counts as far beyond a distance of 0.5. Without
    // orbital elements it never does.
    in.farView = set != nullptr && body.viewDistance > 50.0 * set->GetSemiMajorAxis();
    in.printing = scene.IsPrinting();
    in.categoryOffset = CategorySettingsOf(body).GetMagnitudeOffset();
    const std::optional<int32_t> m = AdaptPointMagnitude(in);
    const FPoint centre{body.screenV, body.screenH};
    const bool transit = body.planetLayer != nullptr && IsInFrontOfSun(centre, body.planetLayer->GetSunRect());
    // Tested before the magnitude is checked: a planet crossing the Sun is a black dot even when
    // it would be too faint to show as a point.
    if (transit) {
        PaintDot(centre, TransitDotDiameter(m, in.faintLimit, body.screenDiameter), TRGBColor(0, 0, 0));
        return;
    }
    if (!m) return;
    if (in.printing) {
        PaintDot(centre, PointDotDiameter(*m, in.faintLimit), TRGBColor(0, 0, 0));
        return;
    }
    TRGBColor colour = body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyColour : TRGBColor();
    // Lifts the body's colour toward white, so that a dark body still gives a bright dot with a
    // tint of its own.
    colour.AddSaturating(TRGBColor(46000, 46000, 46000));
    PaintDot(centre, PointDotDiameter(*m, in.faintLimit), colour);
}

// Does more than fill in the colour: it may change the port's draw mode and pen pattern. Whoever
// calls it must reset the pen after painting, as PaintNightSide does.
void TBodyDrawer::GetShadowColour(TDynamicPlanet& body, uint8_t kind, TFloatColour& out) {
    const bool printing = body.lastScene != nullptr && body.lastScene->IsPrinting();
    const TShadowColour shadow = ShadowColourFor(kind, body.GetOwnCode() == kEarthCode, printing);
    TTavrinGDI& port = TTavrinGDI::Get();
    if (shadow.transferMode != 0) port.SetDrawMode(shadow.transferMode);
    if (shadow.greyPattern) {
        static const uint8_t kGrey[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        port.SetPenPattern(kGrey);
    }
    out = shadow.colour;
}

void TBodyDrawer::SetShadingMode(TOpenGLDrawer* drawer, bool smoothEdges) {
    if (drawer != nullptr) drawer->SetMode(smoothEdges ? 14 : 7);
}

// The answer true tells DrawBody that nothing remains for after the globe, so DrawInFrontOfBody is
// not called. A drawer that paints only the far arc here must answer false.
bool TBodyDrawer::DrawBehindBody(TDynamicPlanet&, const TCartesian&) { return true; }
void TBodyDrawer::DrawInFrontOfBody(TDynamicPlanet&, const TCartesian&) {}
void TBodyDrawer::DrawGroundView(TDynamicPlanet& body) {
    TGroundViewPainter* ground = EphemerisDrawingServices().groundViewPainter;
    if (ground != nullptr && body.lastScene != nullptr) ground->DrawGroundView(body, *body.lastScene);
}
namespace {

// The satellite's picture over its disc, when the disc is large enough and the picture has a
// level for it whose first tile loads.
bool DrawSatellitePicture(TDynamicPlanet& body, TScene& scene, FPoint at) {
    constexpr int32_t kPresetPicture = 9;
    // Small discs are left to the dot; the upper limit is the one that also stops textured globes.
    if (!(body.screenDiameter > 4.0 && body.screenDiameter <= kLargestTexturedDisc)) return false;
    const TScreenEnvironment* surface = scene.GetScreenEnvironment();
    if (TTavrinGDI::Get().GetDrawer() == nullptr && (surface == nullptr || !surface->IsDrawable())) return false;
    TMipMappedTiledImage* picture = SatellitePictureOf(body);
    // Each step depends on the one before, and a failure anywhere ends as a null texture, which
    // sends the caller back to the dot.
    TSegmentedImage* level = picture != nullptr ? picture->FindLevel(float(body.screenDiameter), true) : nullptr;
    TTexture* texture = level != nullptr ? level->GetTileTexture(1, 1) : nullptr;
    if (texture == nullptr) return false;
    const QDRect& b = texture->GetBounds();
    const double w = b.right - b.left, h = b.bottom - b.top, g = std::max(w, h);
    if (!(g > 0.0)) return false;
    // Scales by the longer side so the picture keeps its shape and fits the disc: a 200 by 100
    // texture on a radius of 30 gives 30 and 15.
    DrawPictureOver(scene, texture, at, body.screenRadius * w / g, body.screenRadius * h / g, kPresetPicture, 1.0);
    return true;
}

}  // namespace

// Unlike DrawAsPoint, it does not look for a transit, and it projects the view direction itself
// instead of using the stored screen position.
void TBodyDrawer::DrawPointOrPicture(TDynamicPlanet& body) {
    if (body.lastScene == nullptr) return;
    TScene& scene = *body.lastScene;
    const TBodyScreenView view = ScreenViewOf(scene);
    TPointMagnitudeInputs in;
    in.magnitude = body.ComputeMagnitude(nullptr);
    in.faintLimit = view.faintLimit;
    if (const TSkyBackground* sky = scene.GetSituation() != nullptr ? scene.GetSituation()->GetSkyBackground() : nullptr)
        in.skyLimit = sky->GetSkyMagnitude();
    in.bodyType = StaticTypeOf(body);
    in.printing = scene.IsPrinting();
    in.categoryOffset = CategorySettingsOf(body).GetMagnitudeOffset();
    const std::optional<int32_t> m = SatellitePointMagnitude(in);
    // A satellite too faint to show gets no picture either, however large its disc.
    if (!m) return;
    TCartesian direction;
    GetViewDirection(body, direction);
    FPoint at;
    ProjectDirection(view, direction, at);
    if (in.printing) {
        PaintDot(at, PointDotDiameter(*m, in.faintLimit), TRGBColor(0, 0, 0));
        return;
    }
    // The picture comes after the printing branch, so on paper a satellite is always a black dot.
    if (DrawSatellitePicture(body, scene, at)) return;
    // Without a picture the satellite is a dot of its own colour.
    const TRGBColor colour = body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyColour : TRGBColor();
    PaintDot(at, PointDotDiameter(*m, in.faintLimit), colour);
}

// Follows the limb as projected, moved by extra, so it also serves where the projection distorts
// the disc. The mode is set after the outline is made and just before painting.
void DrawLimb(TDynamicPlanet& body, bool fill, int32_t preset, const TFloatColour& colour, double extra) {
    if (body.lastScene == nullptr) return;
    const std::vector<FPoint> outline = MakeLimbOutline(body, ScreenViewOf(*body.lastScene), extra);
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) gl->SetMode(preset);
    PaintOutline(outline, colour, fill);
}

void DrawDisc(TDynamicPlanet& body, bool fill, int32_t preset, const TFloatColour& colour) {
    if (body.lastScene == nullptr) return;
    // An ellipse call is enough only while the projection leaves the disc plain; otherwise the
    // limb is traced point by point.
    if (!DiscIsPlainEllipse(body, ScreenViewOf(*body.lastScene))) {
        DrawLimb(body, fill, preset, colour, 0.0);
        return;
    }
    // A centre at v = 100 with radius 20 and diameter 40 gives a square from 80 to 120.
    const float top = body.screenV - float(body.screenRadius), left = body.screenH - float(body.screenRadius);
    const FRect square(top, left, top + float(body.screenDiameter), left + float(body.screenDiameter));
    // The ellipse calls take no colour of their own, so the fore colour has to be set first.
    colour.ApplyAsForeColour();
    if (fill)
        TTavrinGDI::Get().FillEllipse(square);
    else
        TTavrinGDI::Get().FrameEllipse(square);
}
