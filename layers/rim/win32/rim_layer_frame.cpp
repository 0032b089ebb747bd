// The outside-rim layer's frame: the pending sky, then the pane beyond the projection's rim.
#include "layers/layers_services.h"

#include "foundation/time/timers.h"
#include "layers/rim/rim_layer.h"
#include "render/colour/float_colour.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kTitleItem = 13;
constexpr TFloatColour kRimColour{0.0f, 0.0f, 0.0f, 1.0f};
constexpr TFloatColour kPrintedRimColour{0.9f, 0.9f, 0.9f, 1.0f};

}  // namespace

// The order matters: the pending sky goes down first, then the flare, and the rim last, so that it
// covers what they painted beyond the projection. With no scene nothing is drawn, but the time is
// still taken.
void TNoPersonsLandLayer::Draw(TScene* scene, intptr_t, bool) {
    TTimer& stopwatch = GetProgramStopwatch();
    stopwatch.Start();
    if (scene != nullptr) {
        if (TSkyBackground* background = GetSituation() != nullptr ? GetSituation()->GetSkyBackground() : nullptr)
            background->PaintBackground(scene);
        // The flare comes through an optional service: a null entry skips it.
        if (const auto drawFlare = LayersServices().drawSunFlare) drawFlare(*scene);
        scene->GetProjector().DrawOutsideRim(scene, scene->IsPrinting() ? kPrintedRimColour : kRimColour);
    }
    mDrawTime = stopwatch.ElapsedMilliseconds();
}

void TNoPersonsLandLayer::DebugReportTitle() { ReportLayerTitle(kTitleItem); }

void TNoPersonsLandLayer::DebugReportStatistics() {
    TFrameStatistics* window = GetFrameStatistics();
    // Without a statistics window there is nowhere to write, so the title is left out too.
    if (window == nullptr) return;
    DebugReportTitle();
    LStr255 value;
    value.AssignDouble(mDrawTime, 1, 0);
    char text[256];
    value.ToCString(text);
    window->AddValueText("Total ->", text, true, TRGBColor{0, 0, 0});
}
