// Frame time of the star layer's way of drawing under OpenGL: a 1280 x 1024 view, a clear,
// N star sprites in one batched draw, the end of the frame and the buffer swap.
// Usage (under wine on Xvfb): caelix_gl_bench [stars...]   (default 100000 600000)
#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "framework/app/program_entry.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/image_codecs.h"
#include <GL/gl.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Sizes as a magnitude-limited sky gives them: most stars faint and small.
std::vector<TStarSprite> MakeStars(size_t count, int width, int height) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, float(width)), y(0, float(height)), u(0, 1);
    std::vector<TStarSprite> stars(count);
    for (TStarSprite& s : stars) {
        const float magnitude = 9.0f * std::pow(u(random), 0.25f);   // faint stars dominate
        s.centre = FPoint{y(random), x(random)};
        s.size = std::max(0.3f, 6.0f - magnitude * 0.6f);
        s.colour = TFloatColour(0.8f + 0.2f * u(random), 0.8f + 0.2f * u(random), 0.8f + 0.2f * u(random), 1.0f);
    }
    return stars;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(size_t(std::atol(argv[i])));
    if (counts.empty()) counts = {100000, 600000};
    constexpr int kWidth = 1280, kHeight = 1024;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);
    pane_test::HostView host(kWidth, kHeight);
    LPane::SetDefaultSuperView(&host);
    auto* view = new LView(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{});
    LPane::SetDefaultSuperView(nullptr);
    view->CompleteCreation();
    TOpenGLDrawer drawer;
    drawer.AttachToView(view);
    if (!drawer.IsActive()) {
        std::printf("no OpenGL context\n");
        return 1;
    }
    const char* renderer = nullptr;
    // Third pass: the fast sprites with the preset's polygon smoothing switched off behind the
    // cache, to show what the smoothing costs on this driver.
    for (int pass = 0; pass < 3; ++pass) {
        const bool fast = pass != 1, smooth = pass != 2;
        services.fast = fast;
        for (size_t count : counts) {
            const std::vector<TStarSprite> stars = MakeStars(count, kWidth, kHeight);
            auto frame = [&] {
                drawer.BeginFrame();
                drawer.Clear(TFloatColour(0, 0, 0, 1));
                drawer.SetMode(2);
                if (!smooth) glDisable(GL_POLYGON_SMOOTH);
                drawer.DrawStars(stars, false);
                drawer.EndFrame();
                drawer.SwapBuffers();
                glFinish();
            };
            frame();   // the sprite upload and first-use costs
            renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            constexpr int kFrames = 10;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kFrames; ++i) frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
            std::printf("%s stars %7zu: %8.2f ms per frame, %6.2f frames per second, %.2f of 33 fps\n",
                        pass == 0 ? "fast sprites          " : pass == 1 ? "five-quad sprites     " : "fast, no polygon smooth", count, ms, 1000.0 / ms, 1000.0 / ms / 33.0);
        }
    }
    std::printf("renderer: %s\n", renderer != nullptr ? renderer : "?");
    return 0;
}
