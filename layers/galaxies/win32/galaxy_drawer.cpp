/*
 * Paints a galaxy from its view, its parameter set and the scene; any of them may be null, and
 * drawing that needs the missing one is skipped. The apparent size is taken once at construction,
 * then handed to the star builder and used to pick the surface textures. BuildStarField has to run
 * before DrawStars, which paints what it left in mSprites. The surface refinement calls back into
 * NeedsRefinement, GetSurfaceViewRect and DrawSurfaceTriangle, and the last of these finds its
 * texture through SideTexture. An elliptical takes a separate path that uses neither sprites nor
 * triangles.
 */
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "layers/layers_services.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <GL/gl.h>

#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/pixels/rasteriser.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kSurfacePreset = 9;
constexpr int32_t kImagePreset = 3;
constexpr double kWidestImage = 3000.0;
constexpr int kStarColours = 10;

}  // namespace

TConvexHullDrawer::TConvexHullDrawer(TScene* scene, TGalacticParameterSet* parameters, TGalaxyView* view)
    : mView(view), mScene(scene), mParameters(parameters), mApparentSize(view != nullptr ? view->ApparentSize() : 0.0) {}

// The two surface textures belong to the parameter set or to the shared fallbacks, so nothing is
// released here.
TConvexHullDrawer::~TConvexHullDrawer() = default;

void TConvexHullDrawer::BuildStarField(bool cull, double brightness) {
    if (mView == nullptr || mParameters == nullptr) return;
    BuildGalaxyStarSprites(*mView, *mParameters, mApparentSize, cull, brightness, mSprites);
}

void TConvexHullDrawer::DrawStars(const FRect& visible) {
    TScreenEnvironment* surface = mScene != nullptr ? mScene->GetScreenEnvironment() : nullptr;
    const TGalaxyStarPainter* painter = LayersServices().galaxyStars;
    // A program that installed no painter, or one without a disc drawer, gets no stars at all; a
    // missing colour function alone leaves the colours at 0.
    if (surface == nullptr || painter == nullptr || painter->drawDisc == nullptr) return;
    uint32_t colours[kStarColours] = {};
    if (painter->colourPixel != nullptr)
        for (int k = 0; k < kStarColours; ++k) colours[k] = painter->colourPixel(int32_t(-500 + k * 250.0), *surface);
    const bool onWhite = mScene->IsDrawingOnWhite();
    // The colour follows the sprite's index, counted over skipped sprites too, so a star keeps its
    // colour when the visible rectangle changes. The indices run from -500 (k = 0) to 1750 (k =
    // 9), and sprite 10 takes the colour of sprite 0 again.
    for (size_t i = 0; i < mSprites.size(); ++i) {
        const SGalaxyStarSprite& sprite = mSprites[i];
        const FPoint p = sprite.screen;
        // The right and bottom edges are excluded, so a star on the border of two adjoining
        // rectangles is drawn in just one of them.
        if (p.h < visible.left || p.h >= visible.right || p.v < visible.top || p.v >= visible.bottom) continue;
        painter->drawDisc(p, sprite.size, colours[i % kStarColours], *surface, onWhite);
    }
}

bool TConvexHullDrawer::NeedsRefinement(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c,
                                        int32_t n, bool upper) const {
    // Without a view there is nothing to test against and the answer is true.
    return mView == nullptr || SurfaceNeedsRefinement(*mView, a, b, c, n, upper);
}

FRect TConvexHullDrawer::GetSurfaceViewRect() const { return mScene != nullptr ? mScene->GetViewRectF() : FRect(); }

TTexture* TConvexHullDrawer::SideTexture(bool upper) {
    // A reference to the pointer, so that the lookup below fills the member for the side asked
    // for. A failed lookup leaves it null, and the next triangle asks again.
    TTexture*& side = upper ? mUpperTexture : mLowerTexture;
    if (side == nullptr && mParameters != nullptr && mView != nullptr)
        side = mParameters->GetGalaxyTexture(mApparentSize, mView->GetShape().GetDiameter(), upper,
                                             mScene != nullptr ? mScene->GetScreenEnvironment() : nullptr);
    return side;
}

void TConvexHullDrawer::DrawSurfaceTriangle(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c,
                                            bool upper) {
    // One visible corner is enough to draw the triangle.
    if (!a.visible && !b.visible && !c.visible) return;
    TTexture* texture = SideTexture(upper);
    if (texture == nullptr) return;
    const SGalaxyVertex* v[3] = {&a, &b, &c};
    TTavrinGDI& port = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = port.GetDrawer()) {
        // A texture name of 0 means that OpenGL holds no image yet: one reload is tried, and the
        // triangle is dropped if that gives no name either.
        if (texture->GetGLTexture() == 0) texture->Reload(true, 0);
        if (texture->GetGLTexture() == 0) return;
        drawer->SetMode(kSurfacePreset);
        drawer->BindTexture(texture->GetGLTexture());
        // The current colour is OpenGL state left by earlier drawing; white leaves the texture's
        // own colours unchanged when the two are multiplied.
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        FPoint corners[3], coords[3];
        for (int i = 0; i < 3; ++i) {
            corners[i] = v[i]->screen;
            coords[i] = FPoint{v[i]->grid.v, v[i]->grid.h};
        }
        drawer->DrawTexturedTriangle(corners, coords);
        return;
    }
    if (!texture->IsLoaded()) return;
    // A texture without its pixels has nothing to copy: the triangle is left out rather than
    // ending the frame.
    TScreenEnvironment* image = texture->GetBitmap();
    TScreenEnvironment* surface = mScene != nullptr ? mScene->GetScreenEnvironment() : nullptr;
    if (image == nullptr || surface == nullptr || !surface->IsDrawable()) return;
    const QDRect& bounds = texture->GetBounds();
    const float width = float(bounds.right - bounds.left), height = float(bounds.bottom - bounds.top);
    FPoint texels[3];
    // The grid point is a fraction of the picture, scaled here to texels and moved by the bounds'
    // origin: with bounds from 0 to 256, a grid h of 0.5 becomes texel 128. The OpenGL path passes
    // the fractions as they are.
    for (int i = 0; i < 3; ++i)
        texels[i] = FPoint{v[i]->grid.v * height + bounds.top, v[i]->grid.h * width + bounds.left};
    RasterizeTexturedTriangle(PixMapViewOf(*surface), a.screen, b.screen, c.screen, PixMapViewOf(*image), texels[0],
                              texels[1], texels[2], surface->ColorToPixel(TRGBColor(0, 0, 0)));
}

void TConvexHullDrawer::DrawEllipticalImage() {
    if (mView == nullptr || mParameters == nullptr) return;
    SGalaxyVertex centre;
    centre.computed = true;
    if (!mView->ProjectVertex(centre)) return;
    const TGalacticMorphology& shape = mView->GetShape();
    const double distance = mView->GetDistance();
    // Tested before the division below; written as a negation so that a NaN distance is turned
    // away too.
    if (!(distance > 0.0) || mView->GetProjector() == nullptr) return;
    // The angle is extent over distance, capped at half a turn, and the projector's scale makes
    // pixels of it: an extent of 0.1 at distance 2 gives 0.05, which is 500 pixels at a scale of
    // 10000.
    const double size = std::min(shape.GetThickness() * shape.GetImageScale() / distance, std::numbers::pi) *
                        mView->GetProjector()->GetScale();
    // Beyond 3000 pixels the picture is left out, not clamped.
    if (!(size > 0.0) || size > kWidestImage) return;
    TTexture* texture = mParameters->GetGalaxyTexture(size, shape.GetDiameter(), true,
                                                      mScene != nullptr ? mScene->GetScreenEnvironment() : nullptr);
    if (texture == nullptr) return;
    const float half = float(size / 2.0);
    const FPoint c = centre.screen;
    // Top-left, bottom-left, bottom-right, top-right; the image quad pairs them with these
    // texture corners (v = t, h = s).
    static const FPoint kWhole[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    TTavrinGDI::Get().DrawImageQuad(texture, kImagePreset, 1.0, FPoint{c.v - half, c.h - half},
                                    FPoint{c.v + half, c.h - half}, FPoint{c.v + half, c.h + half},
                                    FPoint{c.v - half, c.h + half},
                                    mScene != nullptr ? mScene->GetScreenEnvironment() : nullptr, kWhole, nullptr);
}
