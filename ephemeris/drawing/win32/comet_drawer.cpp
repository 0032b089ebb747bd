// A comet: its tail laid along the anti-solar direction, its head as a disc or as a point
// that fades while the tail grows.
#include <optional>

#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/comet_tail.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"

namespace {

constexpr int32_t kPresetGlow = 2;
constexpr int32_t kNoSkyLimit = 0x7FFF;   // no sky background sets a limit yet
// The tail's own colour, a faint blue-white, at full intensity.
const TFloatColour kTailColour(0.6f, 0.65f, 0.75f, 1.0f);

// The tail as a band of the tail colour; its screen size, 0 when nothing was drawn.
int32_t DrawTail(TDynamicPlanet& comet, TScene& scene, double length, double width, int32_t intensity) {
    intensity = ClampTailIntensity(intensity);
    if (intensity <= 0) return 0;
    const std::optional<TCometTail> tail = MakeCometTail(comet, ScreenViewOf(scene), length, width);
    if (!tail) return 0;
    TTavrinGDI& port = TTavrinGDI::Get();
    const TScreenEnvironment* surface = scene.GetScreenEnvironment();
    if (port.GetDrawer() == nullptr && (surface == nullptr || !surface->IsDrawable())) return 0;
    const float alpha = float(intensity) * 1.52587890625e-05f;
    TFloatColour colour = kTailColour;
    if (port.GetDrawer() != nullptr) {
        colour.alpha = alpha;
    } else {   // no blending through GDI: the band is dimmed instead
        colour.red *= alpha;
        colour.green *= alpha;
        colour.blue *= alpha;
    }
    if (scene.IsDrawingOnWhite()) colour = TFloatColour(1.0f - colour.red, 1.0f - colour.green, 1.0f - colour.blue, colour.alpha);
    port.FillQuad(tail->base1, tail->base2, tail->tip2, tail->tip1, kPresetGlow, colour);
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
    if (m <= kNoSkyLimit && settings.GetShowTails() && !scene.IsPrinting())
        size = DrawTail(comet, scene, comet.tailLength, comet.tailLength * 0.1, settings.GetTailIntensity());
    if (comet.screenDiameter > 4.0) {
        DrawBody(comet);
        return true;
    }
    if (size < 20) DrawAsPoint(comet, int16_t(CometHeadFade(size)));
    return false;
}
