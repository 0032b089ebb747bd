/*
 * Checks how an orbit is turned into a closed ring of linked points and then into line segments on
 * a canvas. Each test builds a shape and a scene, lets the drawer's constructor lay out the ring,
 * and then reads the points or calls DrawPart and reads the recorded segments. The true curve
 * comes from separate conic formulas here, so an error in the drawer cannot hide in the expected
 * values. The views include hard ones: edge-on, along the axis, from the orbit itself, and open
 * orbits.
 */
#include "solarsystem/orbits/orbit_drawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "foundation/geometry/clamps.h"
#include "orbit_test_support.h"

using namespace orbit_test;

namespace {

// The point of the conic at the ring parameter, in the orbit frame (the test's own formulas).
TCartesian ConicPoint(const TOrbitShape& shape, double t) {
    // The parameter and the size mean different things in the two branches. Above the limit t is
    // the angle at the focus and a is the nearest distance: with a = 1 and e = 1.4, t = 0 gives r
    // = 1. Below it t is the eccentric anomaly and a is half the long axis: with e = 0.5, t = 0
    // gives x = 0.5.
    const double a = shape.elements.semiMajorAxis, e = shape.elements.eccentricity;
    if (e > 0.99999) {
        const double r = a * (1 + e) / (1 + e * std::cos(t));
        return TCartesian(r * std::cos(t), r * std::sin(t), 0);
    }
    return TCartesian(a * (std::cos(t) - e), a * std::sqrt(1 - e * e) * std::sin(t), 0);
}

TCartesian SkyPoint(const TOrbitShape& shape, double t) {
    TCartesian v;
    TMatrix3x3::Times(v, shape.orbitMatrix, ConicPoint(shape, t));
    return v;
}

FPoint Project(TProjector& projector, const TOrbitShape& shape, double t) {
    TCartesian rel = SkyPoint(shape, t);
    // The conic is centred on the parent, so the parent's vector is added to get the line from the
    // observer. Only its direction matters for the projection, hence the normalizing.
    TCartesian::Add(rel, rel, shape.parentVector);
    rel.Normalize();
    FPoint p;
    projector.ProjectFromFrame(kFrameEquatorOfDate, rel, p);
    return p;
}

std::vector<TOrbitPoint*> Ring(const TOrbitDrawer& drawer) {
    std::vector<TOrbitPoint*> ring;
    TOrbitPoint* p = drawer.FirstPoint();
    // The loop tests at its end because it starts on the very point at which it must stop. The
    // limit of 3000 ends the walk if the links never lead back to the first point.
    do {
        ring.push_back(p);
        p = p->next;
    } while (p != drawer.FirstPoint() && ring.size() < 3000);
    return ring;
}

bool InPane(FPoint p) { return p.h >= 0 && p.h < 800 && p.v >= 0 && p.v < 600; }

double DistanceFromLine(FPoint p, FPoint a, FPoint b) {
    const double dx = double(b.h) - a.h, dy = double(b.v) - a.v;
    const double length = std::hypot(dx, dy);
    // Two ends at the same place define no line, and the division below would be by zero, so the
    // distance to that place is used. Otherwise it is the cross product over the length: for a
    // line from (0, 0) to (10, 0) and a point (5, 2) that is 20 / 10 = 2.
    if (length == 0) return std::hypot(double(p.h) - a.h, double(p.v) - a.v);
    return std::fabs((double(p.h) - a.h) * dy - (double(p.v) - a.v) * dx) / length;
}

struct ViewCase {
    const char* name;
    TOrbitShape shape;
    TCartesian gaze;
    double scale;
};

// In the view from the orbit, 0.9833 is 1 - 0.0167, the orbit's nearest distance from its parent,
// so the curve passes only about 0.002 from the observer. The zoomed-in view has the same shape as
// the oblique one but a slightly different gaze and a far larger scale.
std::vector<ViewCase> ViewCases() {
    const TCartesian faceOn(0, 0, 3);
    const TCartesian oblique(0.5, -1, 5);
    // Standing just above the orbit of a body (e small, like the Earth's), looking along it.
    const TCartesian onTheOrbit(-0.9833, 0, 0.002);
    const TCartesian edgeOn(6, 0, 0);
    return {
        {"face-on", OrbitScene::Shape(1.0, 0.3, faceOn), faceOn, 600},
        {"oblique", OrbitScene::Shape(1.0, 0.6, oblique, 60 * kDegree, 30 * kDegree, 50 * kDegree), oblique, 900},
        {"zoomed-in", OrbitScene::Shape(1.0, 0.6, oblique, 60 * kDegree, 30 * kDegree, 50 * kDegree),
         TCartesian(0.3, -0.8, 5), 20000},
        {"from the orbit", OrbitScene::Shape(1.0, 0.0167, onTheOrbit), TCartesian(0, 1, 0), 400},
        {"edge-on", OrbitScene::Shape(1.0, 0.4, edgeOn, 0, 0, 70 * kDegree), edgeOn, 1200},
    };
}

}  // namespace

// Whatever the view, the ring stays ordered and within its budget, no stretch that can show
// is 500 pixels or longer, and every drawn chord follows the true curve to within a pixel or two.
TEST(OrbitDrawer, SubdividesUntilEveryVisibleStretchIsShortAndStraight) {
    for (const ViewCase& c : ViewCases()) {
        OrbitScene scene(c.gaze, c.scale);
        TOrbitDrawer drawer(c.shape, scene.view, true, 7, false);
        ASSERT_FALSE(drawer.IsFailed()) << c.name;
        const std::vector<TOrbitPoint*> ring = Ring(drawer);
        EXPECT_LE(ring.size(), 252u) << c.name;
        int descents = 0;
        int checked = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const TOrbitPoint* a = ring[i];
            const TOrbitPoint* b = a->next;
            // Adds 1 wherever the parameter drops. Round a ring that is in order this happens
            // once, at the wrap: 0, 2, 5 and back to 0 has one drop. A misplaced point would add
            // another.
            descents += b->parameter < a->parameter;
            if (!a->inFront || !b->inFront || !InPane(a->screenPoint) || !InPane(b->screenPoint)) continue;
            ++checked;
            const FPoint pa = a->screenPoint, pb = b->screenPoint;
            EXPECT_LT(ApproxDistance(pa.h, pa.v, pb.h, pb.v), 500.0) << c.name << " segment " << i;
            double span = b->parameter - a->parameter;
            // The stretch across the wrap needs a full turn added: from 6.0 to 0.2 the difference
            // is -5.8, which becomes about 0.48, so the middle lies near 6.24 and not on the far
            // side of the orbit.
            if (span < 0) span += 2 * kPi;
            const FPoint middle = Project(*scene.projector, c.shape, a->parameter + span / 2);
            EXPECT_LT(DistanceFromLine(middle, pa, pb), 2.0) << c.name << " segment " << i;
        }
        EXPECT_EQ(descents, 1) << c.name;   // one lap of increasing parameters
        // Makes sure that the view really had stretches to check, since the loop skips those with
        // an end outside the pane or behind the observer.
        EXPECT_GT(checked, 3) << c.name;
    }
}

// Seen edge-on the orbit is a line; its two tips are turning points that the ring must reach.
TEST(OrbitDrawer, EdgeOnOrbitReachesBothTips) {
    const TCartesian edgeOn(6, 0, 0);
    const TOrbitShape shape = OrbitScene::Shape(1.0, 0.4, edgeOn, 0, 0, 70 * kDegree);
    OrbitScene scene(edgeOn, 1200);
    TOrbitDrawer drawer(shape, scene.view, false, 7, false);
    float ringLow = 1e9f, ringHigh = -1e9f, trueLow = 1e9f, trueHigh = -1e9f;
    for (const TOrbitPoint* p : Ring(drawer)) {
        ringLow = std::min(ringLow, p->screenPoint.h);
        ringHigh = std::max(ringHigh, p->screenPoint.h);
    }
    // A dense sampling of the true curve gives the reference for both tips. A ring that stepped
    // over a turning point would fall short of it by more than the one pixel allowed.
    for (int k = 0; k < 20000; ++k) {
        const FPoint p = Project(*scene.projector, shape, 2 * kPi * k / 20000);
        trueLow = std::min(trueLow, p.h);
        trueHigh = std::max(trueHigh, p.h);
    }
    ASSERT_GT(trueHigh - trueLow, 100.0f);   // the line does show
    EXPECT_NEAR(ringLow, trueLow, 1.0f);
    EXPECT_NEAR(ringHigh, trueHigh, 1.0f);
}

TEST(OrbitDrawer, OpenOrbitRunsOutToFiftyAUAndLeavesTheGapUndrawn) {
    struct Case { double e; bool open; };
    // The first two cases stand on either side of the limit: 0.99999 itself is still closed, and
    // 0.999991 is already open.
    for (const Case c : {Case{0.99999, false}, Case{0.999991, true}, Case{1.4, true}, Case{0.5, false}}) {
        const TCartesian parent(0.3, 0.2, 40);
        const TOrbitShape shape = OrbitScene::Shape(1.0, c.e, parent, 20 * kDegree, 0, 0);
        OrbitScene scene(parent, 300);
        TOrbitDrawer drawer(shape, scene.view, false, 7, false);
        ASSERT_FALSE(drawer.IsFailed()) << c.e;
        EXPECT_EQ(drawer.IsOpen(), c.open) << c.e;
        drawer.DrawPart(kOrbitFarPart);
        drawer.DrawPart(kOrbitNearPart);
        // Every segment with an end on the screen, once; never the gap of an open orbit.
        std::multiset<std::pair<const TOrbitPoint*, const TOrbitPoint*>> expected;
        const std::vector<TOrbitPoint*> ring = Ring(drawer);
        for (const TOrbitPoint* p : ring) {
            // In an open orbit the link from the last point back to the first closes the list but
            // is no part of the curve, so it must not be drawn.
            if (c.open && p == drawer.LastPoint()) continue;
            // One end on the screen is enough for a segment to be drawn. The multiset would keep a
            // repeated pair, and the size check below fails if a segment shared by both parts is
            // drawn twice.
            if (p->onScreen || p->next->onScreen) expected.insert({p, p->next});
        }
        ASSERT_EQ(scene.canvas.segments.size(), expected.size()) << c.e;
        size_t matched = 0;
        for (const Segment& s : scene.canvas.segments)
            for (const TOrbitPoint* p : ring)
                if (p->screenPoint == s.from && p->next->screenPoint == s.to && !(c.open && p == drawer.LastPoint())) {
                    ++matched;
                    break;
                }
        EXPECT_EQ(matched, expected.size()) << c.e;
        if (c.open) {
            for (const TOrbitPoint* end : {drawer.FirstPoint(), drawer.LastPoint()}) {
                TCartesian v = ConicPoint(shape, end->parameter);
                // The length is measured from the parent, which is the origin of the orbit frame,
                // so no rotation is needed to compare it with 50.
                EXPECT_NEAR(v.Length(), 50.0, 1e-6) << c.e;
            }
        }
    }
}

// The near part is the side of the orbit towards the observer, drawn after the parent.
TEST(OrbitDrawer, NearAndFarPartsLieInFrontOfAndBehindTheParent) {
    const TCartesian parent(2, -1, 20);
    const TOrbitShape shape = OrbitScene::Shape(1.0, 0.2, parent, 75 * kDegree, 40 * kDegree, 10 * kDegree);
    OrbitScene scene(parent, 3000);
    TOrbitDrawer drawer(shape, scene.view, false, 7, false);
    ASSERT_FALSE(drawer.IsFailed());
    auto distancesOf = [&](int32_t part) {
        // The canvas keeps what was drawn before, so it is cleared to leave only the segments of
        // this part. Each start is then traced back to its ring point by screen position to get
        // the distance from the observer.
        scene.canvas.segments.clear();
        drawer.DrawPart(part);
        std::vector<double> d;
        for (const Segment& s : scene.canvas.segments)
            for (const TOrbitPoint* p : Ring(drawer))
                if (p->screenPoint == s.from) d.push_back(p->distance);
        return d;
    };
    // A point level with the parent but X to the side is farther off by about X² / 2D. The
    // farthest point is 1.2 from the parent, and 1.2² = 1.44 is taken as 1.5. With D about 20.12
    // the slack comes to roughly 0.037.
    const double slack = 1.5 / (2 * parent.Length());   // about |X|² / 2D of the farthest point
    const std::vector<double> nearPart = distancesOf(kOrbitNearPart);
    const std::vector<double> farPart = distancesOf(kOrbitFarPart);
    ASSERT_GT(nearPart.size(), 10u);
    ASSERT_GT(farPart.size(), 10u);
    for (double d : nearPart) EXPECT_LT(d, parent.Length() + slack);
    for (double d : farPart) EXPECT_GT(d, parent.Length() - slack);
    // Both parts must reach well past the slack, so that a part made only of points level with the
    // parent would not pass.
    EXPECT_LT(*std::min_element(nearPart.begin(), nearPart.end()), parent.Length() - 0.5);
    EXPECT_GT(*std::max_element(farPart.begin(), farPart.end()), parent.Length() + 0.5);
}

TEST(OrbitDrawer, ShadesByDistanceAndBrightness) {
    const TCartesian parent(0, -1.5, 3);
    const TRGBColor orange(0xFFFF, 0x8000, 0x2000);
    struct Case { int32_t brightness; bool inverted; };
    // Inverted drawing must ignore the brightness: even at 0 every point keeps the full colour,
    // where the normal case turns black. 70000 lies above the 16-bit range, and the nearest point
    // must still have exactly the orbit's colour.
    for (const Case c : {Case{49152, false}, Case{0, false}, Case{0, true}, Case{70000, false}}) {
        TOrbitShape shape = OrbitScene::Shape(1.0, 0.5, parent, 60 * kDegree, 0, 0);
        shape.colour = orange;
        OrbitScene scene(parent, 500);
        scene.view.settings.orbitBrightness = c.brightness;
        TOrbitDrawer drawer(shape, scene.view, false, 7, c.inverted);
        const std::vector<TOrbitPoint*> ring = Ring(drawer);
        const auto [nearest, farthest] = std::minmax_element(
            ring.begin(), ring.end(), [](const TOrbitPoint* x, const TOrbitPoint* y) { return x->distance < y->distance; });
        if (c.inverted) {
            for (const TOrbitPoint* p : ring) EXPECT_EQ(p->colour, orange);
        } else if (c.brightness == 0) {
            for (const TOrbitPoint* p : ring) EXPECT_EQ(p->colour, TRGBColor(0, 0, 0));
        } else {
            EXPECT_EQ((*nearest)->colour, orange) << c.brightness;
            EXPECT_LT((*farthest)->colour.Red(), 0xC000) << c.brightness;
            // The far side is dimmed but not lost: its red stays at or above 6553, a tenth of the
            // full value.
            EXPECT_GE((*farthest)->colour.Red(), 0xFFFF / 10) << c.brightness;
        }
    }
}

// A face-on orbit far away is shaded against its own size, so it stays almost evenly bright.
TEST(OrbitDrawer, FaceOnFarOrbitStaysEvenlyBright) {
    const TCartesian parent(0.001, 0.002, 600);
    TOrbitShape shape = OrbitScene::Shape(1.0, 0.5, parent);
    OrbitScene scene(parent, 100000);
    TOrbitDrawer drawer(shape, scene.view, false, 7, false);
    // The limit is about 64224 out of 65535, and it holds for every point of the ring, not for an
    // average.
    for (const TOrbitPoint* p : Ring(drawer)) EXPECT_GT(p->colour.Red(), 0xFFFF * 0.98);
}

// Looking exactly along the orbit's axis leaves the sight-line and limb points undefined:
// the orbit is still drawn whole, and no line leads to a point that projects nowhere.
TEST(OrbitDrawer, OrbitSeenExactlyAlongItsAxisDrawsNoLineToNowhere) {
    for (double e : {0.3, 1.5}) {
        // The open orbit runs out to 50 from its parent, so it is viewed from 150, while a
        // distance of 3 is enough for the closed one.
        const TCartesian parent(0, 0, e < 1 ? 3 : 150);
        OrbitScene scene(parent, e < 1 ? 600 : 300);
        TOrbitDrawer drawer(OrbitScene::Shape(1.0, e, parent), scene.view, false, 7, false);
        ASSERT_FALSE(drawer.IsFailed());
        drawer.DrawPart(kOrbitFarPart);
        drawer.DrawPart(kOrbitNearPart);
        for (const Segment& s : scene.canvas.segments) {
            EXPECT_TRUE(std::isfinite(s.from.h) && std::isfinite(s.from.v)) << e;
            EXPECT_TRUE(std::isfinite(s.to.h) && std::isfinite(s.to.v)) << e;
        }
        // An empty canvas would pass the checks above, so a minimum number of segments shows that
        // the orbit was drawn.
        EXPECT_GT(scene.canvas.segments.size(), 8u) << e;
    }
}
