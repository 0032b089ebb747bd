// The Messier pictures drawn by a scene at 1280 x 1024, through GDI and through OpenGL: the
// image layer's own draw time (its statistics line) at 60 degrees over Sagittarius and at 2
// degrees on M31, and the whole frame with the layer on against the same frame with it off.
// Usage (under wine on Xvfb): caelix_image_frame_bench <folder of the test program's data> [frames]
// The folder holds the resource file and "messier/Messier.dat" with its pictures.
#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_options.h"
#include "location/planet_location.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

// Loads the picture list into an image handler, builds a stopped situation around it and times a
// scene at two views, first through GDI and then through OpenGL. At each view the same frame is
// timed with the image layer disabled and then enabled, so the ratio isolates what the layer adds.
// The layer's own draw time is collected beside the wall clock time, frame by frame.
constexpr int16_t kWidth = 1280, kHeight = 1024;

// Both fields are means once TimeFrames returns; until then layer holds a running sum.
struct Timing {
    double frame = 0;   // ms a whole frame
    double layer = 0;   // ms the layer's own draw, as its statistics line shows it
};

Timing TimeFrames(TScene& scene, TImageLayer& layer, int frames, bool openGL) {
    auto frame = [&] {
        scene.ForceFullRedraw();
        scene.DrawNow();
        // OpenGL may return before its queued commands have run, so without this wait the clock
        // would miss part of the drawing.
        if (openGL) glFinish();
    };
    frame();   // loads the textures
    Timing t;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
        // Read after each frame because the layer reports just its latest draw. main prints this
        // figure for the enabled run only.
        t.layer += layer.GetLastDrawTime();
    }
    t.frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    t.layer /= frames;
    return t;
}

// Returns null when the file is missing, shorter than two bytes or starts with another kind byte;
// a failed open simply yields an empty string. The seek to 1 skips the kind byte already checked
// here, so the handler starts reading at the data after it.
std::unique_ptr<TImageLH> ReadMessierList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 2 || bytes[0] != char(kImageDataFileKind)) return nullptr;
    LHandleStream stream;
    stream.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    stream.Seek(1, kStreamFromStart);
    return std::make_unique<TImageLH>(stream, path);
}

// Turns right ascension and declination into a unit vector. For 274 and -24 degrees it gives about
// (0.064, -0.911, -0.407).
TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 10;
    if (!bench_scene::StartWindowBench(argc, argv, "caelix_image_frame_bench <data folder> [frames]", folder, frames))
        return 2;
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);
    std::unique_ptr<TImageLH> messier = ReadMessierList(folder + "messier/Messier.dat");
    // The null test must come first, since the count is read through the pointer.
    if (messier == nullptr || messier->GetImageCount() != 110) {
        std::printf("no Messier list in %smessier\n", folder.c_str());
        return 1;
    }
    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    // Ownership passes to the handler list here, so messier is empty from this point on.
    AddImageHandler(handlers, std::move(messier));
    // The situation is constructed while the list is installed, and the list is withdrawn straight
    // afterwards.
    PutSceneHandlerList(&handlers);
    TSituation situation;
    PutSceneHandlerList(nullptr);
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));
    situation.GetTime()->SetJulianDay(2451545.0, false);
    situation.GetTime()->SetRunning(kStopped);
    // This lookup relies on the image handler having been added before the situation was made; the
    // result is dereferenced without a check.
    auto& layer = *static_cast<TImageLayer*>(situation.FindLayer(kMessierImageKind));
    layer.ImageOptions().SetEnabled(true);

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    struct View {
        const char* name;
        double ra, dec, field;
    };
    const View views[] = {{"Sagittarius", 274.0, -24.0, 60.0}, {"M31", 10.6848, 41.2691, 2.0}};
    const char* paths[] = {"GDI", "OpenGL"};
    for (int path = 0; path < 2; ++path) {
        // The drawer stays attached for the rest of the run, so the GDI measurements must be
        // finished by now.
        if (path == 1 && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        for (const View& v : views) {
            scene->SetFieldOfView(v.field * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, Equatorial(v.ra, v.dec), true);
            // Each call to TimeFrames draws one untimed frame first, so the cost of switching the
            // layer on or off stays out of the mean.
            layer.ImageOptions().SetEnabled(false);
            const Timing off = TimeFrames(*scene, layer, frames, path == 1);
            layer.ImageOptions().SetEnabled(true);
            const Timing on = TimeFrames(*scene, layer, frames, path == 1);
            // Frames per second are 1000 divided by the mean in milliseconds: 20 ms prints as 50.0
            // fps.
            std::printf("%-6s %-11s %4.0f degrees: layer %7.2f ms; frame %8.2f ms (%6.1f fps), off %8.2f ms (%6.1f fps), "
                        "ratio %.2f\n",
                        paths[path], v.name, v.field, on.layer, on.frame, 1000.0 / on.frame, off.frame,
                        1000.0 / off.frame, on.frame / off.frame);
        }
    }
    // Deleted by hand before the host and the situation, which are locals, go out of scope.
    delete scene;
    return 0;
}
