#pragma once
// TConvexHullDrawer draws one galaxy picture of one frame with the textures and star field
// of its parameter set: the textured triangles of a spiral's surface and the upright
// picture of an elliptical, through OpenGL or into the scene's offscreen pixels.
#include <cstdint>
#include <vector>

#include "layers/galaxies/galaxy_view.h"

class TGalacticParameterSet;
class TScene;
class TTexture;

class TConvexHullDrawer {
public:
    TConvexHullDrawer(TScene* scene, TGalacticParameterSet* parameters, TGalaxyView* view);
    virtual ~TConvexHullDrawer();
    TConvexHullDrawer(const TConvexHullDrawer&) = delete;
    TConvexHullDrawer& operator=(const TConvexHullDrawer&) = delete;

    void BuildStarField(bool cull, double brightness);
    // One textured triangle of the surface from three projected vertices; nothing when none
    // is visible or there is no texture.
    void DrawSurfaceTriangle(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c, bool upper);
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
