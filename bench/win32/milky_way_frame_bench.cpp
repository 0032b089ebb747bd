// Frame time of the Milky Way layer (the panorama layer of the shipped description, its
// picture wrapped round the sky in chunk textures) drawn by a scene at 1280 x 1024 through
// OpenGL, at 60 and 120 degree fields towards the galactic centre, against the same frame with
// the layer off.
// Usage (under wine on Xvfb): caelix_milky_way_frame_bench <folder holding "Milky Way"> [frames]
#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/framework/win32/pane_test_support.h"
#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/file_stream.h"
#include "foundation/os/frame_window.h"
#include "foundation/os/program_folder.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/value_list_text.h"
#include "framework/app/program_entry.h"
#include "horizon/panorama/panorama.h"
#include "horizon/panorama/panorama_layer.h"
#include "location/planet_location.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_milky_way_frame_bench <folder holding \"Milky Way\"> [frames]\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    // The layer's picture folder is a name inside the program's folder.
    SetApplicationFolderFromProgramPath((folder + "caelix.exe").c_str());
    // The description's keys are words of the resource file beside the data.
    if (OpenProgramResourceFile() < 0) {
        std::printf("no resource file in %s\n", folder.c_str());
        return 1;
    }
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    FSSpec spec;
    PathToFileSpec((folder + "Milky Way/Milky Way Layer.txt").c_str(), spec);
    std::unique_ptr<TValueList> description = TValueListText::CreateFromFile(&spec, true);
    if (!description) {
        std::printf("no layer description in %sMilky Way\n", folder.c_str());
        return 1;
    }
    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    auto milkyWay = std::make_unique<TPanoramaLH>(description.get());
    const int32_t kind = milkyWay->GetKindId();
    TPanoramaList* list = milkyWay->GetPanoramaList();
    if (list == nullptr || list->GetCount() == 0) {
        std::printf("no Milky Way picture in %sMilky Way\n", folder.c_str());
        return 1;
    }
    handlers.AddHandler(std::move(milkyWay), false);
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));
    situation.GetTime()->SetJulianDay(2451545.5, false);
    situation.GetTime()->SetRunning(kStopped);
    TLayer* layer = situation.FindLayer(kind);
    if (layer == nullptr) {
        std::printf("no Milky Way layer\n");
        return 1;
    }

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    if (!scene->AttachOpenGLDrawer()) {
        std::printf("no OpenGL context\n");
        return 1;
    }
    // The galactic centre: 17h 45.6m, -28 degrees 56'.
    const double ra = (17.0 + 45.6 / 60.0) * 15.0 * std::numbers::pi / 180.0;
    const double dec = -(28.0 + 56.0 / 60.0) * std::numbers::pi / 180.0;
    const TCartesian centre(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    for (double field : {60.0, 120.0}) {
        scene->SetFieldOfView(field * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, centre, true);
        layer->GetOptions()->SetEnabled(false);
        const double bare = bench_scene::MeanFrameMs(*scene, frames, true);
        layer->GetOptions()->SetEnabled(true);
        const double shown = bench_scene::MeanFrameMs(*scene, frames, true);
        if (!list->GetPanorama(1)->IsLoaded() || !layer->IsShown()) {
            std::printf("the Milky Way was not drawn\n");
            return 1;
        }
        std::printf("OpenGL %5.0f degrees: Milky Way %8.2f ms, none %8.2f ms, ratio %.2f\n", field, shown, bare, shown / bare);
    }
    delete scene;
    return 0;
}
