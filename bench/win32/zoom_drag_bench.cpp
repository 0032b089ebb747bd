// Redraws a second while the zoom slider is dragged: each value step sets the scene's field on
// the slider's logarithmic track and redraws at once in quick mode, as the slider does; against
// normal full frames of the same scene. The whole star catalogue at 1280 x 1024 through GDI,
// over the wide end of the track (100 degrees down to about 25), where most of the catalogue
// is in view.
// Usage (under wine on Xvfb): caelix_zoom_drag_bench Stars.dat [steps] [from] [to]
// (from and to: fractions of the track, 0 the widest field; 0 and 0.2 when not given)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/framework/win32/pane_test_support.h"
#include "bench_catalogue.h"
#include "bench_scene.h"
#include "foundation/geometry/zoom_scale.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/program_entry.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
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
        std::printf("usage: caelix_zoom_drag_bench Stars.dat [steps] [from] [to]\n");
        return 2;
    }
    const int steps = argc > 2 ? std::max(2, std::atoi(argv[2])) : 40;
    const double from = argc > 3 ? std::clamp(std::atof(argv[3]), 0.0, 1.0) : 0.0;
    const double to = argc > 4 ? std::clamp(std::atof(argv[4]), 0.0, 1.0) : 0.2;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    TLHList handlers;
    TStarLayer* layer = nullptr;
    std::unique_ptr<TSituation> owned = bench_catalogue::MakeSituation(handlers, argv[1], layer);
    if (owned == nullptr) return 1;
    TSituation& situation = *owned;

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);
    const double widest = 100 * kDegree, smallest = 0.1 * kDegree;
    // A drag from one end of the range to the other and back, step by step.
    auto field = [&](int i) {
        const double t = from + (to - from) * (i < steps / 2 ? 2.0 * i / steps : 2.0 - 2.0 * i / steps);
        return ZoomFieldFromFraction(t, widest, smallest);
    };
    // The stars of a full frame at both ends of the range.
    auto starsAt = [&](double fraction) {
        scene->SetFieldOfView(ZoomFieldFromFraction(fraction, widest, smallest), true);
        scene->ForceFullRedraw();
        scene->DrawNow();
        return int(layer->GetStarsDrawn());
    };
    const int starsWide = starsAt(from), starsNarrow = starsAt(to);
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
    std::printf("zoom drag, %d steps between %.1f and %.1f degrees (%d and %d stars in a full frame): %.2f quick "
                "redraws a second, %.2f normal frames a second, ratio %.3f\n",
                steps, ZoomFieldFromFraction(from, widest, smallest) / kDegree,
                ZoomFieldFromFraction(to, widest, smallest) / kDegree, starsWide, starsNarrow, dragRate, frameRate,
                dragRate / frameRate);
    delete scene;
    return 0;
}
