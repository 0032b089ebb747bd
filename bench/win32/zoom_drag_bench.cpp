// Redraws a second while the zoom slider is dragged: each value step sets the scene's field on
// the slider's logarithmic track and redraws at once in quick mode, as the slider does; against
// normal full frames of the same scene. The whole star catalogue at 1280 x 1024 through GDI.
// Usage (under wine on Xvfb): caelix_zoom_drag_bench Stars.dat [steps]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/framework/win32/pane_test_support.h"
#include "bench_scene.h"
#include "foundation/geometry/zoom_scale.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/program_entry.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr uint8_t kQuickRedraw = 2;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_zoom_drag_bench Stars.dat [steps]\n");
        return 2;
    }
    const int steps = argc > 2 ? std::max(2, std::atoi(argv[2])) : 40;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    TLHList handlers;
    auto stars = std::make_unique<TStarLH>();
    auto file = bench_scene::OpenDataFile(argv[1]);
    stars->AddDI(file != nullptr ? THTStarsDI::Open(std::move(file), argv[1]) : nullptr);
    if (stars->CountCatalogues() != 1) {
        std::printf("no catalogue at %s\n", argv[1]);
        return 1;
    }
    handlers.AddHandler(std::move(stars), false);
    SetHandlerList(&handlers);
    TSituation situation;
    SetHandlerList(nullptr);
    situation.GetTime()->SetJulianDay(2461041.5, false);
    auto* layer = dynamic_cast<TStarLayer*>(situation.FindLayer(kStarLayerKind));
    layer->Options().magnitudeOffset = 600;   // every star of the catalogue

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);
    const double widest = 100 * kDegree, smallest = 0.1 * kDegree;
    // A drag from a quarter of the track to its middle and back, step by step.
    auto field = [&](int i) {
        const double t = 0.25 + 0.25 * (i < steps / 2 ? 2.0 * i / steps : 2.0 - 2.0 * i / steps);
        return ZoomFieldFromFraction(t, widest, smallest);
    };
    scene->SetFieldOfView(field(0), true);
    scene->ForceFullRedraw();
    scene->DrawNow();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        scene->SetFieldOfView(field(i), true);
        scene->DrawWithTemporaryFlag(kQuickRedraw);
    }
    const double dragRate = steps / SecondsSince(start);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        scene->SetFieldOfView(field(i), true);
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    const double frameRate = steps / SecondsSince(start);
    std::printf("zoom drag, %d steps, %d stars in the last frame: %.2f quick redraws a second, %.2f normal frames "
                "a second, ratio %.3f\n",
                steps, int(layer->GetStarsDrawn()), dragRate, frameRate, dragRate / frameRate);
    delete scene;
    return 0;
}
