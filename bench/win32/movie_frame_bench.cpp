// Frame time of a scene at 1280 x 1024 through OpenGL with a 320 x 240 movie playing in it,
// against the same frame without the movie: the two cases alternate over several rounds and
// the medians are reported.
// Usage (under wine on Xvfb): caelix_movie_frame_bench <scratch folder> [frames]
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/panels/movies/win32/test_movies.h"
#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/os/frame_window.h"
#include "framework/app/program_entry.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr int kRounds = 9;

double TimeFrames(TScene& scene, int frames) {
    auto frame = [&] {
        scene.ForceFullRedraw();
        scene.DrawNow();
        glFinish();
    };
    frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The frames with a freshly loaded movie playing; the player is taken away after.
double TimePlaying(TScene& scene, const std::string& movie, int frames) {
    scene.SetOverlayObject(std::make_unique<TOpenGLMoviePlayer>(movie));
    const double ms = TimeFrames(scene, frames);
    scene.SetOverlayObject(nullptr);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_movie_frame_bench <scratch folder> [frames]\n");
        return 2;
    }
    const std::string movie = std::string(argv[1]) + "/bench-movie.avi";
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    // Long enough to play through every timed frame; each frame a different colour.
    if (!media_test::WriteTestMovie(movie, 320, 240, 600, 30.0,
                                    [](int f, int x, int y) { return uint32_t((f * 7 + x) & 255) << 16 | uint32_t(y & 255); })) {
        std::printf("no movie could be written\n");
        return 1;
    }
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    if (!scene->AttachOpenGLDrawer()) {
        std::printf("no OpenGL context\n");
        return 1;
    }
    // The two cases alternate, each round in the other order, so that a slow spell of the
    // shared machine falls on both; the medians of the rounds are reported.
    std::vector<double> bare, playing, ratios;
    for (int round = 0; round < kRounds; ++round) {
        double without = 0, with = 0;
        if (round % 2 == 0) {
            without = TimeFrames(*scene, frames);
            with = TimePlaying(*scene, movie, frames);
        } else {
            with = TimePlaying(*scene, movie, frames);
            without = TimeFrames(*scene, frames);
        }
        bare.push_back(without);
        playing.push_back(with);
        ratios.push_back(with / without);
    }
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("OpenGL 1280x1024, %d rounds of %d frames, medians: with a 320x240 movie %8.2f ms, without %8.2f ms, "
                "ratio %.2f (rounds %.2f-%.2f)\n",
                kRounds, frames, Median(playing), Median(bare), Median(ratios), *lowest, *highest);
    delete scene;
    return 0;
}
