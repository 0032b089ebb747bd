// Frame time of the observer's ground on the Earth, a 1280 x 1024 scene looking at the horizon
// with 60 and 120 degree fields: the flat ground through GDI and OpenGL, and the Earth's
// panorama (Grossmugl, its chunks as textures) through OpenGL against the flat ground.
// Usage (under wine on Xvfb): caelix_ground_frame_bench <folder holding "Planets", "Panoramas" and the resource file> [frames]
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "render/opengl/texture_loader.h"
#include "render/render_services.h"
#include "bench_scene.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "horizon/ground_view.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/ground_panoramas.h"
#include "horizon/panorama/panorama.h"
#include "location/planet_location.h"
#include "render/opengl/gl_services.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tools/common/planet_handler_list.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr double kNight = 2460483.5;   // 2024 June 22, 0h UT: dark at the default place

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 0;
    if (!bench_scene::StartWindowBench(argc, argv,
                                       "caelix_ground_frame_bench <folder holding \"Planets\", \"Panoramas\" and the "
                                       "resource file> [frames]",
                                       folder, frames))
        return 2;
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);
    InstallHorizonDrawing();
    // The panoramas' texture loader and the ground view's painter, which the program's start installs.
    TRenderServices render = RenderServices();
    render.textureLoader = &ProgramTextureLoader();
    InstallRenderServices(render);
    TEphemerisDrawingServices drawing = EphemerisDrawingServices();
    drawing.groundViewPainter = &GroundViewPainter();
    InstallEphemerisDrawingServices(drawing);
    std::vector<unsigned char> bytes;
    TLHList handlers;
    if (!planet_handler_list::FillPlanetHandlersFromFile(handlers, bytes, folder + "Planets")) return 1;
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    // Standing on the Earth's ground (code 4) at the default place, the view in the horizon frame.
    auto place = std::make_unique<TPlanetLocation>(4);
    place->SetRange(0.0);
    situation.SetLocation(std::move(place));
    situation.GetTime()->SetJulianDay(kNight, false);
    situation.GetTime()->SetRunning(kStopped);
    situation.DispatchCommand(cmd_OrientLocal, nullptr);
    THorizonOptions* options = HorizonOptionsOf(dynamic_cast<TPlanetLayerLinks*>(situation.FindLayer(10000)));
    if (options != nullptr) options->SetEnabled(true);
    TPanoramaList* panoramas = GetGroundPanoramaList();
    if (options == nullptr || panoramas == nullptr || panoramas->GetPanorama(1) == nullptr) {
        std::printf("no horizon options or no ground panoramas in %sPanoramas\n", folder.c_str());
        return 1;
    }
    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    const char* paths[] = {"GDI", "OpenGL"};
    for (int path = 0; path < 2; ++path) {
        if (path == 1 && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (double field : {60.0, 120.0}) {
            scene->SetFieldOfView(field * std::numbers::pi / 180.0, false);
            // A direction on the horizon of the local frame.
            scene->GetProjector().SetGazeDirection(1, TCartesian(-1.0, 0.0, 0.0), true);
            options->horizonSource = kHorizonSourceNone;
            const double flat = bench_scene::MeanFrameMs(*scene, frames, path == 1);
            if (path == 0) {
                std::printf("%-6s %5.0f degrees: flat ground %8.2f ms\n", paths[path], field, flat);
                continue;
            }
            options->horizonSource = kHorizonSourcePanorama;
            const double panorama = bench_scene::MeanFrameMs(*scene, frames, true);
            if (!panoramas->GetPanorama(1)->IsLoaded()) {
                std::printf("the panorama was not drawn\n");
                return 1;
            }
            std::printf("%-6s %5.0f degrees: Grossmugl %8.2f ms, flat ground %8.2f ms, ratio %.2f\n", paths[path], field,
                        panorama, flat, panorama / flat);
        }
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::printf("renderer: %s\n", renderer != nullptr ? renderer : "?");
    delete scene;
    return 0;
}
