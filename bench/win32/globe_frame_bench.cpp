// Frame time of a lit, textured globe filling a 1280 x 1024 scene: the Moon and Jupiter with
// their surface maps, through the software rasteriser (GDI) and through OpenGL (llvmpipe
// under Xvfb). The first frame of each path, which loads the map's tiles, is timed apart
// from the steady frames; the same frame without the maps (plain discs) is the base.
// Usage (under wine on Xvfb): caelix_globe_frame_bench <folder holding "Planets", "Maps" and the resource file> [frames]
#include <GL/gl.h>

#include <chrono>
#include <cmath>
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
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/os/frame_window.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/app/program_entry.h"
#include "location/location.h"
#include "render/opengl/gl_services.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/surface/win32/surface_features.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr int32_t kMoon = 5, kJupiter = 9;
constexpr double kJanuary2024 = 2460334.5;   // a full Moon; Jupiter high in the evening

struct Timing {
    double first = 0.0, steady = 0.0;
};

Timing TimeFrames(TScene& scene, int frames, bool openGL) {
    Timing t;
    auto start = std::chrono::steady_clock::now();
    bench_scene::DrawFrame(scene, openGL);
    t.first = bench_scene::MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) bench_scene::DrawFrame(scene, openGL);
    t.steady = bench_scene::MillisecondsSince(start) / frames;
    return t;
}

// The body's apparent place from the observer: unit direction and angular diameter.
TCartesian ApparentPlace(TSituation& situation, int32_t code, double& diameter, double* heightSine = nullptr) {
    TDynamicPlanet* body = situation.GetFamilyChild(code);
    TCartesian observer, v;
    situation.GetLocation()->GetPosition(5, observer);
    body->GetApparentVector(0.0, observer, situation.GetTime()->GetJulianCenturiesTT(), v);
    diameter = 2.0 * std::atan(body->GetStaticBody()->GetRadius() / v.Length());
    v.Normalize();
    if (heightSine != nullptr) {
        TCartesian local;
        situation.GetLocalizer()->Convert(5, 1, v, local);
        *heightSine = local.z;
    }
    return v;
}

// The first hour from the day on at which the body stands 20 degrees high.
bool RiseHigh(TSituation& situation, int32_t code) {
    for (int hour = 0; hour < 48; ++hour) {
        situation.GetTime()->SetJulianDayTT(kJanuary2024 + hour / 24.0, false);
        double diameter = 0.0, height = 0.0;
        ApparentPlace(situation, code, diameter, &height);
        if (height > 0.3420201433256687) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 0;
    if (!bench_scene::StartWindowBench(argc, argv, "caelix_globe_frame_bench <folder holding \"Planets\", \"Maps\" and the resource file> [frames]", folder, frames)) return 2;
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    std::vector<unsigned char> bytes;
    TLHList handlers;
    if (!planet_handler_list::FillPlanetHandlersFromFile(handlers, bytes, folder + "Planets")) return 1;
    TEphemerisDrawingServices drawing = EphemerisDrawingServices();
    drawing.globePainter = &SurfaceGlobePainter();
    drawing.surfacePainter = &SurfaceFeaturesPainter();
    InstallEphemerisDrawingServices(drawing);

    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.GetTime()->SetRunning(kStopped);
    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);

    struct Target {
        const char* name;
        int32_t code;
    };
    const Target targets[] = {{"Moon", kMoon}, {"Jupiter", kJupiter}};
    Timing times[2][2][2];   // body, path (GDI, OpenGL), maps (without, with)
    for (int path = 0; path < 2; ++path) {
        if (path == 1 && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (int b = 0; b < 2; ++b) {
            if (!RiseHigh(situation, targets[b].code)) {
                std::printf("the %s never rose\n", targets[b].name);
                return 1;
            }
            double diameter = 0.0;
            const TCartesian v = ApparentPlace(situation, targets[b].code, diameter);
            // The disc's diameter is the view's height.
            scene->GetProjector().SetScale(kHeight / diameter, false);
            scene->GetProjector().SetGazeDirection(5, v, true);
            for (int maps = 0; maps < 2; ++maps) {
                UseSurfaceImageFolder(maps ? folder + "Maps" : folder + "NoMaps");
                times[b][path][maps] = TimeFrames(*scene, frames, path == 1);
            }
            // Timed frames that drew no map, or a disc that does not fill the view, mean nothing.
            TDynamicPlanet* body = situation.GetFamilyChild(targets[b].code);
            if (FindSurfaceImage(*body) == nullptr || body->screenRadius < 0.4 * kHeight) {
                std::printf("the %s was not drawn as a globe filling the view (radius %.0f)\n", targets[b].name,
                            double(body->screenRadius));
                return 1;
            }
        }
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* paths[] = {"software", "OpenGL"};
    for (int b = 0; b < 2; ++b)
        for (int path = 0; path < 2; ++path) {
            const Timing& globe = times[b][path][1];
            const Timing& disc = times[b][path][0];
            std::printf("%-8s %-8s globe %8.2f ms per frame (%6.2f fps), first frame %8.2f ms; plain disc %7.2f ms; "
                        "globe / disc %.2f, OpenGL / software %.3f\n",
                        targets[b].name, paths[path], globe.steady, 1000.0 / globe.steady, globe.first, disc.steady,
                        globe.steady / disc.steady, times[b][1][1].steady / times[b][0][1].steady);
        }
    std::printf("renderer: %s\n", renderer != nullptr ? renderer : "?");
    delete scene;
    UseSurfaceImageFolder("");
    return 0;
}
