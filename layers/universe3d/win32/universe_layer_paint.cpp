// The universe layer's dots and galaxy pictures through the drawing port: OpenGL where the
// scene has it, else the offscreen pixels.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/spiral_surface.h"
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "stars/layer/win32/surface_star_disc.h"

namespace {

// Distances from the origin of the observer's coordinates; kLargePicture below is compared with a
// radius on screen instead.
constexpr double kPictureFade = 4000.0;
constexpr double kStarFieldDistance = 100.0;
constexpr double kLargePicture = 150.0;

}  // namespace

void T3dLayer::PaintDot(FPoint point, int32_t size) {
    TScreenEnvironment* environment = FrameEnvironment();
    if (environment == nullptr) return;
    // On paper a dot is plain black, without tint or highlight. Sizes are in 1/256 units, so 384
    // is drawn as 1.5.
    if (mPrinting) {
        static constexpr TRGBColor kInk{0, 0, 0};
        TTavrinGDI::Get().SetDrawColor(&kInk);
        environment->FillDisc(point.v, point.h, float(size / 256.0));
        return;
    }
    // Stays 0 when the handler has no parameter table.
    uint32_t pixel = 0;
    if (TGalacticParameterTable* table = mHandler->GetParameterTable())
        pixel = table->GetParameterSet(mCurrent.object->type)
                    .GetTintPixel(mCurrent.object->diameter, environment, mOptions->tintSaturation);
    // Comes after the tint, so that the highlight works on the finished colour.
    mOptions->GetFilter().ApplyHighlight(mCurrent.object, pixel, size);
    DrawStarDisc(point, float(size / 256.0), pixel, *environment, false);
}

void T3dLayer::DrawObjectAsPicture() {
    int32_t size = 0;
    ComputeDotSize(size);
    TGalacticParameterTable* table = mHandler->GetParameterTable();
    if (table == nullptr || mProjector == nullptr) return;
    const T3dObject& o = *mCurrent.object;
    TGalacticParameterSet& set = table->GetParameterSet(o.type);
    const bool spiral = IsSpiralType(o.type);
    // One of the two is filled, by type. They are declared before the view and the drawer, so the
    // shape they point to outlives both.
    std::optional<TSpiralGalacticMorphology> spiralShape;
    std::optional<TEllipticalGalacticMorphology> ellipticalShape;
    const TGalacticMorphology* shape = nullptr;
    if (spiral) shape = &spiralShape.emplace(o.diameter, o.flattening, o.type, set, mOptions->sizeScale);
    else shape = &ellipticalShape.emplace(o.diameter, o.flattening, o.type, set, mOptions->sizeScale);
    TGalaxyView view(mProjector, 7, mObserver, TCartesian(o.x, o.y, o.z), TCartesian(o.axisX, o.axisY, o.axisZ),
                     o.turn, shape);
    TConvexHullDrawer drawer(mFrameScene, &set, &view);
    const double fromSun = mObserver.Length();
    double brightness = mOptions->GetMagnitudeOffsetFactor();
    // Near the origin the stars dim in proportion: at 1000 a quarter of the brightness is left.
    // The clamp then keeps the result between 0.05 and 3.
    if (fromSun < kPictureFade) brightness *= fromSun / kPictureFade;
    brightness = std::clamp(brightness, 0.05, 3.0);
    if (spiral) {
        // A spiral is a surface from outside and a star field from inside; inside and within 100
        // of the origin nothing is drawn.
        if (!view.IsObserverInside()) {
            DrawSpiralSurface(drawer);
        } else if (fromSun > kStarFieldDistance) {
            drawer.BuildStarField(false, brightness);
            drawer.DrawStars(mDrawRect);
        }
    } else {
        // Ellipticals get both the image and the stars, wherever the observer is. The field has to
        // be built before it is drawn.
        drawer.DrawEllipticalImage();
        drawer.BuildStarField(false, brightness);
        drawer.DrawStars(mDrawRect);
    }
    // The set comes from the table by type and outlasts this call, so large textures are given
    // back after a big picture instead of staying with it.
    if (mCurrent.screenRadius > kLargePicture) set.ReleaseLargeTextures();
}
