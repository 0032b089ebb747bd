// Frame time of the constellations (boundaries, stick figures, names and artwork at half
// intensity) drawn by a scene at 1280 x 1024, through GDI and through OpenGL, at 60 and 120
// degree fields towards Orion, against the same frame with the constellations off.
// Usage (under wine on Xvfb): caelix_constellation_frame_bench <folder of the test program's data> [frames]
// The folder holds the resource file, "Figures", "Constellation Verrow.dat" and "Artwork".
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
#include "framework/app/program_entry.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/sky_illustration.h"
#include "location/planet_location.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

// Loads the constellation data, installs it globally, then builds a situation with a constellation
// layer and a scene that shows it. One scene serves all the measurements: for each drawing path
// and field the same view is timed with the layer's options off and then on, and the two means are
// printed with their ratio. The time and gaze are held fixed, so the options are what differs
// between the two.
constexpr int16_t kWidth = 1280, kHeight = 1024;

void ShowAll(TConstellationOptions& o, bool on) {
    o.SetBoundariesShown(on);
    o.SetFiguresShown(on);
    o.SetLabelsShown(on);
    o.SetIllustrationsShown(on);
}

// The data interface with the built figure sets and artwork placements; null when missing.
std::unique_ptr<TConstellationDI> LoadConstellations(const std::string& folder) {
    auto di = std::make_unique<TConstellationDI>();
    di->LoadAsterismGroupFolder(folder + "Figures");
    FSSpec spec;
    PathToFileSpec((folder + "Constellation Verrow.dat").c_str(), spec);
    auto artwork = std::make_unique<LFileStream>(spec);
    artwork->OpenData(kReadPermission);
    // This read consumes the kind byte, so the stream handed to CreateIllustrations stands just
    // after it. A different kind gives up before any artwork is created.
    if (artwork->ReadUByte() != kArtworkFileKind) return nullptr;
    di->CreateIllustrations(std::move(artwork));
    // Artwork alone is not enough: without a figure set the loaded interface is dropped and the
    // caller gets null.
    return di->GetFigureSets().empty() ? nullptr : std::move(di);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: caelix_constellation_frame_bench <data folder> [frames]\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // At least one frame, because the mean is divided by this count.
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    // The artwork folder is a name inside the program's folder.
    SetApplicationFolderFromProgramPath((folder + "caelix.exe").c_str());
    if (OpenProgramResourceFile() < 0) {
        std::printf("no resource file in %s\n", folder.c_str());
        return 1;
    }
    // Windows needs a window class registered before a window of that class can be created.
    RegisterFrameworkWindowClasses(GetModuleHandleA(nullptr));
    gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
    // Declared before the scoped installer that points to it, so it is destroyed after the
    // installer.
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);
    std::unique_ptr<TConstellationDI> di;
    try {
        // If loading throws, the assignment never happens and di stays null, so exceptions and
        // null results end in the same message.
        di = LoadConstellations(folder);
    } catch (...) {
    }
    if (di == nullptr) {
        std::printf("no figure sets or artwork in %s\n", folder.c_str());
        return 1;
    }
    SetConstellationDI(std::move(di));

    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    handlers.AddHandler(std::make_unique<TConstellationLH>(), false);
    // The situation takes its layers from the global handler list while it is constructed, so the
    // list is needed only around that line. The handlers themselves are declared earlier and
    // outlive the situation.
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));
    situation.GetTime()->SetJulianDay(2451545.0, false);
    // With the clock stopped, every frame draws the sky of the same moment.
    situation.GetTime()->SetRunning(kStopped);
    // The cast and the unchecked pointer rely on the constellation handler added above. The
    // reference points into the layer, so later changes to it affect the scene's next frame.
    auto& options = static_cast<TConstellationLayer*>(situation.FindLayer(kConstellationLayerKind))->Options();
    options.SetFigureSet(GetConstellationDI()->GetDefaultFigureSet());

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    const double ra = 84.0 * std::numbers::pi / 180.0, dec = 2.0 * std::numbers::pi / 180.0;
    // Unit vector from right ascension 84 and declination 2 degrees: about (0.104, 0.994, 0.035).
    const TCartesian orion(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
    const char* paths[] = {"GDI", "OpenGL"};
    for (int path = 0; path < 2; ++path) {
        // The drawer is attached only on the second pass and stays attached, so the GDI timings
        // have to come first. If attaching fails, the GDI results are already printed.
        if (path == 1 && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (double field : {60.0, 120.0}) {
            scene->SetFieldOfView(field * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, orion, true);
            ShowAll(options, false);
            // MeanFrameMs draws one untimed frame first, so the one-time cost of switching the
            // options stays out of the mean. With 10 frames, each call draws 11.
            const double bare = bench_scene::MeanFrameMs(*scene, frames, path == 1);
            ShowAll(options, true);
            const double shown = bench_scene::MeanFrameMs(*scene, frames, path == 1);
            std::printf("%-6s %5.0f degrees: boundaries, figures, names and art %8.2f ms, none %8.2f ms, ratio %.2f\n",
                        paths[path], field, shown, bare, shown / bare);
        }
    }
    // The scene goes while the situation, the handlers and the constellation data still exist;
    // only then is the global interface released.
    delete scene;
    SetConstellationDI(nullptr);
    return 0;
}
