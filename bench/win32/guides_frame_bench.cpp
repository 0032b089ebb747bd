// Frame time of the five coordinate guides (grid, equator, meridian and poles, labelled) drawn
// by a scene at 1280 x 1024, through GDI and through OpenGL, at 60, 120 and 1 degree fields,
// against the same frame with every guide off.
// Usage (under wine on Xvfb): caelix_guides_frame_bench [frames]
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/program_entry.h"
#include "layers/guides/guides_layer.h"
#include "location/planet_location.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

// Sets up a stopped situation holding a star handler and one guide handler per family, shows it in
// a scene and prints mean frame times. The drawing path is the outer loop and the field of view
// the inner one; for each pair the guides are switched off, timed, switched on and timed again, so
// both means share one view and one drawer.
constexpr int16_t kWidth = 1280, kHeight = 1024;
const TGuideFamily* const kFamilies[] = {&kHorizonGuides, &kEquatorialGuides, &kEclipticGuides, &kGalacticGuides,
                                         &kSupergalacticGuides};

// The unchecked cast and dereference need a guides layer for each entry of kFamilies, so the
// handlers must be registered before the situation is built. Labels stay on in both states; only
// the four part toggles change.
void ShowGuides(TSituation& situation, bool on) {
    for (const TGuideFamily* f : kFamilies) {
        TGuideOptionsBase& set = static_cast<TGuidesLayerBase*>(situation.FindLayer(f->kind))->GuideOptions();
        for (int32_t part = 0; part < 4; ++part) set.SetToggle(part, on);
        set.SetLabelsShown(true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A count that is zero, negative or not a number becomes 1, so the mean never divides by zero.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    for (const TGuideFamily* f : kFamilies) handlers.AddHandler(std::make_unique<TGuidesLH>(*f), false);
    // The list is installed only while the situation is constructed; handlers is declared first
    // and so outlives it.
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));
    situation.GetTime()->SetJulianDay(2461041.5, false);
    situation.GetTime()->SetRunning(kStopped);

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);

    const double fields[] = {60.0, 120.0, 1.0};
    const char* paths[] = {"GDI", "OpenGL"};
    for (int path = 0; path < 2; ++path) {
        // Attached once and never detached, which is why the GDI pass has to come first.
        if (path == 1 && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (double field : fields) {
            scene->SetFieldOfView(field * std::numbers::pi / 180.0, false);
            // The vector's length is about 0.998, close to a unit direction.
            scene->GetProjector().SetGazeDirection(4, TCartesian(0.3, 0.5, 0.81), true);
            ShowGuides(situation, false);
            const double bare = bench_scene::MeanFrameMs(*scene, frames, path == 1);
            ShowGuides(situation, true);
            const double guided = bench_scene::MeanFrameMs(*scene, frames, path == 1);
            // With 30 ms guided and 20 ms bare, the ratio prints as 1.50.
            std::printf("%-6s %5.0f degrees: five labelled grids %8.2f ms, none %8.2f ms, ratio %.2f\n", paths[path],
                        field, guided, bare, guided / bare);
        }
    }
    delete scene;
    return 0;
}
