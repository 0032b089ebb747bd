// The whole NGC/IC catalogue drawn by a scene at 1280 x 1024 beside the whole star
// catalogue, through GDI and through OpenGL, at 120 and 1 degree fields on the Virgo cluster:
// the whole frame with the catalogue's layer on, with only the stars, and with neither; from
// these the cost of one drawn object against the cost of one drawn star at 120 degrees in the
// same run. A counting draw hook, in a frame of its own, counts the objects the layer drew.
// Usage (under wine on Xvfb): caelix_custom_frame_bench <folder of the test program's data> [frames]
// The folder holds the resource file, "Stars.dat" and "NGC and IC Objects.dat".
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "../../tests/scene/scene_test_support.h"
#include "../../tests/render/win32/scoped_opengl_services.h"
#include "bench_gl_services.h"
#include "bench_scene.h"
#include "foundation/io/file_stream.h"
#include "foundation/time/flowing_time.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "location/planet_location.h"
#include "plugins/bridge/plugin_hooks.h"
#include "render/opengl/gl_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int16_t kWidth = 1280, kHeight = 1024;


TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

// A draw hook that counts the records one catalogue hands it.
uint32_t gCountedCatalogue = 0;
int32_t gCounted = 0;
void CountingHook(PluginHookRecord* record) {
    if (record->catalogue == gCountedCatalogue) ++gCounted;
}

int32_t CountDrawnObjects(TScene& scene, uint32_t kind) {
    bench_scene::HookedFrames hooks(CountingHook);
    gCountedCatalogue = kind;
    gCounted = 0;
    bench_scene::DrawFrame(scene, false);
    return gCounted;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int frames = 10;
    if (!bench_scene::StartWindowBench(argc, argv, "caelix_custom_frame_bench <data folder> [frames]", folder, frames))
        return 2;
    bench_gl::BenchServices services;
    const gl_test::ScopedOpenGLServices openGL(&services);

    TLHList handlers;
    auto stars = std::make_unique<TStarLH>();
    if (std::unique_ptr<LStream> file = bench_scene::OpenDataFile(folder + "Stars.dat"))
        stars->AddDI(THTStarsDI::Open(std::move(file), folder + "Stars.dat"));
    if (stars->CountCatalogues() != 1) {
        std::printf("no star catalogue in %s\n", folder.c_str());
        return 1;
    }
    handlers.AddHandler(std::move(stars), false);
    std::unique_ptr<LStream> ngc = bench_scene::OpenDataFile(folder + "NGC and IC Objects.dat");
    if (ngc != nullptr) LoadCustomCatalogueFile(handlers, ngc, true);
    TCustomLH* catalogue = nullptr;
    for (int32_t i = 0; i < handlers.CountHandlers(); ++i)
        if (auto* h = dynamic_cast<TCustomLH*>(handlers.GetHandler(i))) catalogue = h;
    if (catalogue == nullptr) {
        std::printf("no NGC/IC catalogue in %s\n", folder.c_str());
        return 1;
    }
    PutSceneHandlerList(&handlers);
    TSituation situation;
    situation.SetLocation(std::make_unique<TPlanetLocation>(3));
    situation.GetTime()->SetJulianDay(2451545.0, false);
    situation.GetTime()->SetRunning(kStopped);
    auto& starLayer = *dynamic_cast<TStarLayer*>(situation.FindLayer(kStarLayerKind));
    auto& layer = *static_cast<TCustomLayer*>(situation.FindLayer(catalogue->GetKindId()));
    layer.Options().SetEnabled(true);
    // The whole of both catalogues, whatever the field: the NGC/IC objects to their faintest
    // and the stars to 12.5.
    layer.Options().magnitudeOffset = 3000;
    starLayer.Options().magnitudeOffset = 600;

    pane_test::HostView host(kWidth, kHeight);
    TScene* scene = bench_scene::ShowScene(host, situation, kWidth, kHeight);
    const double fields[] = {120.0, 1.0};
    const char* paths[] = {"GDI", "OpenGL"};
    for (int path = 0; path < 2; ++path) {
        const bool openGL = path == 1;
        if (openGL && !scene->AttachOpenGLDrawer()) {
            std::printf("no OpenGL context\n");
            return 1;
        }
        // The star cost comes from the wide field, where the stars are many.
        double perStar = 0.0;
        for (const double field : fields) {
            scene->SetFieldOfView(field * std::numbers::pi / 180.0, false);
            scene->GetProjector().SetGazeDirection(4, Equatorial(187.7, 12.4), true);   // M 87
            starLayer.GetOptions()->SetEnabled(false);
            layer.Options().SetEnabled(false);
            const double none = bench_scene::MeanFrameMs(*scene, frames, openGL);
            starLayer.GetOptions()->SetEnabled(true);
            const double starsOnly = bench_scene::MeanFrameMs(*scene, frames, openGL);
            const int32_t starCount = starLayer.GetStarsDrawn();
            layer.Options().SetEnabled(true);
            const double both = bench_scene::MeanFrameMs(*scene, frames, openGL);
            const int32_t objects = CountDrawnObjects(*scene, uint32_t(catalogue->GetKindId()));
            if (field == fields[0] && starCount > 0) perStar = (starsOnly - none) * 1000.0 / starCount;
            const double perObject = objects > 0 ? (both - starsOnly) * 1000.0 / objects : 0.0;
            std::printf("%-6s %5.0f degrees: frame %8.2f ms with the catalogue, %8.2f ms stars only, %8.2f ms neither; "
                        "%6d objects at %7.3f us each, %7d stars; object / star (%.3f us at %.0f degrees) %.2f\n",
                        paths[path], field, both, starsOnly, none, int(objects), perObject, int(starCount), perStar,
                        fields[0], perStar > 0.0 ? perObject / perStar : 0.0);
        }
    }
    delete scene;
    PutSceneHandlerList(nullptr);
    return 0;
}
