// The three-dimensional universe drawn by a scene at 1280 x 1024 with the whole galaxy
// catalogue, through GDI and through OpenGL: the layer's own draw time (its "Total ->" row)
// and objects drawn from three places (inside the Local Group, 50 million light years out,
// beyond the catalogue), with the ratio GDI / OpenGL; and one textured spiral filling the
// view: its squares and the time of its surface.
// Usage (under wine on Xvfb): caelix_universe_frame_bench <host build folder> [frames]
// The folder holds the resource file and data/galaxies (the catalogue and its textures).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/spiral_surface.h"
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_selection.h"
#include "location/stationary_location.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;
constexpr int32_t kSpiralKind = 57100;

// One face-on spiral of type 3 straight ahead, filling the view, with the catalogue's
// textures; times its surface.
class SpiralLayer : public TLayer {
public:
    SpiralLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        auto options = std::make_unique<TLabelOptions>();
        options->SetIdentity(handler->GetKindId(), LStr255("Spiral"));
        SetOptions(std::move(options));
    }
    void Draw(TScene* scene, intptr_t, bool) override {
        // Draws nothing until main has switched the layer on and given it a parameter set; squares
        // and milliseconds then keep their old values.
        if (!on || set == nullptr) return;
        TSpiralGalacticMorphology shape(200000.0, 0.2, 3, *set, 1.0);
        // The spiral lies along +x in frame 4. Main turns the gaze to (1, 0, 0) with the same
        // frame number, so the two have to change together.
        TGalaxyView view(&scene->GetProjector(), 4, TCartesian(), TCartesian(1e6, 0, 0), TCartesian(-1, 0, 0), 0.0,
                         &shape);
        TConvexHullDrawer drawer(scene, set, &view);
        // The clock starts after the shape, the view and the drawer are built, so the time covers
        // DrawSpiralSurface alone.
        const auto start = std::chrono::steady_clock::now();
        squares = DrawSpiralSurface(drawer);
        milliseconds = bench_scene::MillisecondsSince(start);
    }
    // Borrowed: main points it into the universe handler's parameter table, which has to outlive
    // the drawing.
    TGalacticParameterSet* set = nullptr;   // the catalogue's own, with its textures
    bool on = false;
    // This and the time below describe the latest draw only; a caller that wants a mean has to add
    // them up frame by frame.
    int32_t squares = 0;
    double milliseconds = 0.0;
};

class SpiralLH : public TLayerHandler {
public:
    SpiralLH() : TLayerHandler(kSpiralKind, kSpiralKind) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<SpiralLayer>(situation, this);
        // Ownership goes to the caller; the plain pointer lets main switch the layer and read its
        // results. It is valid only as long as that layer lives, and a second call would replace
        // it.
        last = layer.get();
        return layer;
    }
    SpiralLayer* last = nullptr;
};

// Puts the observer at a supergalactic position given in light years: scaled to astronomical
// units, turned into J2000 and set as a stationary location.
void PlaceObserver(TSituation& situation, const TCartesian& lightYears) {
    TCartesian j2000;
    situation.GetLocalizer()->Convert(kFrameSupergalactic, kFrameJ2000,
                                      TCartesian(lightYears.x * kAUPerLightYear, lightYears.y * kAUPerLightYear,
                                                 lightYears.z * kAUPerLightYear),
                                      j2000);
    auto place = std::make_unique<TStationaryLocation>();
    place->SetPositionFrom(nullptr, kFrameJ2000, j2000);
    situation.SetLocation(std::move(place), false);
}

struct LayerTimes {
    // Both times are means per frame in milliseconds; objects is the count from the last frame
    // alone.
    double layerMs = 0.0;
    double frameMs = 0.0;
    int32_t objects = 0;
};

// The mean of the layer's own draw time over the frames, after one that warms caches up.
LayerTimes TimeLayer(TScene& scene, T3dLayer& layer, int frames, bool openGL) {
    bench_scene::DrawFrame(scene, openGL);
    LayerTimes t;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        bench_scene::DrawFrame(scene, openGL);
        // The layer keeps the time of its own draw, so it is read after every frame and summed;
        // the clock around the loop gives the whole frame, other layers included.
        t.layerMs += layer.GetDrawTime();
        t.objects = layer.GetObjectsDrawn();
    }
    t.frameMs = bench_scene::MillisecondsSince(start) / frames;
    // frames must be at least 1, since both means divide by it.
    t.layerMs /= frames;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 10;
    if (!bench_scene::StartWindowBench(argc, argv, "caelix_universe_frame_bench <host build folder> [frames]", folder,
                                       frames))
        return 2;
    // Joined without a separator, so folder has to end with one already.
    const std::string galaxies = folder + "data/galaxies/";
    const std::string user = (std::filesystem::temp_directory_path() / "caelix-universe-frame-bench").string() + "/";
    std::filesystem::remove_all(user);   // no compiled copy of an earlier run: the text loads
    std::filesystem::create_directories(user);
    // Both folders are set before the catalogue loads. The preferences folder is the emptied
    // temporary one, which keeps the run away from the user's own files.
    SetFolderKindLocation(kDataFolderKind, galaxies);
    SetFolderKindLocation(kPreferencesFolderKind, user);
    // Declared before the scoped object that holds its address: destruction runs in reverse, so
    // the services outlive their use.
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    TLHList handlers;
    handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
    FSSpec catalogue;
    if (PathToFileSpec((galaxies + "Galaxies_3D.txt").c_str(), catalogue) != noErr) {
        std::printf("no galaxy catalogue in %s\n", galaxies.c_str());
        return 1;
    }
    auto made = T3dLayerHandler::MakeFromCatalogue(catalogue, 0);
    if (made == nullptr || made->GetDataInterface() == nullptr) {
        std::printf("the catalogue in %s did not load\n", galaxies.c_str());
        return 1;
    }
    // The handler list takes ownership in the next line; this pointer stays usable because the
    // handler itself does not move. The spiral handler below is kept the same way.
    T3dLayerHandler* universe = made.get();
    handlers.AddHandler(std::move(made), false);
    auto spiralMade = std::make_unique<SpiralLH>();
    SpiralLH* spiral = spiralMade.get();
    handlers.AddHandler(std::move(spiralMade), false);
    // The situation below is not handed the list, yet is asked for its layer soon after it is
    // made, so the list has to be installed first.
    PutSceneHandlerList(&handlers);
    {
        TSituation situation;
        // A fixed day and a stopped clock make the frames show the same sky, so that the two
        // drawing paths get equal work.
        situation.GetTime()->SetJulianDay(2461041.5, false);
        situation.GetTime()->SetRunning(kStopped);
        // Null when the situation has no layer of this kind or it is of another type.
        auto* layer = dynamic_cast<T3dLayer*>(situation.FindLayer(universe->GetKindId()));
        if (layer == nullptr) return 1;
        layer->Options().SetEnabled(true);

        pane_test::HostView host(kWidth, kHeight);
        TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
        // A fifth beyond the farthest object: a greatest distance of 100 million light years would
        // put the observer at 120 million.
        const double outside = universe->GetDataInterface()->GetGreatestDistance() * 1.2;
        struct Place {
            const char* name;
            // Supergalactic light years. The first place is 1.5 million out, as its label says:
            // the root of 1.2² + 0.9² is 1.5.
            TCartesian at;
        } places[] = {{"Local Group (1.5 Mly)", TCartesian(1.2e6, 0.9e6, 0)},
                      {"50 Mly out", TCartesian(5.0e7, 0, 0)},
                      {"outside the catalogue", TCartesian(0, outside, 0)}};
        std::printf("%d galaxies, %d x %d, %d frames\n", universe->GetDataInterface()->GetObjectCount(), kWidth,
                    kHeight, frames);
        // First index: 0 GDI, 1 OpenGL; second index: the place.
        LayerTimes times[2][3];
        for (int path = 0; path < 2; ++path) {
            // GDI has to come first: the drawer attached for the second pass is not detached
            // again.
            if (path == 1 && !scene->AttachOpenGLDrawer()) {
                std::printf("no OpenGL context\n");
                return 1;
            }
            // The end of the first pass leaves the universe layer off and the spiral on, so both
            // are set again here; each is measured without the other.
            layer->Options().SetEnabled(true);
            spiral->last->on = false;
            scene->SetFieldOfView(100.0 * std::numbers::pi / 180.0, false);
            for (int p = 0; p < 3; ++p) {
                PlaceObserver(situation, places[p].at);
                // Looking back towards the Sun.
                const TCartesian& a = places[p].at;
                scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(-a.x, -a.y, -a.z), true);
                times[path][p] = TimeLayer(*scene, *layer, frames, path == 1);
                std::printf("%-6s %-22s layer (Total ->) %8.2f ms, whole frame %8.2f ms, %6d objects\n",
                            path == 0 ? "GDI" : "OpenGL", places[p].name, times[path][p].layerMs,
                            times[path][p].frameMs, times[path][p].objects);
            }
            // One spiral filling the view, from the Sun.
            layer->Options().SetEnabled(false);
            PlaceObserver(situation, TCartesian());
            scene->SetFieldOfView(8.0 * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, TCartesian(1, 0, 0), true);
            spiral->last->on = true;
            // Set 3 matches the type 3 of the spiral's shape. Without a table the set stays null,
            // Draw returns early and the row shows 0 squares and 0 ms.
            if (TGalacticParameterTable* table = universe->GetParameterTable()) spiral->last->set = &table->GetParameterSet(3);
            // An untimed frame first, as in TimeLayer, so that first-use costs stay out of the
            // mean.
            bench_scene::DrawFrame(*scene, path == 1);
            double total = 0.0;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                bench_scene::DrawFrame(*scene, path == 1);
                // Read after each frame, because the next draw overwrites it.
                total += spiral->last->milliseconds;
            }
            std::printf("%-6s one spiral filling the view: %d squares, surface %8.2f ms, whole frame %8.2f ms\n",
                        path == 0 ? "GDI" : "OpenGL", spiral->last->squares, total / frames,
                        bench_scene::MillisecondsSince(start) / frames);
        }
        // Above 1 means OpenGL was faster. The divisor is at least 0.01 ms, so a layer time of 0
        // does not divide by zero: 5 ms against 0 prints 500.
        for (int p = 0; p < 3; ++p)
            std::printf("ratio GDI / OpenGL, %-22s %6.2f\n", places[p].name,
                        times[0][p].layerMs / std::max(times[1][p].layerMs, 0.01));
        // Deleted while the host and the situation it was made with still exist; both go at the
        // end of this block.
        delete scene;
    }
    // The installed pointer refers to the local list, which is destroyed when main returns.
    PutSceneHandlerList(nullptr);
    return 0;
}
