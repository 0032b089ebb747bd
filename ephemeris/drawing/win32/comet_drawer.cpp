// A comet: its tail picture laid along the anti-solar direction, its head as a disc or as a
// point that fades while the tail grows.
#include <optional>

#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/comet_tail.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kPresetGlow = 2;
constexpr int32_t kPresetGlowOnWhite = 16;
constexpr int32_t kNoSkyLimit = 0x7FFF;

TSkyBackground* SkyOf(const TScene& scene) {
    return scene.GetSituation() != nullptr ? scene.GetSituation()->GetSkyBackground() : nullptr;
}

// A palette has no room for a soft tail over a lit sky.
bool IsPaletteOverLitSky(TDynamicPlanet& comet, TScene& scene, const TScreenEnvironment* surface) {
    TSkyBackground* sky = SkyOf(scene);
    if (surface == nullptr || surface->GetBitsPerPixel() > 8 || sky == nullptr) return false;
    TRGBColor colour;
    sky->GetSkyColour(&scene, colour, FPoint{comet.screenV, comet.screenH});
    return !(colour == TRGBColor(0, 0, 0));
}

// The tail picture laid from just sunward of the head to the tip; its screen size, 0 when
// nothing was drawn (no picture, none of it in view, or too large).
int32_t DrawTailImage(TDynamicPlanet& comet, TScene& scene, double length, double width, int32_t intensity,
                      TTexture* texture) {
    TScreenEnvironment* surface = scene.GetScreenEnvironment();
    if (IsPaletteOverLitSky(comet, scene, surface)) return 0;
    intensity = ClampTailIntensity(intensity);
    if (intensity <= 0 || texture == nullptr) return 0;
    const std::optional<TCometTail> tail = MakeCometTail(comet, ScreenViewOf(scene), length, width);
    if (!tail) return 0;
    TTavrinGDI& port = TTavrinGDI::Get();
    if (port.GetDrawer() == nullptr && (surface == nullptr || !surface->IsDrawable())) return 0;
    // Along the picture (h) from the base to the tip, across it (v) from one side to the other.
    static const FPoint kCorners[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    port.DrawImageQuad(texture, scene.IsDrawingOnWhite() ? kPresetGlowOnWhite : kPresetGlow,
                       double(intensity) * 1.52587890625e-05, tail->base1, tail->base2, tail->tip2, tail->tip1, surface,
                       kCorners, nullptr);
    port.ResetPen();
    return tail->size;
}

}  // namespace

bool TBodyDrawer::DrawComet(TDynamicPlanet& comet) {
    if (comet.lastScene == nullptr) return false;
    TScene& scene = *comet.lastScene;
    const int32_t m = comet.ComputeMagnitude(nullptr);
    const TBodyCategorySettings& settings = CategorySettingsOf(comet);
    int32_t size = 0;
    const TSkyBackground* sky = SkyOf(scene);
    const int32_t skyLimit = sky != nullptr ? sky->GetSkyMagnitude() : kNoSkyLimit;
    if (m <= skyLimit && settings.GetShowTails() && !scene.IsPrinting())
        size = DrawTailImage(comet, scene, comet.tailLength, comet.tailLength * 0.1, settings.GetTailIntensity(),
                             BodyPictureTexture(kCometTailPicture, comet.tailLength));
    if (comet.screenDiameter > 4.0) {
        DrawBody(comet);
        return true;
    }
    if (size < 20) DrawAsPoint(comet, int16_t(CometHeadFade(size)));
    return false;
}
