/*
 * Builds orbit drawers for made-up orbits and checks the node and pericentre markers in their ring
 * of points, then the shapes drawn for them. Positions are read straight from the ring, without
 * drawing, and turned to the sky frame with the drawer's own matrix. The drawing tests run the far
 * and near parts and look at what the scene's canvas recorded. Changes to a scene's view come
 * before the drawer is constructed from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "orbit_test_support.h"
#include "solarsystem/orbits/orbit_drawer.h"

using namespace orbit_test;

namespace {

// The parent's vector is not added, so the result is measured from the focus: z is the height
// above the reference plane and Length() the distance from the focus.
TCartesian SkyPoint(const TOrbitDrawer& drawer, double t) {
    TCartesian v;
    TMatrix3x3::Times(v, drawer.orbitMatrix, drawer.OrbitFramePoint(t));
    return v;
}

template <class Marker>
std::vector<TOrbitPoint*> MarkersOf(const TOrbitDrawer& drawer) {
    std::vector<TOrbitPoint*> found;
    TOrbitPoint* p = drawer.FirstPoint();
    // The points form a closed ring, so the first one is tested before the comparison that ends
    // the walk. The pointers found lead into that ring and are of use only while the drawer lives.
    do {
        if (dynamic_cast<Marker*>(p) != nullptr) found.push_back(p);
        p = p->next;
    } while (p != drawer.FirstPoint());
    return found;
}

struct ElementCase {
    double a, e, inclination, node, argument;
};

}  // namespace

// The node markers sit where the orbit crosses the reference plane (going north at the
// ascending one), the pericentre marker where the orbit comes closest to its focus.
TEST(OrbitMarkers, SitOnTheNodesAndThePericentre) {
    // With e = 1.3 the hyperbola only reaches true anomalies within acos(-1/1.3), about 140
    // degrees, of the pericentre. An argument of 80 puts its nodes at -80 and 100, so both exist;
    // an argument of 30 would lose the one at 150.
    const ElementCase cases[] = {{1.0, 0.0, 30, 40, 25},   {2.0, 0.5, 20, 100, 60}, {1.0, 0.9, 45, 200, 250},
                                 {1.0, 1.3, 30, 10, 80},    {1.0, 0.7, 10, 0, 0}};
    for (const ElementCase& c : cases) {
        const TCartesian parent(0.2, 0.1, 12);
        const TOrbitShape shape =
            OrbitScene::Shape(c.a, c.e, parent, c.inclination * kDegree, c.node * kDegree, c.argument * kDegree);
        OrbitScene scene(parent, 800);
        TOrbitDrawer drawer(shape, scene.view, true, 7, false);
        ASSERT_FALSE(drawer.IsFailed());
        const auto ascending = MarkersOf<TAscendingNodeOrbitPoint>(drawer);
        const auto descending = MarkersOf<TDescendingNodeOrbitPoint>(drawer);
        const auto pericentre = MarkersOf<TPericentreOrbitPoint>(drawer);
        ASSERT_EQ(ascending.size(), 1u) << c.e;
        ASSERT_EQ(descending.size(), 1u) << c.e;
        ASSERT_EQ(pericentre.size(), 1u) << c.e;
        const double scale = c.a * 1e-9;
        EXPECT_NEAR(SkyPoint(drawer, ascending[0]->parameter).z, 0.0, scale) << c.e;
        // Zero height fits either node; a slightly larger parameter, further along the orbit,
        // tells them apart.
        EXPECT_GT(SkyPoint(drawer, ascending[0]->parameter + 1e-3).z, 0.0) << c.e;
        EXPECT_NEAR(SkyPoint(drawer, descending[0]->parameter).z, 0.0, scale) << c.e;
        EXPECT_LT(SkyPoint(drawer, descending[0]->parameter + 1e-3).z, 0.0) << c.e;
        // For e >= 1 the element a is the pericentre distance itself: 2.0 with e = 0.5 gives 1.0,
        // but 1.0 with e = 1.3 stays 1.0.
        EXPECT_NEAR(SkyPoint(drawer, pericentre[0]->parameter).Length(), c.e < 1 ? c.a * (1 - c.e) : c.a, scale);
        if (c.argument == 0) {
            // Equal parameters do not merge the two markers; each is still found once in the ring.
            EXPECT_EQ(ascending[0]->parameter, pericentre[0]->parameter);
        }
        // On a circle the descending node lies exactly half a turn on.
        if (c.e == 0) {
            EXPECT_NEAR(std::fabs(descending[0]->parameter - ascending[0]->parameter), kPi, 1e-12);
        }
    }
}

TEST(OrbitMarkers, EachPreferenceAddsItsOwnMarker) {
    const TCartesian parent(0, 0, 4);
    for (int mask = 0; mask < 8; ++mask) {
        OrbitScene scene(parent, 800);
        // Each bit switches one kind: mask 5 shows the ascending node and the pericentre only. The
        // counts below need no drawing.
        scene.view.settings.showAscendingNodeMarkers = mask & 1;
        scene.view.settings.showDescendingNodeMarkers = mask & 2;
        scene.view.settings.showPericentreMarkers = mask & 4;
        TOrbitDrawer drawer(OrbitScene::Shape(1.0, 0.3, parent, 30 * kDegree, 0.5, 1.0), scene.view, true, 7, false);
        EXPECT_EQ(MarkersOf<TAscendingNodeOrbitPoint>(drawer).size(), (mask & 1) ? 1u : 0u);
        EXPECT_EQ(MarkersOf<TDescendingNodeOrbitPoint>(drawer).size(), (mask & 2) ? 1u : 0u);
        EXPECT_EQ(MarkersOf<TPericentreOrbitPoint>(drawer).size(), (mask & 4) ? 1u : 0u);
    }
}

// Shapes at the marker points, as big as asked, only on large orbits and inside the view.
TEST(OrbitMarkers, ShapesAreDrawnAtTheirPointsWhenAllowed) {
    const TCartesian parent(0, 0, 4);
    const TOrbitShape shape = OrbitScene::Shape(1.0, 0.3, parent, 30 * kDegree, 0.5, 1.0);
    for (bool allowed : {true, false}) {
        OrbitScene scene(parent, 800);
        TOrbitDrawer drawer(shape, scene.view, allowed, 7, false);
        // A marker may lie on either half of the orbit, so the shapes are counted only after both
        // parts are drawn.
        drawer.DrawPart(kOrbitFarPart);
        drawer.DrawPart(kOrbitNearPart);
        const RecordingCanvas& canvas = scene.canvas;
        if (!allowed) {
            EXPECT_TRUE(canvas.filled.empty() && canvas.framed.empty() && canvas.strokes.empty());
            continue;
        }
        ASSERT_EQ(canvas.filled.size(), 1u);
        ASSERT_EQ(canvas.framed.size(), 1u);
        ASSERT_EQ(canvas.strokes.size(), 1u);
        // Filled: side, ahead, the point; framed: the point, side, ahead; stroke: point to side.
        const FPoint ascending = MarkersOf<TAscendingNodeOrbitPoint>(drawer)[0]->screenPoint;
        const FPoint descending = MarkersOf<TDescendingNodeOrbitPoint>(drawer)[0]->screenPoint;
        const FPoint pericentre = MarkersOf<TPericentreOrbitPoint>(drawer)[0]->screenPoint;
        EXPECT_EQ(canvas.filled[0][2], ascending);
        EXPECT_EQ(canvas.framed[0][0], descending);
        EXPECT_EQ(canvas.strokes[0][0], pericentre);
        const FPoint side = canvas.strokes[0][1];
        const double length = std::hypot(double(side.h) - pericentre.h, double(side.v) - pericentre.v);
        // Dividing by a measure up to 12% too long shortens the side: 7 / 1.12 is 6.25, just above
        // this bound of 6.16.
        EXPECT_GT(length, 7 * 0.88);   // the octagonal measure is at most 12% long
        EXPECT_LT(length, 7 * 1.01);
        const FPoint tip = canvas.filled[0][1];
        // The tip lies twice as far out as the side corner. The shortening depends on direction
        // and may differ between the two, hence a tolerance of 1.82 pixels.
        EXPECT_NEAR(std::hypot(double(tip.h) - ascending.h, double(tip.v) - ascending.v), 2 * length, 2 * 7 * 0.13);
    }
}

TEST(OrbitMarkers, NotDrawnOutsideTheGrownViewRectangle) {
    const TCartesian parent(0, 0, 4);
    OrbitScene scene(parent, 800);
    // A pane of 100 pixels at its corner: the orbit, about 400 pixels across, reaches far beyond.
    scene.view.frameRect = VRect(0, 0, 100, 100);
    TOrbitDrawer drawer(OrbitScene::Shape(1.0, 0.3, parent, 30 * kDegree, 0.5, 1.0), scene.view, true, 7, false);
    drawer.DrawPart(kOrbitFarPart);
    drawer.DrawPart(kOrbitNearPart);
    size_t inside = 0;
    for (const TOrbitPoint* p : {MarkersOf<TAscendingNodeOrbitPoint>(drawer)[0],
                                 MarkersOf<TDescendingNodeOrbitPoint>(drawer)[0], MarkersOf<TPericentreOrbitPoint>(drawer)[0]})
        inside += drawer.InViewRect(p->screenPoint) && p->onScreen;
    EXPECT_EQ(scene.canvas.filled.size() + scene.canvas.framed.size() + scene.canvas.strokes.size(), inside);
    // At least one marker has to fall outside, or the equality above would hold even if nothing
    // were ever left out.
    EXPECT_LT(inside, 3u);
}
