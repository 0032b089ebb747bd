// The Sun's drawing: its glare picture while it is small, the corona's picture in a deep
// eclipse seen from the Earth, its own point, and the square of its disc that the points in
// transit use.
#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/limb_outline.h"
#include "ephemeris/drawing/screen/point_magnitude.h"
#include "ephemeris/drawing/screen/sun_eclipse.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/body_painting.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kPresetFlat = 5;
constexpr int32_t kPresetUnlit = 6;
// With equal size factors for Moon and Sun, a disc of 100 pixels radius gets a corona reaching
// about 196 pixels from the centre.
constexpr double kCoronaSize = 1.9616858237547892;   // corona half-size over the disc radius

TRGBColor ColourOf(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyColour : TRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
}

// The Moon's corona, while the Moon hides the Sun (darkening f beyond the deep eclipse).
void DrawCorona(TDynamicPlanet& sun, const TBodyScreenView& view, double f) {
    TDynamicPlanet* moon = sun.FindBodyByCode(kMoonCode);
    if (moon == nullptr) return;
    // Strength of the picture: 0 at the edge of the deep eclipse, when f equals kDeepEclipse,
    // rising evenly to 1 when f is 1.
    const double t = (f - kDeepEclipse) / (1.0 - kDeepEclipse);
    UpdateScreenGeometry(*moon, view);
    // The corona follows the Moon's enlargement on the screen: a Moon factor of 2 beside a Sun
    // factor of 1 doubles the picture.
    const double k = moon->sizeFactor / sun.sizeFactor;
    DrawGlowPicture(*sun.lastScene, FPoint{sun.screenV, sun.screenH}, sun.screenRadius * kCoronaSize * k, kCoronaPicture, t);
}

}  // namespace

void DarkenBodiesBeforeTheSun(TDynamicPlanet& sun, TScene& scene) {
    const TBodyScreenView view = ScreenViewOf(scene);
    ForEachCoverOfTheSun(sun, view, [&](TDynamicPlanet& body, ESunCover cover) {
        // A body last set up for another scene has screen values that do not belong to this one,
        // so it is left alone.
        if (body.lastScene != &scene) return;
        TBodyDrawer& drawer = BodyDrawerFor(body);
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) gl->SetMode(kPresetFlat);
        if (cover == ESunCover::kDot) {
            drawer.DrawAsPoint(body, 0);   // a dot in transit is painted black
            return;
        }
        TFloatColour night;
        drawer.GetShadowColour(body, kShadowNightSide, night);
        if (cover == ESunCover::kWhole) {
            DrawLimb(body, true, kPresetFlat, night, 0.0);
        } else {
            // Only the overlap is darkened: the body's outline is cut to the Sun's disc, so the
            // part beyond the Sun's edge keeps its look.
            PaintOutline(ClipToConvex(MakeLimbOutline(body, view, 0.0), MakeLimbOutline(sun, view, 0.0)), night, true);
        }
        TTavrinGDI::Get().ResetPen();
    });
}

void TSunDrawer::DrawGlare(TDynamicPlanet& sun, bool withDisc, double light) {
    if (sun.lastScene == nullptr) return;
    TScene& scene = *sun.lastScene;
    const TScreenEnvironment* surface = scene.GetScreenEnvironment();
    const bool drawable = TTavrinGDI::Get().GetDrawer() != nullptr || (surface != nullptr && surface->IsDrawable());
    const TSkyBackground* sky = scene.GetSituation() != nullptr ? scene.GetSituation()->GetSkyBackground() : nullptr;
    const int32_t skyLimit = sky != nullptr ? sky->GetSkyMagnitude() : 0x7FFF;
    if (!drawable || scene.IsPrinting() ||
        !GlareWanted(HandlerSettingsOf(sun).GetGlareMode(), skyLimit, sun.screenRadius))
        return;
    // Light enters twice: as the picture's strength and, by its square root, as its size, so the
    // glare's area falls in step with the light. A quarter of the light halves the half-size.
    const double g = GlareHalfSize(sun.angularDiameter * scene.GetProjector().GetScale()) * std::sqrt(light);
    DrawGlowPicture(scene, FPoint{sun.screenV, sun.screenH}, g, kGlarePicture, light);
    if (withDisc) {
        const TRGBColor c = ColourOf(sun);
        DrawLimb(sun, true, kPresetFlat, TFloatColour(c.Red() / 65535.0f, c.Green() / 65535.0f, c.Blue() / 65535.0f, 1.0f),
                 0.0);
    }
}

void TSunDrawer::DrawAsPoint(TDynamicPlanet& sun, int16_t magnitudeOffset) {
    if (sun.lastScene == nullptr) return;
    TScene& scene = *sun.lastScene;
    // Too small to show the Moon over it, the Sun's point and glare fade as the Moon covers it.
    if (IsSunHiddenByMoon(MoonDarkeningOfSun(sun))) return;
    const double covered = MoonCoverOfSun(sun);
    DrawGlare(sun, false, SunLightLeft(covered));
    const int32_t r = ScreenViewOf(scene).faintLimit;
    const float scale = float(SunPointScale(covered));
    int32_t m = sun.ComputeMagnitude(nullptr) + magnitudeOffset;
    const FPoint centre{sun.screenV, sun.screenH};
    if (scene.IsPrinting()) {
        // On paper the dot is held to at most 900 units brighter than the faint limit: with a
        // limit of 600, a magnitude of -2600 becomes -300. The magnitude offset setting is not
        // applied here.
        m = std::max(m, r - 900);
        PaintDot(centre, PointDotDiameter(m, r) * scale, TRGBColor(0, 0, 0));
        return;
    }
    m -= PlanetSettingsOf(sun).GetMagnitudeOffset();
    PaintDot(centre, PointDotDiameter(m, r) * scale, ColourOf(sun));
}

void TSunDrawer::DrawBody(TDynamicPlanet& sun) {
    if (sun.lastScene == nullptr) return;
    // Noted ahead of the choice between point and disc, so the sky hears of the Sun either way.
    if (TSituation* situation = sun.lastScene->GetSituation())
        if (TSkyBackground* sky = situation->GetSkyBackground()) sky->NoteSunDrawn();
    const TBodyScreenView view = ScreenViewOf(*sun.lastScene);
    // A Sun the Moon hides shows its corona instead of its own light: its glare and point,
    // drawn before the Moon, would shine far beyond the Moon's disc.
    const double darkening = MoonDarkeningOfSun(sun);
    const bool hidden = IsSunHiddenByMoon(darkening);
    if (hidden) DrawCorona(sun, view, darkening);
    // DrawAsPoint draws its own glare, so this branch leaves before the glare below would be laid
    // a second time. When the Moon hides the Sun it draws nothing, and only the corona remains.
    if (sun.screenRadius < kSmallestSunDisc) {
        DrawAsPoint(sun, 0);
        return;
    }
    if (!hidden) DrawGlare(sun, false, SunLightLeft(MoonCoverOfSun(sun)));
    TBodyDrawer::DrawBody(sun);
    if (sun.planetLayer != nullptr) {
        // A centre at v 200, h 300 with a radius of 50 and a diameter of 100 gives top 150, left
        // 250, bottom 250 and right 350.
        const float top = sun.screenV - float(sun.screenRadius), left = sun.screenH - float(sun.screenRadius);
        sun.planetLayer->SetSunRect(
            FRect(top, left, top + float(sun.screenDiameter), left + float(sun.screenDiameter)));
    }
}

// True means the globe painter drew the Sun; otherwise a flat disc in the body's colour is painted
// here and false is returned.
bool TSunDrawer::DrawGlobe(TDynamicPlanet& sun, bool textured) {
    if (TBodyDrawer::DrawGlobeWithPainter(sun, textured)) return true;
    const TRGBColor c = ColourOf(sun);
    const bool inverted = sun.lastScene != nullptr && sun.lastScene->IsDrawingOnWhite();
    TFloatColour colour(c.Red() / 65535.0f, c.Green() / 65535.0f, c.Blue() / 65535.0f, 1.0f);
    // On a white ground the colour is turned to its complement, so a full white becomes black.
    if (inverted) colour = TFloatColour(1.0f - colour.red, 1.0f - colour.green, 1.0f - colour.blue, 1.0f);
    DrawLimb(sun, true, kPresetFlat, colour, 0.0);
    TTavrinGDI::Get().ResetPen();
    return false;
}

// The flag is ignored: the Sun gets the same mode whichever shading is asked for.
void TSunDrawer::SetShadingMode(TOpenGLDrawer* drawer, bool) {
    if (drawer != nullptr) drawer->SetMode(kPresetUnlit);
}
