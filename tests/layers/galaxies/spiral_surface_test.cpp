// The refined surfaces of a spiral galaxy: no cracks between squares of different levels,
// squares no finer than level 10, nothing made or drawn for a galaxy off screen, painter's
// order, and the square list left empty even when drawing fails.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/time/localizer.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/spiral_surface.h"
#include "scene/view/projector.h"

namespace spiral_surface_test {

// Runs DrawSpiralSurface into a recording drawer and checks the squares that come out against each
// other. A Sky supplies localizer and projector, a TGalaxyView is built on that projector and a
// galaxy shape, and RecordingDrawer hands this view to the surface code and joins the triangles it
// gets back into DrawnSquare records in drawing order. The tests then compare corners on the grid
// with corners on screen, or look at sizes, order and counts. View and drawer keep references to
// what they were built on, so each test declares shape, sky, view and drawer in that order.
constexpr int32_t kFrame = 7;
constexpr float kPane = 600.0f;

// One square of the surface. The grid position of a corner tells which squares are neighbours, its
// screen position tells whether they meet. The size is the square's width in grid units, where a
// square halved ten times from width 1 measures 1/1024.
struct DrawnSquare {
    SGalaxyVertex corners[4];   // top-left, top-right, bottom-left, bottom-right
    bool upper = true;
    double size = 0.0;
    double meanDistance = 0.0;
};

// Draws into a list: each square arrives as (tl, tr, br) then (tl, bl, br).
class RecordingDrawer : public TSpiralSurfaceDrawer {
public:
    // Keeps a reference, so the view has to outlive the drawer.
    explicit RecordingDrawer(const TGalaxyView& view) : mView(view) {}
    const TGalaxyView* GetSurfaceView() const override { return &mView; }
    FRect GetSurfaceViewRect() const override {
        FRect r;
        r.right = r.bottom = kPane;
        return r;
    }
    // Passes the question on to the real criterion for this view, so the depth of splitting seen
    // in the tests is that of the surface code and not a choice of the recorder.
    bool NeedsRefinement(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c, int32_t n,
                         bool upper) const override {
        return SurfaceNeedsRefinement(mView, a, b, c, n, upper);
    }
    // Pairs up calls: the first triangle of a square is held back, the second completes it. This
    // works as long as the two halves of a square arrive directly one after the other.
    void DrawSurfaceTriangle(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c,
                             bool upper) override {
        // Throws before anything is stored, so a failing drawer records no square and holds no
        // half of one.
        if (throwOnDraw) throw std::runtime_error("no texture memory");
        if (pendingHalf) {
            DrawnSquare s;
            s.corners[0] = pending[0];
            s.corners[1] = pending[1];
            s.corners[3] = pending[2];
            // Both halves share top-left and bottom-right, so the middle vertex of the second
            // triangle is the one corner still unknown, the bottom-left.
            s.corners[2] = b;
            s.upper = upper;
            // Width along the top edge, from top-left to top-right. Going through double keeps the
            // subtraction from adding a rounding of its own.
            s.size = double(s.corners[1].grid.h) - s.corners[0].grid.h;
            for (const SGalaxyVertex& v : s.corners) s.meanDistance += v.eyeDistance * 0.25;
            squares.push_back(s);
        } else {
            pending[0] = a, pending[1] = b, pending[2] = c;
        }
        pendingHalf = !pendingHalf;
    }

    std::vector<DrawnSquare> squares;
    bool throwOnDraw = false;

private:
    const TGalaxyView& mView;
    SGalaxyVertex pending[3];
    bool pendingHalf = false;
};

// The projector is given a pointer to the localizer, so the localizer is declared first: it is
// built before the projector and destroyed after it.
struct Sky {
    // scale: pixels per radian; -1 for the projector's own.
    explicit Sky(const TCartesian& gaze, double scale = -1.0) {
        projector = MakeProjector(kProjectionFlat, VPoint{int32_t(kPane), int32_t(kPane)}, 0.0, 0.0, scale, &localizer);
        projector->SetGazeDirection(kFrame, gaze, true);
    }
    TLocalizer localizer{nullptr};
    std::unique_ptr<TProjector> projector;
};

struct ViewCase {
    const char* name;
    TCartesian eye;
    TCartesian axis;
    double turn;
};

// Distance of p from the segment a-b on screen.
double OffSegment(FPoint p, FPoint a, FPoint b) {
    const double dx = double(b.h) - a.h, dy = double(b.v) - a.v;
    const double len2 = dx * dx + dy * dy;
    // An edge that shrinks to a point on screen has no direction. Then t stays 0 and the result is
    // the distance to a. Otherwise, for p (5, 3) and a segment from (0, 0) to (10, 0), t is 0.5
    // and the distance 3.
    double t = len2 > 0 ? ((double(p.h) - a.h) * dx + (double(p.v) - a.v) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.h + t * dx - p.h, a.v + t * dy - p.v);
}

// The edges of a square as pairs of corner indexes.
constexpr int kEdges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};

// Works on the grid, not on screen, and expects an edge parallel to a grid axis, as those in
// kEdges are. Coordinates are compared exactly. The ends do not count, so a corner that two
// squares share is left to the separate check for equal points.
bool StrictlyInside(const SGalaxyVertex& p, const SGalaxyVertex& a, const SGalaxyVertex& b) {
    if (a.grid.h == b.grid.h)
        return p.grid.h == a.grid.h && std::min(a.grid.v, b.grid.v) < p.grid.v && p.grid.v < std::max(a.grid.v, b.grid.v);
    return p.grid.v == a.grid.v && std::min(a.grid.h, b.grid.h) < p.grid.h && p.grid.h < std::max(a.grid.h, b.grid.h);
}

TEST(SpiralSurface, EveryCornerOfADrawnSquareLiesOnTheDrawnEdgeOfItsCoarserNeighbour) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    const TCartesian centre;
    const ViewCase cases[] = {
        {"face on", TCartesian(-120000, 0, 0), TCartesian(1, 0, 0), 0.0},
        {"tilted", TCartesian(-100000, 0, 0), TCartesian(1, 0.6, 0.9), 0.4},
        {"grazing", TCartesian(-80000, 0, 0), TCartesian(0.15, 0, 1), 1.0},
        {"close over the rim", TCartesian(-90000, 0, 0), TCartesian(1, 1, 0.2), 2.0},
    };
    int checked = 0;
    // The four views differ in distance and tilt so that neighbouring squares get split to
    // different depths in different places.
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sky sky(TCartesian(1, 0, 0));
        const TGalaxyView view(sky.projector.get(), kFrame, c.eye, centre, c.axis, c.turn, &shape);
        ASSERT_FALSE(view.IsObserverInside());
        RecordingDrawer drawer(view);
        const int32_t made = DrawSpiralSurface(drawer);
        // The list of squares is not owned by the drawer, so what one galaxy left in it would
        // still be there for the next.
        EXPECT_EQ(GetRenderSquareCount(), 0);
        ASSERT_GT(drawer.squares.size(), 2u) << "the galaxy fills part of the view";
        EXPECT_GT(made, 2);
        for (const DrawnSquare& a : drawer.squares) {
            EXPECT_GE(a.size, 1.0 / 1024.0);
            for (const SGalaxyVertex& corner : a.corners) {
                for (const DrawnSquare& b : drawer.squares) {
                    // The upper and lower surfaces use the same grid coordinates, so a corner is
                    // compared with edges of its own surface only.
                    if (b.upper != a.upper) continue;
                    for (const auto& e : kEdges) {
                        const SGalaxyVertex& p = b.corners[e[0]];
                        const SGalaxyVertex& q = b.corners[e[1]];
                        if (!StrictlyInside(corner, p, q)) continue;
                        ++checked;
                        // A coarse square draws its edge as one straight line. A finer neighbour's
                        // corner in the middle of that edge must lie on this line within a
                        // hundredth of a pixel, or the background shows through the gap.
                        EXPECT_LT(OffSegment(corner.screen, p.screen, q.screen), 0.01)
                            << "corner (" << corner.grid.h << ", " << corner.grid.v << ") of a square of size "
                            << a.size << " off the edge of one of size " << b.size;
                    }
                    // A corner two squares share is the same point on screen.
                    for (const SGalaxyVertex& other : b.corners)
                        if (other.grid.h == corner.grid.h && other.grid.v == corner.grid.v) {
                            EXPECT_FLOAT_EQ(other.screen.h, corner.screen.h);
                            EXPECT_FLOAT_EQ(other.screen.v, corner.screen.v);
                        }
                }
            }
        }
    }
    // Without one corner inside a coarser edge the loop above would pass without having tested
    // anything.
    EXPECT_GT(checked, 0) << "the views mix levels";
}

TEST(SpiralSurface, SquaresAreDrawnFarToNearAndNoFinerThanTheTenthLevel) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    // So close that the disc spans far more than the view: splitting goes to the bottom.
    Sky sky(TCartesian(1, 0.05, 0.02));
    const TGalaxyView view(sky.projector.get(), kFrame, TCartesian(-12000, 0, 0), TCartesian(), TCartesian(1, 0, 0),
                           0.3, &shape);
    ASSERT_FALSE(view.IsObserverInside());
    RecordingDrawer drawer(view);
    DrawSpiralSurface(drawer);
    ASSERT_FALSE(drawer.squares.empty());
    double finest = 1.0;
    for (size_t i = 0; i < drawer.squares.size(); ++i) {
        finest = std::min(finest, drawer.squares[i].size);
        if (i > 0) {
            // The list is in drawing order, so each square may be no farther than the one before
            // it. The small allowance absorbs rounding in the averaged distances.
            EXPECT_GE(drawer.squares[i - 1].meanDistance, drawer.squares[i].meanDistance - 1e-6);
        }
    }
    EXPECT_GE(finest, 1.0 / 1024.0);
    // Together with the line above this accepts a finest level of 8, 9 or 10, that is a width of
    // 1/256, 1/512 or 1/1024.
    EXPECT_LE(finest, 1.0 / 256.0) << "refined deeply";
}

// Zoomed far in on a patch of the disc every square on screen stays larger than the split
// size down to the bottom: the finest squares are those of level 10 and none finer.
TEST(SpiralSurface, AZoomedInPatchIsRefinedToTheTenthLevelAndNoFurther) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    // At 200000 pixels per radian the 600 pixel view spans 0.003 radians. From 40000 in front of
    // the disc the gaze meets its plane at (0, 4000, 2000), and the view covers a patch about 120
    // across.
    Sky sky(TCartesian(1, 0.1, 0.05), 2.0e5);
    const TGalaxyView view(sky.projector.get(), kFrame, TCartesian(-40000, 0, 0), TCartesian(), TCartesian(1, 0, 0),
                           0.3, &shape);
    ASSERT_FALSE(view.IsObserverInside());
    RecordingDrawer drawer(view);
    DrawSpiralSurface(drawer);
    ASSERT_FALSE(drawer.squares.empty());
    double finest = 1.0;
    for (const DrawnSquare& s : drawer.squares) finest = std::min(finest, s.size);
    // Equality tests both directions: stopping at 1/512 fails as much as going on to 1/2048.
    EXPECT_FLOAT_EQ(float(finest), float(1.0 / 1024.0));
}

TEST(SpiralSurface, AGalaxyOffScreenMakesOnlyItsTwoRootsAndDrawsNothing) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    const TCartesian eye(-400000, 0, 0);
    // The galaxy lies along +x from the eye: the first gaze looks straight away from it, the
    // second a quarter turn to the side.
    for (const TCartesian& gaze : {TCartesian(-1, 0, 0), TCartesian(0, 1, 0)}) {
        Sky sky(gaze);
        const TGalaxyView view(sky.projector.get(), kFrame, eye, TCartesian(), TCartesian(1, 0, 0), 0.0, &shape);
        RecordingDrawer drawer(view);
        // The result counts squares made, not drawn: one root each for the upper and lower
        // surface, neither of them split.
        EXPECT_EQ(DrawSpiralSurface(drawer), 2);
        EXPECT_TRUE(drawer.squares.empty());
    }
}

TEST(SpiralSurface, AFailingTriangleLeavesTheSquareListEmptyForTheNextGalaxy) {
    TGalacticParameterSet set(nullptr, 3, LStr255("Galaxies_3D"));
    const TSpiralGalacticMorphology shape(100000.0, 0.2, 3, set, 1.0);
    Sky sky(TCartesian(1, 0, 0));
    const TGalaxyView view(sky.projector.get(), kFrame, TCartesian(-100000, 0, 0), TCartesian(), TCartesian(1, 0, 0),
                           0.0, &shape);
    RecordingDrawer failing(view);
    failing.throwOnDraw = true;
    EXPECT_THROW(DrawSpiralSurface(failing), std::runtime_error);
    EXPECT_EQ(GetRenderSquareCount(), 0);
    // A second drawer on the same view stands for the next galaxy. It must get a full surface,
    // which squares left over from the failed run would disturb.
    RecordingDrawer drawer(view);
    EXPECT_GT(DrawSpiralSurface(drawer), 2);
    EXPECT_FALSE(drawer.squares.empty());
}

}  // namespace spiral_surface_test
