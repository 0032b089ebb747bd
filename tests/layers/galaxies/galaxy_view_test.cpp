// A galaxy placed in the universe: its frame from the spin axis and position angle, whether
// the observer is inside it, its size on screen, and the star sprites of its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/time/localizer.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "scene/view/projector.h"

namespace galaxy_view_test {

// The gaze and the views are given the same frame number, so their directions are comparable.
constexpr int32_t kFrame = 7;

// A flat 600 by 600 view that looks along +x, which puts a target straight ahead at 300, 300. The
// projector is given the localizer's address, so the localizer is declared first and is destroyed
// last.
struct Sky {
    Sky() {
        projector = MakeProjector(kProjectionFlat, VPoint{600, 600}, 0.0, 0.0, -1.0, &localizer);
        projector->SetGazeDirection(kFrame, TCartesian(1.0, 0.0, 0.0), true);
    }
    TLocalizer localizer{nullptr};
    std::unique_ptr<TProjector> projector;
};

TEST(GalaxyView, TheAxisAlongZWithNoTurnPutsTheWorldXAxisOnTheGalaxysMinusY) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    // The arguments after the frame are the observer, the galaxy's centre, its axis and the turn
    // about it. The axis has length 2, so the view must normalise it. The projector may be null
    // because this test just rotates vectors.
    const TGalaxyView view(nullptr, kFrame, TCartesian(-1e6, 0, 0), TCartesian(0, 0, 0), TCartesian(0, 0, 2), 0.0, &shape);
    TCartesian v(1, 0, 0);
    view.ToGalaxy(v);
    EXPECT_NEAR(v.x, 0.0, 1e-12);
    EXPECT_NEAR(v.y, -1.0, 1e-12);
    EXPECT_NEAR(v.z, 0.0, 1e-12);
    // ToWorld undoes ToGalaxy in place, so v must return to the world x axis it started as.
    view.ToWorld(v);
    EXPECT_NEAR(v.x, 1.0, 1e-12);
    // Any axis goes to the galaxy's +z.
    const TCartesian axis(0.3, -0.5, 0.8);
    const TGalaxyView tilted(nullptr, kFrame, TCartesian(), TCartesian(5, 5, 5), axis, 1.1, &shape);
    TCartesian a = axis;
    // The axis has a squared length of 0.98, so it must be normalised before its z can be compared
    // with 1. The centre at 5, 5, 5 has no effect, as ToGalaxy turns directions without shifting
    // them.
    a.Normalize();
    tilted.ToGalaxy(a);
    EXPECT_NEAR(a.z, 1.0, 1e-12);
}

TEST(GalaxyView, AnObserverInTheDiscIsInsideAndOneAboveItIsNot) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology spiral(100000.0, 0.2, 3, set, 1.0);
    const TCartesian up(0, 0, 1);
    // The galaxy has a radius of 50000 and half a thickness of 10000. An observer at 1000 in the
    // plane is inside, one 20000 above the centre is over the bulge, and one at 60000 is beyond
    // the rim.
    EXPECT_TRUE(TGalaxyView(nullptr, kFrame, TCartesian(1000, 0, 0), TCartesian(), up, 0.0, &spiral).IsObserverInside());
    EXPECT_FALSE(TGalaxyView(nullptr, kFrame, TCartesian(0, 0, 20000), TCartesian(), up, 0.0, &spiral).IsObserverInside());
    EXPECT_FALSE(TGalaxyView(nullptr, kFrame, TCartesian(60000, 0, 0), TCartesian(), up, 0.0, &spiral).IsObserverInside());
}

TEST(GalaxyView, VerticesProjectTowardsTheGalaxyAndItsSizeFollowsTheDistance) {
    Sky sky;
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    const TGalaxyView view(sky.projector.get(), kFrame, TCartesian(-1e6, 0, 0), TCartesian(), TCartesian(1, 0, 0), 0.0,
                           &shape);
    // The diameter of 100000 seen from 1e6 spans 0.1, which the projector's scale turns into
    // pixels.
    EXPECT_NEAR(view.ApparentSize(), 0.1 * sky.projector->GetScale(), 1e-9);
    SGalaxyVertex centre;
    centre.grid = FPoint{0.5f, 0.5f};
    // The axis lies along the line of sight, so the galaxy is seen face on and the middle of its
    // surface lands at the middle of the view. Success must set both flags of the vertex.
    ASSERT_TRUE(view.ComputeAndProject(centre, true));
    EXPECT_TRUE(centre.computed && centre.projected);
    EXPECT_NEAR(centre.screen.h, 300.0f, 1.0f);
    EXPECT_NEAR(centre.screen.v, 300.0f, 1.0f);
    // A galaxy behind the viewer is not visible.
    const TGalaxyView behind(sky.projector.get(), kFrame, TCartesian(1e6, 0, 0), TCartesian(), TCartesian(1, 0, 0), 0.0,
                             &shape);
    SGalaxyVertex back;
    back.grid = FPoint{0.5f, 0.5f};
    EXPECT_FALSE(behind.ComputeAndProject(back, true));
}

TEST(GalaxyView, StarSizesRunFromTheApparentSizeDownToAThirdOfAPixel) {
    Sky sky;
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    const TGalaxyView view(sky.projector.get(), kFrame, TCartesian(-1e6, 0, 0), TCartesian(), TCartesian(1, 0, 0), 0.0,
                           &shape);
    std::vector<SGalaxyStarSprite> sprites;
    BuildGalaxyStarSprites(view, set, 600.0, false, 1.0, sprites);
    // Stops the test if there are few sprites, since front and back need a vector that is not
    // empty.
    ASSERT_GT(sprites.size(), 100u);
    EXPECT_NEAR(sprites.back().size, 0.3f, 1e-5f);
    // Sprites are ordered from largest to smallest. The largest stays just below the set's 2
    // pixels times the factor passed in, so the factor 0.5 further down brings it just below 1.
    EXPECT_LT(sprites.front().size, 2.0f);
    EXPECT_GT(sprites.front().size, 1.99f);
    // Reuses the same vector. The call must replace the old sprites, or front would still be the
    // one near 2.
    BuildGalaxyStarSprites(view, set, 600.0, false, 0.5, sprites);
    EXPECT_LT(sprites.front().size, 1.0f);
    EXPECT_GT(sprites.front().size, 0.99f);
    // Every star lies within the galaxy's disc on screen.
    const double radius = view.ApparentSize() / 2.0 * 1.05;
    for (const SGalaxyStarSprite& s : sprites)
        EXPECT_LE(std::hypot(s.screen.h - 300.0, s.screen.v - 300.0), radius);
}

// A triangle of the surface at height z (galaxy frame) seen from an observer.
struct Facet {
    SGalaxyVertex a, b, c;
};

// Fills the vertices by hand instead of through ComputeAndProject, so that a facet can be placed
// at any height, whatever the shape's surface is there.
Facet FacetAt(const TGalaxyView& view, double z) {
    Facet f;
    const TCartesian corners[3] = {TCartesian(0, 0, z), TCartesian(1000, 0, z), TCartesian(0, 1000, z)};
    SGalaxyVertex* vertices[3] = {&f.a, &f.b, &f.c};
    for (int i = 0; i < 3; ++i) {
        vertices[i]->local = corners[i];
        // The offset starts as a copy of the local point because ToWorld turns its argument in
        // place, while local must stay in the galaxy frame.
        vertices[i]->offset = corners[i];
        view.ToWorld(vertices[i]->offset);
        vertices[i]->computed = true;
        view.ProjectVertex(*vertices[i]);
    }
    return f;
}

TEST(GalaxyView, TheFacingTestKeepsFacesTowardsTheObserverAndAwayOnlyNearTheSilhouette) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    const TCartesian up(0, 0, 1);
    const TGalaxyView above(nullptr, kFrame, TCartesian(0, 0, 1e6), TCartesian(), up, 0.0, &shape);
    // About half a degree above the disc's plane.
    const TGalaxyView grazing(nullptr, kFrame, TCartesian(1e6, 0, 1e4), TCartesian(), up, 0.0, &shape);
    const TGalaxyView inside(nullptr, kFrame, TCartesian(1000, 0, 0), TCartesian(), up, 0.0, &shape);
    ASSERT_TRUE(inside.IsObserverInside());
    // The value n is the subdivision reached so far. A face turned away is dropped at once when
    // seen from well above, but near the silhouette it is still refined at 8 and dropped at 1024.
    // From inside the test is reversed: an upper face at z = 100 is above the observer in the
    // plane, so its outer side points away, and it is kept.
    struct Case {
        const char* what;
        const TGalaxyView* view;
        bool upper;
        double z;
        int32_t n;
        bool refined;
    } cases[] = {
        {"upper face seen from above", &above, true, 100, 1024, true},
        {"lower face seen from above", &above, false, -100, 2, false},
        {"lower face seen from above, finest", &above, false, -100, 1024, false},
        {"lower face near the silhouette, coarse", &grazing, false, -100, 8, true},
        {"lower face near the silhouette, finest", &grazing, false, -100, 1024, false},
        {"upper face near the silhouette", &grazing, true, 100, 1024, true},
        // From inside, the faces turned away from the observer are the ones seen.
        {"inside, face turned away", &inside, true, 100, 1024, true},
        {"inside, face turned towards", &inside, false, 100, 1024, false},
    };
    for (const Case& c : cases) {
        const Facet f = FacetAt(*c.view, c.z);
        EXPECT_EQ(SurfaceNeedsRefinement(*c.view, f.a, f.b, f.c, c.n, c.upper), c.refined) << c.what;
    }
    // A flat piece outside the disc rests from the third level on, whatever its facing.
    const Facet flat = FacetAt(above, 0.0);
    // Level three corresponds to n above 4: at 4 the flat piece is still refined, at 5 it rests,
    // even though it faces the observer.
    EXPECT_TRUE(SurfaceNeedsRefinement(above, flat.a, flat.b, flat.c, 4, true));
    EXPECT_FALSE(SurfaceNeedsRefinement(above, flat.a, flat.b, flat.c, 5, true));
    // A corner not yet computed always asks for it.
    Facet unfinished = FacetAt(above, -100.0);
    // With all corners computed this face is refused at 1024, as the table above shows, so the
    // true result comes from the missing corner alone.
    unfinished.b.computed = false;
    EXPECT_TRUE(SurfaceNeedsRefinement(above, unfinished.a, unfinished.b, unfinished.c, 1024, false));
}

}  // namespace galaxy_view_test
