// Frame time of the graph pane under a scene: a 1280 x 200 pane plotting the altitudes of
// twelve bodies seen from Greenwich over 2 days and over 1000 years, through GDI and through
// OpenGL (llvmpipe under Xvfb): a frame that recomputes every sample, one after the scene's
// time moved by 1 % of the span (only the samples it brings in are computed) and one that
// computes nothing. bench/graph_compare.sh sets the engine's samples against the peer's.
// Usage (under wine on Xvfb): caelix_graph_frame_bench <folder holding "Planets" and the resource file> [frames]
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "tools/common/planet_handler_list.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/memory_streams.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/program_entry.h"
#include "location/planet_location.h"
#include "planner/graphs/win32/graph_view.h"
#include "render/opengl/gl_services.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kSceneHeight = 100, kGraphHeight = 200;
constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT
constexpr double kDegree = 0.017453292519943295;
// The Sun, Mercury, Venus, the Moon, Mars, Jupiter, Io, Europa, Saturn, Uranus, Neptune, Pluto.
constexpr int32_t kBodies[] = {1, 2, 3, 5, 6, 9, 10, 11, 17, 28, 34, 37};

// The graph pane's layout record: a pane of the size at the place, and an empty view record.
std::vector<unsigned char> GraphRecord() {
    std::vector<unsigned char> bytes(kPaneRecordBytes + kViewRecordBytes, 0);
    auto put16 = [&](size_t at, int16_t v) { bytes[at] = uint8_t(v >> 8); bytes[at + 1] = uint8_t(v); };
    auto put32 = [&](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (24 - 8 * i));
    };
    put16(4, kWidth);
    put16(6, kGraphHeight);
    bytes[8] = bytes[9] = 1;   // visible, enabled
    put32(18, kSceneHeight);   // top
    put32(26, -1);             // no super view id
    return bytes;
}

struct Timing {
    double full = 0.0, slide = 0.0, still = 0.0;
    double samplesPerFullFrame = 0.0, samplesPerSlideFrame = 0.0;
};

Timing TimeFrames(TGraphView& graph, TFlowingTime& time, double span, int frames, bool openGL) {
    TGraphingEngine& engine = graph.GetEngine();
    engine.SetTimeSpan(span);
    time.SetJulianDay(kCentre, false);
    auto frame = [&] {
        graph.DrawPane(nullptr, false, true);
        if (openGL) glFinish();
    };
    frame();
    Timing t;
    int64_t before = engine.GetComputedSampleCount();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        engine.Recompute();
        frame();
    }
    t.full = bench_scene::MillisecondsSince(start) / frames;
    t.samplesPerFullFrame = double(engine.GetComputedSampleCount() - before) / frames;
    before = engine.GetComputedSampleCount();
    double direction = 1.0;
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        // Back and forth, so that a thousand-year span stays within the calendar's range.
        time.SetJulianDay(time.GetJulianDay() + direction * 0.01 * span, false);
        direction = -direction;
        frame();
    }
    t.slide = bench_scene::MillisecondsSince(start) / frames;
    t.samplesPerSlideFrame = double(engine.GetComputedSampleCount() - before) / frames;
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    t.still = bench_scene::MillisecondsSince(start) / frames;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 0;
    if (!bench_scene::StartWindowBench(argc, argv, "caelix_graph_frame_bench <folder holding \"Planets\" and the resource file> [frames]", folder, frames)) return 2;
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    std::vector<unsigned char> bytes;
    TLHList handlers;
    if (!planet_handler_list::FillPlanetHandlersFromFile(handlers, bytes, folder + "Planets")) return 1;
    // The graph's own situation is made of the same handlers while it lives.
    PutSceneHandlerList(&handlers);
    TSituation situation;
    situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    auto* greenwich = dynamic_cast<TPlanetLocation*>(situation.GetLocation());
    greenwich->SetLatitude(51.4769 * kDegree, false);
    greenwich->SetLongitude(-0.0005 * kDegree, false, false);
    TFlowingTime& time = *situation.GetTime();
    time.SetRunning(kStopped);
    pane_test::HostView host(kWidth, kSceneHeight + kGraphHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kSceneHeight);
    std::vector<unsigned char> record = GraphRecord();
    LDataStream stream(record.data(), int32_t(record.size()));
    LPane::SetDefaultSuperView(&host);
    auto graph = std::make_unique<TGraphView>(&stream);
    LPane::SetDefaultSuperView(nullptr);
    graph->CompleteCreation();
    graph->SetScene(scene);
    TGraphingEngine& engine = graph->GetEngine();
    engine.RemoveAllSelections();
    graph->GetAppearance().quantity = kGraphAltitude;
    for (int32_t code : kBodies)
        if (TDynamicPlanet* body = engine.GetSituation().GetFamilyChild(code)) engine.AddSelection(TPlanetSelection(body));
    if (engine.CountGraphed() != 12) {
        std::printf("only %d of the twelve bodies\n", int(engine.CountGraphed()));
        return 1;
    }

    const double spans[] = {2.0, 365250.0};
    const char* spanNames[] = {"2 days", "1000 years"};
    Timing times[2][2];   // path, span
    for (int path = 0; path < 2; ++path) {
        if (path == 1 && !graph->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (int s = 0; s < 2; ++s) times[path][s] = TimeFrames(*graph, time, spans[s], frames, path == 1);
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* paths[] = {"GDI", "OpenGL"};
    for (int s = 0; s < 2; ++s)
        for (int path = 0; path < 2; ++path) {
            const Timing& t = times[path][s];
            std::printf("%-10s %-6s full %8.2f ms (%5.0f samples, %9.0f samples/s); 1 %% slide %7.2f ms (%4.0f samples); "
                        "drawing only %6.2f ms; OpenGL / GDI full %.3f\n",
                        spanNames[s], paths[path], t.full, t.samplesPerFullFrame, t.samplesPerFullFrame * 1000.0 / t.full,
                        t.slide, t.samplesPerSlideFrame, t.still, times[1][s].full / times[0][s].full);
        }
    std::printf("renderer: %s\n", renderer != nullptr ? renderer : "?");
    graph.reset();
    delete scene;
    PutSceneHandlerList(nullptr);
    return 0;
}
