#pragma once
// TConvexHullDrawer draws one galaxy picture of one frame with the textures and star field
// of its parameter set: the textured triangles of a spiral's surface and the upright
// picture of an elliptical, through OpenGL or into the scene's offscreen pixels.
#include <cstdint>
#include <vector>

#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/spiral_surface.h"

class TGalacticParameterSet;
class TScene;
class TScreenEnvironment;
class TTexture;

// How a galaxy's star discs are drawn: the star layer's colour model and disc drawer,
// installed by the program (the galaxies cannot reach the star layer themselves).
struct TGalaxyStarPainter {
    // The pixel of a star colour index (thousandths of B-V) in the surface's format.
    uint32_t (*colourPixel)(int32_t colourIndex, TScreenEnvironment& surface) = nullptr;
    // One disc of the size in pixels; colour 0 is white.
    void (*drawDisc)(FPoint point, float size, uint32_t colour, TScreenEnvironment& surface, bool onWhite) = nullptr;
};

class TConvexHullDrawer final : public TSpiralSurfaceDrawer {
public:
    TConvexHullDrawer(TScene* scene, TGalacticParameterSet* parameters, TGalaxyView* view);
    ~TConvexHullDrawer() override;
    TConvexHullDrawer(const TConvexHullDrawer&) = delete;
    TConvexHullDrawer& operator=(const TConvexHullDrawer&) = delete;

    void BuildStarField(bool cull, double brightness);
    // The sprites inside the rectangle (of the view), coloured in turn by ten colours of the
    // star colour model from blue to red.
    void DrawStars(const FRect& visible);
    // The facing test of the surface refinement at n squares per grid edge.
    bool NeedsRefinement(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c, int32_t n,
                         bool upper) const override;
    const TGalaxyView* GetSurfaceView() const override { return mView; }
    FRect GetSurfaceViewRect() const override;
    // One textured triangle of the surface from three projected vertices; nothing when none
    // is visible or there is no texture.
    void DrawSurfaceTriangle(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c,
                             bool upper) override;
    // The picture of an elliptical galaxy, upright, centred on its projected centre.
    void DrawEllipticalImage();

    double GetApparentSize() const { return mApparentSize; }
    const std::vector<SGalaxyStarSprite>& GetSprites() const { return mSprites; }

private:
    TTexture* SideTexture(bool upper);

    TGalaxyView* mView;
    TScene* mScene;
    TGalacticParameterSet* mParameters;
    TTexture* mUpperTexture = nullptr;
    TTexture* mLowerTexture = nullptr;
    double mApparentSize = 0.0;
    std::vector<SGalaxyStarSprite> mSprites;
};
