#include "foundation/time/flowing_time.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/grid_projection.h"
#include "stars/layer/star_layer.h"

namespace {

// Star discs plotted as anti-aliased dots into the scene's software frame. (An OpenGL frame
// brings its own canvas, which draws the sprites.)
class TEnvironmentStarCanvas : public TStarCanvas {
public:
    void DrawStarDisc(FPoint point, float size, uint32_t colour, bool) override {
        if (mEnvironment == nullptr) return;
        const int32_t x256 = int32_t(point.h * 256.0f), y256 = int32_t(point.v * 256.0f);
        const int32_t s256 = int32_t(size * 256.0f);
        mEnvironment->PlotStarDot(s256, y256, x256, colour);
    }
    void SetEnvironment(TScreenEnvironment* environment) { mEnvironment = environment; }

private:
    TScreenEnvironment* mEnvironment = nullptr;
};

TEnvironmentStarCanvas gCanvas;

}  // namespace

bool SceneStarTarget(TScene* scene, TSceneStarTarget& target) {
    if (scene == nullptr || scene->IsOpenGLActive()) return false;
    // The scene's projector draws the catalogues once it provides the grid projection.
    auto* projection = dynamic_cast<TGridProjection*>(&scene->GetProjector());
    TScreenEnvironment* environment = scene->GetScreenEnvironment();
    if (projection == nullptr || environment == nullptr || !environment->IsDrawing()) return false;
    environment->BuildStarLevelTable();
    gCanvas.SetEnvironment(environment);
    target.projection = projection;
    target.canvas = &gCanvas;
    target.pixelFormat = environment->GetPixelFormat();
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    target.view = VRect(0, 0, height, width);
    if (TSituation* situation = scene->GetSituation())
        if (TFlowingTime* time = situation->GetTime()) target.centuriesTT = time->GetJulianCenturiesTT();
    target.magnitudes = scene;
    return true;
}
