// Star images that plug-ins draw into the frame while the view draws its layers.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/values/rgb_color.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "stars/layer/star_disc.h"
#include "stars/layer/star_layer.h"
#include "stars/layer/win32/surface_star_disc.h"
#include <cmath>

using namespace PluginExports;

namespace {
// Beyond this a magnitude in hundredths or a pixel no longer fits the drawing's integers.
constexpr double kLargestMagnitude = 1.0e6;
constexpr double kLargestCoordinate = 1.0e9;

bool Usable(double value, double limit) { return std::isfinite(value) && std::fabs(value) < limit; }

// On white (printing): a black disc as large as the star's brightness says.
void PlotOnWhite(TScene& scene, int32_t h, int32_t v, int32_t magnitude, int32_t limit) {
    const StarBrightnessContext view{true, scene.IsBusy(), scene.GetStarBrightness()};
    const float d = float(GetProgramStarColors().GetBrightnessFactor(view, magnitude, limit));
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&kBlackRGB);
    gdi.FillEllipse(FRect(float(v) - d / 2, float(h) - d / 2, float(v) + d / 2, float(h) + d / 2));
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_PlotStar(CxObjectId id, double h, double v, double magnitude, double colour) {
    return Boundary([&] {
        TScene* scene = SceneOfDocument(FindDocument(id));
        if (scene == nullptr) return kCxNoDocument;
        if (!scene->IsInFrame()) return kCxNotDrawing;
        if (!Usable(h, kLargestCoordinate) || !Usable(v, kLargestCoordinate) ||
            !Usable(magnitude, kLargestMagnitude) || !Usable(colour, kLargestMagnitude * 1000.0))
            return kCxBadCode;
        // Truncated toward zero, as a plug-in's arithmetic expects.
        const auto m = int32_t(magnitude * 100.0);
        const auto ph = int32_t(h), pv = int32_t(v);
        const FRect view = scene->GetViewRectF();
        if (ph < view.left || ph >= view.right || pv < view.top || pv >= view.bottom) return kCxBadCode;
        const int32_t limit = GetStarPlotLevel();   // the star layer's, from its last frame
        if (scene->IsDrawingOnWhite()) {
            PlotOnWhite(*scene, ph, pv, m, limit);
            return kCxOK;
        }
        TScreenEnvironment* surface = scene->GetOffscreenSurface();
        if (surface == nullptr) return kCxNoSituation;
        // The colour value in thousandths of a colour index arrives a million times too large
        // for the model; plug-ins written for the program pass it so.
        const uint32_t pixel =
            scene->IsBusy() ? 0u : GetProgramStarColors().GetStarPixel(int32_t(colour * 0.001), surface->GetPixelFormat(), false);
        FPoint point;
        point.h = float(ph);
        point.v = float(pv);
        DrawStarAtMagnitude(*surface, point, m, limit, true, pixel, false);
        return kCxOK;
    });
}

}  // extern "C"
