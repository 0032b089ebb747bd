// Frame time of the whole star catalogue drawn by a scene at 1280 x 1024, through GDI (the
// software frame copied to the window) and through the scene's OpenGL drawer (one point a star,
// and the sprite quads drivers without shaders get; with the fast-star preference off as the
// program starts and on), at a 60 and a 120 degree field towards the centre of the Milky Way,
// and the same with the star options as the program starts, and with the faint stars' dots drawn
// rather than copied in; and, through GDI at 60 degrees, the
// frame time with one empty plug-in draw hook against none. GDI and OpenGL take turns in one
// scene. Each line gives the star layer's own passes (chunks, projection, plotting or sprite
// gathering) and the wait for the driver beside the whole frame, and the frames without the
// star layer show what the scene costs by itself. The peer's frame rates, measured beside this
// run by bench/compare_star_frames.sh, come in CAELIX_PEER_FPS ("fps at 60,fps at 120"). The
// star sprite is the program's "StarImageFULL.pct" beside the catalogue (the program's data
// folder holds both), else a generated one.
// Usage (under wine on Xvfb): caelix_star_frame_bench Stars.dat [frames]
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/file_stream.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/program_entry.h"
#include "plugins/bridge/plugin_hooks.h"
#include "render/opengl/frame_rows_copy.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/star_points.h"
#include "render/pictures/image_codecs.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/pane/scene_opengl.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;

std::unique_ptr<TChunkedDI> OpenCatalogue(const std::string& path) {
    auto file = bench_scene::OpenDataFile(path);
    return file != nullptr ? THTStarsDI::Open(std::move(file), path) : nullptr;
}

struct Timing {
    double ms = 0.0;
    int32_t stars = 0;
    double layerMs = 0.0;    // the star layer's own passes (chunks, projection, plotting)
    double finishMs = 0.0;   // waiting for the driver to finish the picture (OpenGL)
};

Timing TimeFrames(TScene& scene, TStarLayer& layer, int frames, bool openGL) {
    double finishMs = 0.0;
    auto frame = [&] {
        scene.ForceFullRedraw();
        scene.DrawNow();
        const auto drawn = std::chrono::steady_clock::now();
        if (openGL) glFinish();
        finishMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawn).count();
    };
    frame();   // first use: chunks mapped in, the sprite uploaded
    finishMs = 0.0;
    double layerMs = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
        layerMs += layer.GetTotalTime();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return Timing{ms / frames, layer.GetStarsDrawn(), layerMs / frames, finishMs / frames};
}

// The peer's frame rates at the two fields, measured beside this run (bench/compare_star_frames.sh
// passes them as "fps60,fps120" in CAELIX_PEER_FPS); zero when not given.
void ReadPeerFps(double (&fps)[2]) {
    fps[0] = fps[1] = 0.0;
    if (const char* text = std::getenv("CAELIX_PEER_FPS")) std::sscanf(text, "%lf,%lf", &fps[0], &fps[1]);
}

// A draw hook that does nothing with the stars it sees.
void EmptyHook(PluginHookRecord*) {}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_star_frame_bench Stars.dat [frames]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    bench_gl::BenchServices services;
    const std::filesystem::path shipped = std::filesystem::path(argv[1]).parent_path() / "StarImageFULL.pct";
    if (std::filesystem::exists(shipped)) services.sprite = shipped.string();
    std::printf("sprite: %s\n", services.sprite.c_str());
    const gl_test::ScopedOpenGLServices openGL(&services);

    TLHList handlers;
    auto stars = std::make_unique<TStarLH>();
    stars->AddDI(OpenCatalogue(argv[1]));
    if (stars->CountCatalogues() != 1) {
        std::printf("no catalogue at %s\n", argv[1]);
        return 1;
    }
    handlers.AddHandler(std::move(stars), false);
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.GetTime()->SetJulianDay(2461041.5, false);   // 2026
    auto* layer = dynamic_cast<TStarLayer*>(situation.FindLayer(kStarLayerKind));
    layer->Options().magnitudeOffset = 600;   // every star of the catalogue (to 12.5)

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);

    const double fields[] = {60.0, 120.0};
    scene->SetFieldOfView(fields[0] * std::numbers::pi / 180.0, false);
    scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);
    // Rounds without and with the hook alternate, and the medians are compared, so that a
    // busy machine's drift falls on both sides alike.
    constexpr int kRounds = 7;
    std::vector<double> without, with;
    int32_t hookStars = 0;
    for (int round = 0; round < kRounds; ++round) {
        without.push_back(TimeFrames(*scene, *layer, frames, false).ms);
        bench_scene::HookedFrames hooks(EmptyHook);
        const Timing t = TimeFrames(*scene, *layer, frames, false);
        with.push_back(t.ms);
        hookStars = t.stars;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double noHookMs = median(without), oneHookMs = median(with);
    std::printf("GDI, 60 degrees, %d stars: one empty draw hook / none %.3f (medians of %d rounds: %.2f ms against %.2f ms)\n",
                int(hookStars), oneHookMs / noHookMs, kRounds, oneHookMs, noHookMs);
    // The frame without the star layer: what the scene costs by itself.
    auto timeWithoutStars = [&](bool openGL, double (&ms)[2]) {
        layer->Options().SetEnabled(false);
        for (int f = 0; f < 2; ++f) {
            scene->SetFieldOfView(fields[f] * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);
            ms[f] = TimeFrames(*scene, *layer, frames, openGL).ms;
        }
        layer->Options().SetEnabled(true);
    };
    double starsOff[2] = {};
    timeWithoutStars(false, starsOff);
    // GDI; OpenGL (the anti-aliased star, as the program starts) and OpenGL with fast stars,
    // one point a star; the same two with the points switched off: the sprite's quads, as
    // drivers without shaders draw them; then GDI and OpenGL with the star options as the
    // program starts (the faintest stars drawn following the field); last, OpenGL with the
    // faint stars' dots drawn as a rectangle instead of copied in with the frame's rows. The passes take turns
    // over several rounds and their medians are compared, so that a busy machine's drift falls
    // on each alike.
    constexpr int kPasses = 8, kRounds2 = 5;
    const int wholeOffset = layer->Options().magnitudeOffset;
    std::vector<Timing> rounds[kPasses][2];
    auto runPass = [&](int pass) {
        const bool openGL = pass != 0 && pass != 5;
        services.fast = pass == 2 || pass == 4;
        gStarPointsAllowed = pass < 3 || pass > 4;
        gFrameRowCopiesAllowed = pass != 7;
        layer->Options().magnitudeOffset = pass < 5 || pass == 7 ? wholeOffset : 0;
        if (openGL) {   // the star preset again, with the fast-star preference now in force
            TOpenGLDrawer& drawer = static_cast<TSceneOpenGLDrawer*>(scene->GetGLDrawer())->Drawer();
            drawer.SetMode(1);
            drawer.SetMode(2);
        }
        for (int f = 0; f < 2; ++f) {
            scene->SetFieldOfView(fields[f] * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, TCartesian(0.0, -0.8737, -0.4838), true);   // RA 270, Dec -29
            rounds[pass][f].push_back(TimeFrames(*scene, *layer, frames, openGL));
        }
    };
    // GDI and OpenGL take turns in one scene: the drawer is set aside for the GDI passes.
    if (!scene->AttachOpenGLDrawer()) {
        std::printf("no OpenGL context\n");
        return 1;
    }
    TSceneGLDrawer* glDrawer = scene->GetGLDrawer();
    for (int round = 0; round < kRounds2; ++round)
        for (int pass = 0; pass < kPasses; ++pass) {
            scene->SetGLDrawer(pass != 0 && pass != 5 ? glDrawer : nullptr);
            runPass(pass);
        }
    scene->SetGLDrawer(glDrawer);
    layer->Options().magnitudeOffset = wholeOffset;
    Timing times[kPasses][2];
    for (int pass = 0; pass < kPasses; ++pass)
        for (int f = 0; f < 2; ++f) {
            std::vector<Timing> v = rounds[pass][f];
            std::sort(v.begin(), v.end(), [](const Timing& a, const Timing& b) { return a.ms < b.ms; });
            times[pass][f] = v[v.size() / 2];
        }
    gStarPointsAllowed = true;
    gFrameRowCopiesAllowed = true;
    double glStarsOff[2] = {};
    timeWithoutStars(true, glStarsOff);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* names[] = {"GDI",          "OpenGL",          "OpenGL, fast stars", "OpenGL quads", "OpenGL quads, fast",
                           "GDI, as starts", "OpenGL, as starts", "OpenGL, dots drawn"};
    double peerFps[2];
    ReadPeerFps(peerFps);
    for (int f = 0; f < 2; ++f)
        for (int pass = 0; pass < kPasses; ++pass) {
            const Timing& t = times[pass][f];
            const int gdi = pass < 5 || pass == 7 ? 0 : 5;
            char peer[48] = "no peer figure";
            if (peerFps[f] > 0.0) std::snprintf(peer, sizeof peer, "%.2f of the peer's", 1000.0 / t.ms / peerFps[f]);
            std::printf("%3.0f degrees, %7d stars, %-19s %8.2f ms a frame (%6.2f fps, %s), frame time / "
                        "GDI's %.3f, star passes %.2f ms, waiting for the driver %.2f ms\n",
                        fields[f], int(t.stars), names[pass], t.ms, 1000.0 / t.ms, peer, t.ms / times[gdi][f].ms,
                        t.layerMs, t.finishMs);
        }
    for (int f = 0; f < 2; ++f) {
        std::printf("%3.0f degrees, stars off: GDI %.2f ms, OpenGL %.2f ms per frame\n", fields[f], starsOff[f],
                    glStarsOff[f]);
        if (peerFps[f] > 0.0) std::printf("%3.0f degrees, the peer with its defaults: %.2f fps\n", fields[f], peerFps[f]);
    }
    std::printf("renderer: %s\n", renderer != nullptr ? renderer : "?");
    delete scene;
    return 0;
}
