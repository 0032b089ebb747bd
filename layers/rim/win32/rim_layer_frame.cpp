// The outside-rim layer's frame: the pending sky, then the pane beyond the projection's rim.
#include <algorithm>
#include <cmath>
#include <windows.h>

#include "foundation/time/timers.h"
#include "layers/rim/rim_layer.h"
#include "render/colour/float_colour.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kTitleItem = 13;
constexpr TFloatColour kRimColour{0.0f, 0.0f, 0.0f, 1.0f};
constexpr TFloatColour kPrintedRimColour{0.9f, 0.9f, 0.9f, 1.0f};
void (*gSunFlareDrawing)(TScene&) = nullptr;

// The frame minus the rim circle, filled in the colour.
void PaintOutsideRim(TScene* scene, const TFloatColour& colour) {
    TProjector& projector = scene->GetProjector();
    const FRect frame = scene->GetViewRectF();
    const FPoint centre = projector.GetCentre();
    const double radius = projector.GetRimRadius();
    // Nothing lies outside a rim that holds the whole frame.
    double farthest = 0.0;
    for (const FPoint corner : {FPoint{frame.top, frame.left}, FPoint{frame.top, frame.right},
                                FPoint{frame.bottom, frame.left}, FPoint{frame.bottom, frame.right}})
        farthest = std::max(farthest, std::hypot(double(corner.v - centre.v), double(corner.h - centre.h)));
    if (!(radius < farthest)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (gdi.IsUsingGL()) {
        gdi.FillRing(centre, float(radius), float(farthest + 1.0), colour);
        return;
    }
    HDC dc = gdi.CurrentDC();
    if (dc == nullptr) return;
    const QDRect bounds{int16_t(std::floor(frame.top)), int16_t(std::floor(frame.left)), int16_t(std::ceil(frame.bottom)),
                        int16_t(std::ceil(frame.right))};
    const RECT r = gdi.ToWindowsRect(bounds);
    const double rd = std::min(radius, 30000.0);
    const QDRect circleBox{int16_t(std::lround(centre.v - rd)), int16_t(std::lround(centre.h - rd)),
                           int16_t(std::lround(centre.v + rd)), int16_t(std::lround(centre.h + rd))};
    const RECT c = gdi.ToWindowsRect(circleBox);
    HRGN outside = CreateRectRgnIndirect(&r);
    HRGN circle = CreateEllipticRgn(c.left, c.top, c.right, c.bottom);
    if (outside != nullptr && circle != nullptr) {
        CombineRgn(outside, outside, circle, RGN_DIFF);
        HBRUSH brush = CreateSolidBrush(RGB(int(colour.red * 255.0f + 0.5f), int(colour.green * 255.0f + 0.5f),
                                            int(colour.blue * 255.0f + 0.5f)));
        if (brush != nullptr) {
            FillRgn(dc, outside, brush);
            DeleteObject(brush);
        }
    }
    if (circle != nullptr) DeleteObject(circle);
    if (outside != nullptr) DeleteObject(outside);
}

}  // namespace

void SetSunFlareDrawing(void (*draw)(TScene&)) { gSunFlareDrawing = draw; }

void TNoPersonsLandLayer::Draw(TScene* scene, intptr_t, bool) {
    TTimer& stopwatch = GetProgramStopwatch();
    stopwatch.Start();
    if (scene != nullptr) {
        if (TSkyBackground* background = GetSituation() != nullptr ? GetSituation()->GetSkyBackground() : nullptr)
            background->PaintBackground(scene);
        if (gSunFlareDrawing != nullptr) gSunFlareDrawing(*scene);
        PaintOutsideRim(scene, scene->IsPrinting() ? kPrintedRimColour : kRimColour);
    }
    mDrawTime = stopwatch.ElapsedMilliseconds();
}

void TNoPersonsLandLayer::DebugReportTitle() { ReportLayerTitle(kTitleItem); }

void TNoPersonsLandLayer::DebugReportStatistics() {
    TFrameStatistics* window = GetFrameStatistics();
    if (window == nullptr) return;
    DebugReportTitle();
    LStr255 value;
    value.AssignDouble(mDrawTime, 1, 0);
    char text[256];
    value.ToCString(text);
    window->AddValueText("Total ->", text, true, TRGBColor{0, 0, 0});
}
