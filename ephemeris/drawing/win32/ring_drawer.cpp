// A ringed planet's bands, in flat band colours through the drawing port: the far arc
// before the globe, the near arc after it, the part in the planet's shadow darkened.
#include <vector>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/ring_bands.h"
#include "ephemeris/drawing/win32/body_painting.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int32_t kPresetBlended = 4;
const TFloatColour kRingShadow(0.0f, 0.0f, 0.0f, 0.8f);

void PaintBands(TDynamicPlanet& body, const TCartesian& ringView, const ring_geometry::TRingArc& arc, bool towardObserver) {
    if (body.lastScene == nullptr) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    for (const TRingBandDrawing& band : MakeRingBands(body, ScreenViewOf(*body.lastScene), ringView, arc, towardObserver)) {
        for (const TRingSegment& s : band.segments)
            port.FillQuad(s.outer0, s.inner0, s.inner1, s.outer1, kPresetBlended, band.colour);
        for (const TRingSegment& s : band.segments)
            for (const std::vector<FPoint>& piece : s.shadow) {
                if (piece.size() == 4)
                    port.FillQuad(piece[0], piece[1], piece[2], piece[3], kPresetBlended, kRingShadow);
                else if (piece.size() == 3)
                    port.DrawTriangle(piece[0], piece[1], piece[2], kPresetBlended, kRingShadow, false, 1.0f);
            }
    }
    port.ResetPen();
}

}  // namespace

bool TRingedBodyDrawer::DrawBehindBody(TDynamicPlanet& body, const TCartesian& ringView) {
    const ring_geometry::TRingArc arc = ring_geometry::ChooseFarArc(body.viewDistance, ringView.z);
    PaintBands(body, ringView, arc, false);
    return arc.complete;
}

// The bands' shadow on the globe, through OpenGL only (it is a blended darkening).
void DrawAfterBody(TDynamicPlanet& body) {
    TTavrinGDI& port = TTavrinGDI::Get();
    if (port.GetDrawer() == nullptr || body.lastScene == nullptr) return;
    const TBodyScreenView view = ScreenViewOf(*body.lastScene);
    UpdateViewGeometry(body, view);
    TBodySituation* situation = body.GetSituation();
    const double T = situation != nullptr && situation->GetTime() != nullptr
                         ? situation->GetTime()->GetJulianCenturiesTT()
                         : body.positionTime;
    const TRingShadowOnGlobe shadow = MakeRingShadowOnGlobe(body, view, T);
    if (!(shadow.opacity > 0.0)) return;
    port.GetDrawer()->SetMode(kPresetBlended);
    for (const std::vector<FPoint>& outline : shadow.outlines)
        PaintOutline(outline, TFloatColour(0.0f, 0.0f, 0.0f, float(shadow.opacity)), true);
    port.ResetPen();
}

void TRingedBodyDrawer::DrawInFrontOfBody(TDynamicPlanet& body, const TCartesian& ringView) {
    DrawAfterBody(body);
    PaintBands(body, ringView, ring_geometry::ChooseNearArc(body.viewDistance), true);
}
