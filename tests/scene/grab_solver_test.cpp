// The grab search: the grabbed sky direction comes back under the pointer, in every kind
// of projection, across the pole, and with no answer outside the sky.
#include "scene/view/grab_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"
#include "scene/view/view_motion.h"
#include "support/angle_units.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

using caelix_test::kDegree;
constexpr int32_t kKinds[] = {kProjectionFlat, kProjectionMirrorLeftRight, kProjectionMirrorTopBottom,
                              kProjectionMirrorBoth};

std::unique_ptr<TProjector> MakeView(int32_t kind, double latitude, double fieldDegrees) {
    const double scale = 400.0 / (fieldDegrees * kDegree);
    return MakeProjector(kind, VPoint{300, 400}, latitude, 1.0, scale, nullptr);
}

// Where the direction grabbed at from lands after the pointer moved to to.
double MissAfterDrag(TProjector& projector, QDPoint from, QDPoint to) {
    TCartesian grabbed;
    if (!projector.UnprojectToBaseFrame(FPoint{float(from.v), float(from.h)}, grabbed)) return -1.0;
    SolveGrabGaze(to, grabbed, &projector, false);
    VPoint p;
    projector.ProjectBaseVectorToVPoint(grabbed, p);
    return std::abs(double(p.h) - to.h) + std::abs(double(p.v) - to.v);
}

struct DragCase {
    double latitudeDegrees;
    double fieldDegrees;
    QDPoint from;
    QDPoint to;
};

TEST(GrabSolver, TheGrabbedDirectionStaysUnderThePointerInEveryProjection) {
    const DragCase cases[] = {
        {10.0, 60.0, {150, 200}, {170, 260}},    // a short diagonal drag
        {30.0, 90.0, {100, 100}, {220, 330}},    // a long one across the middle
        {-40.0, 20.0, {150, 200}, {120, 150}},   // a narrow field in the south
        {70.0, 60.0, {170, 200}, {150, 240}},    // near the pole
    };
    for (int32_t kind : kKinds) {
        for (const DragCase& c : cases) {
            auto projector = MakeView(kind, c.latitudeDegrees * kDegree, c.fieldDegrees);
            const double miss = MissAfterDrag(*projector, c.from, c.to);
            EXPECT_GE(miss, 0.0);
            EXPECT_LE(miss, 1.0) << "kind " << kind << " latitude " << c.latitudeDegrees << " to (" << c.to.v << ", "
                                 << c.to.h << ")";
        }
    }
}

TEST(GrabSolver, SmallStepsFollowAPointBeyondThePoleUpToThePole) {
    for (int32_t kind : kKinds) {
        auto projector = MakeView(kind, 75.0 * kDegree, 70.0);
        // The pole lies 86 pixels above the middle (below it when the view is mirrored top
        // to bottom); a point beyond it is pulled toward the middle, which raises the gaze
        // to the pole: beyond the pole the latitude correction changes its sign.
        const bool mirrored = projector->IsMirroredTopBottom();
        const int16_t startV = mirrored ? 270 : 30;
        const int16_t stepV = mirrored ? -4 : 4;
        TCartesian grabbed;
        ASSERT_TRUE(projector->UnprojectToBaseFrame(FPoint{float(startV), 200.0f}, grabbed));
        for (int16_t i = 1; i <= 20; ++i) {
            const QDPoint to{int16_t(startV + i * stepV), int16_t(200 + i / 2)};
            SolveGrabGaze(to, grabbed, projector.get(), false);
            VPoint p;
            projector->ProjectBaseVectorToVPoint(grabbed, p);
            ASSERT_LE(std::abs(double(p.h) - to.h) + std::abs(double(p.v) - to.v), 1.0)
                << "kind " << kind << " at step " << i;
        }
        EXPECT_GT(projector->GetGaze().latitude, 85.0 * kDegree) << "kind " << kind;
    }
}

TEST(GrabSolver, NoProjectorOrNoSkyUnderThePointerChangesNothing) {
    EXPECT_LT(SolveGrabGaze(QDPoint{10, 10}, TCartesian(1.0, 0.0, 0.0), nullptr, false), 0.0);
    // Far outside the pane lies no sky at all.
    auto projector = MakeProjector(kProjectionFlat, VPoint{300, 400}, 0.0, 1.0, 400.0, nullptr);
    const TSpherical before = projector->GetGaze();
    EXPECT_LT(SolveGrabGaze(QDPoint{-3000, -3000}, TCartesian(1.0, 0.0, 0.0), projector.get(), false), 0.0);
    EXPECT_EQ(projector->GetGaze().latitude, before.latitude);
    EXPECT_EQ(projector->GetGaze().longitude, before.longitude);
}

}  // namespace

// ---- zooming about a point ----

// The sky as the program shows it: the local horizon frame, the projection centre lowered
// toward the horizon, and a horizon limit of half a radian that the gaze may lie below.
class ZoomAboutPoint : public testing::Test {
protected:
    void SetUp() override {
        mSaved = GetScenePreferences();
        GetScenePreferences() = TScenePreferences();
        mLocalizer = std::make_unique<TLocalizer>(&mSituation);
        mLocalizer->SetMode(cmd_OrientLocal);
    }
    void TearDown() override { GetScenePreferences() = mSaved; }
    std::unique_ptr<TProjector> MakeView(double altitudeDegrees, double fieldDegrees) {
        auto projector = MakeProjector(kProjectionFlat, VPoint{830, 1250}, altitudeDegrees * kDegree, 0.3,
                                       1250.0 / (fieldDegrees * kDegree), mLocalizer.get());
        projector->SetMinimumAltitude(0.5);
        EXPECT_FALSE(projector->IsCentred());
        return projector;
    }
    // Where the direction under the point lands after the scale is multiplied by factor.
    static double MissAfterZoom(TProjector& projector, QDPoint point, double factor, bool keepLevel) {
        const TZoomAnchor anchor = AnchorZoomAt(projector, point);
        EXPECT_TRUE(anchor.onSky);
        projector.SetScale(projector.GetScale() * factor, true);
        KeepAnchorUnderPoint(projector, point, anchor, keepLevel);
        FPoint p;
        projector.ProjectBaseVectorToFPoint(anchor.under, p);
        return std::hypot(double(p.h) - point.h, double(p.v) - point.v);
    }

    clock_test::FakeSituation<TLocation> mSituation;
    std::unique_ptr<TLocalizer> mLocalizer;
    TScenePreferences mSaved;
};

// Within a tenth of a pixel: a run of wheel notches must not creep.
TEST_F(ZoomAboutPoint, TheSkyUnderThePointerStaysWithinATenthOfAPixel) {
    struct Case {
        const char* what;
        double altitudeDegrees;
        double fieldDegrees;
        QDPoint point;
        double factor;
        bool keepLevel;
    };
    const Case cases[] = {
        // At the horizon, below the horizon limit: holding the view level must not lift it.
        {"wide, gaze below the limit, point high right", 0.0, 100.0, {104, 945}, 1.07, true},
        {"wide, gaze below the limit, point low left", 0.0, 100.0, {700, 200}, 1.07, true},
        {"wide, zooming out", 0.0, 100.0, {104, 945}, 1.0 / 1.07, true},
        {"gaze above the limit, point above the middle", 45.0, 60.0, {200, 300}, 1.2, true},
        {"narrow field, no level", 40.0, 2.0, {100, 1100}, 2.0, false},
        {"arcseconds", 40.0, 0.01, {600, 100}, 2.0, false},
    };
    for (const Case& c : cases) {
        auto projector = MakeView(c.altitudeDegrees, c.fieldDegrees);
        EXPECT_LE(MissAfterZoom(*projector, c.point, c.factor, c.keepLevel), 0.1) << c.what;
    }
}

// A gaze above the horizon limit stays above it, even when the point would need it lower.
TEST_F(ZoomAboutPoint, AGazeAboveTheLimitIsHeldThere) {
    auto projector = MakeView(30.0, 100.0);
    MissAfterZoom(*projector, QDPoint{800, 625}, 1.0 / 1.07, true);
    EXPECT_GE(projector->GetGaze().latitude, 0.5 - 1e-12);
}

TEST_F(ZoomAboutPoint, NoSkyUnderThePointKeepsTheGaze) {
    auto projector = MakeView(20.0, 100.0);
    const TSpherical before = projector->GetGaze();
    const TZoomAnchor anchor = AnchorZoomAt(*projector, QDPoint{-30000, -30000});
    EXPECT_FALSE(anchor.onSky);
    EXPECT_LT(KeepAnchorUnderPoint(*projector, QDPoint{-30000, -30000}, anchor, true), 0.0);
    EXPECT_EQ(projector->GetGaze().latitude, before.latitude);
    EXPECT_EQ(projector->GetGaze().longitude, before.longitude);
}

// The start view near the horizon, on the Earth's ground with the horizon limit on: the
// Earth's panorama reaches down to the nadir, so the limit stays at the horizon and a 1 px
// drag turns the view by about a pixel. Without a panorama the limit is the view's half width
// above the horizon (at most half a radian) and the drag lifts the view up to it.
TEST_F(ZoomAboutPoint, AOnePixelDragFromTheStartViewTurnsItByAboutAPixel) {
    const double field = 100.0 * kDegree, width = 1250.0, pixel = field / width;
    const struct {
        const char* what;
        double panoramaLowerEdge;
        double expectedTurnAtMost, expectedTurnAtLeast;
    } cases[] = {
        {"the Earth's panorama, down to the nadir", -90.0 * kDegree, 2.5 * pixel, 0.25 * pixel},
        {"no panorama", 0.0, 0.5, 20.0 * kDegree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto projector = MakeView(3.0, 100.0);
        THorizonLimitInput input;
        input.horizonAltitude = -34.0 / 60.0 * kDegree;
        input.onBody = true;
        input.panoramaLowerEdge = c.panoramaLowerEdge;
        input.halfViewWidth = width / 2.0 * projector->GetRadiansPerPixel();
        projector->SetMinimumAltitude(ComputeHorizonLimit(input));
        const QDPoint from{300, 600}, to{300, 601};
        TCartesian grabbed, before, after;
        ASSERT_TRUE(projector->UnprojectToBaseFrame(FPoint{float(from.v), float(from.h)}, grabbed));
        projector->GetGazeInFrame(kFrameLocal, before);
        SolveGrabGaze(to, grabbed, projector.get(), true);
        projector->GetGazeInFrame(kFrameLocal, after);
        const double turn = AngleBetween(before, after, false);
        EXPECT_LE(turn, c.expectedTurnAtMost);
        EXPECT_GE(turn, c.expectedTurnAtLeast);
    }
}
