// The location scroller's trackball: a drag turns the ball's point under the press onto the
// point under the pointer, points off the ball lie on its rim, a drag too short to measure
// gives no turn and never a not-a-number; the gain near a body and the walking ceiling.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/vectors.h"
#include "scene/view/trackball.h"

namespace {

const FRect kFrame{0.0f, 0.0f, 300.0f, 400.0f};

// The ball's point under a pane point, as the trackball defines it.
TCartesian Ball(FPoint p) {
    const double r2 = 400.0 * 400.0 + 300.0 * 300.0;
    const double x = p.v - 150.0, y = 200.0 - p.h;
    TCartesian v(x, y, r2 > x * x + y * y ? std::sqrt(r2 - x * x - y * y) : 0.0);
    v.Normalize();
    return v;
}

TEST(Trackball, TheDragTurnsThePressedPointOntoThePointer) {
    const struct {
        FPoint from, to;
    } cases[] = {
        {{150, 200}, {150, 260}},   // across from the centre
        {{100, 120}, {180, 300}},
        {{20, 380}, {290, 10}},
        {{-900, 200}, {150, 900}},  // off the ball: on its rim
    };
    for (const auto& c : cases) {
        TMatrix3x3 m;
        TrackballRotation(kFrame, c.from, c.to, 1.0, m);
        TCartesian turned;
        TMatrix3x3::TransposeTimes(turned, m, Ball(c.from));
        const TCartesian wanted = Ball(c.to);
        EXPECT_NEAR(turned.x, wanted.x, 1e-9) << c.to.v << "," << c.to.h;
        EXPECT_NEAR(turned.y, wanted.y, 1e-9);
        EXPECT_NEAR(turned.z, wanted.z, 1e-9);
    }
}

TEST(Trackball, TheGainScalesTheAngle) {
    TMatrix3x3 single, twice;
    TrackballRotation(kFrame, {150, 200}, {150, 230}, 1.0, single);
    TrackballRotation(kFrame, {150, 200}, {150, 230}, 2.0, twice);
    auto angle = [](const TMatrix3x3& m) { return std::acos((m.m[0][0] + m.m[1][1] + m.m[2][2] - 1.0) / 2.0); };
    EXPECT_GT(angle(single), 0.01);
    EXPECT_NEAR(angle(single) * 2.0, angle(twice), 1e-9);
}

TEST(Trackball, NoTurnIsNeverANumberThatIsNot) {
    for (const FPoint p : {FPoint{150, 200}, FPoint{3, 7}, FPoint{299.9f, 399.9f}, FPoint{-1e6f, 1e6f}}) {
        TMatrix3x3 m;
        TrackballRotation(kFrame, p, FPoint{p.v + 1e-4f, p.h}, 2.5, m);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_FALSE(std::isnan(m.m[i][j])) << p.v << "," << p.h;
    }
}

TEST(Trackball, TheGainFallsNearTheSurface) {
    const struct {
        double setting;
        bool control, onSurface;
        double elevation, radius, gain;
    } cases[] = {
        {2.5, true, true, 1e9, 1e6, 0.1},     // Ctrl
        {2.5, false, false, 10.0, 1e6, 2.5},  // in space
        {2.5, false, true, 2e6, 1e6, 2.5},    // higher than a radius
        {2.5, false, true, 1e5, 1e6, 1.0},    // 2.5 x 4 x 0.1
        {2.5, false, true, 1.0, 1e6, 0.1},    // on the ground: the lowest
        {2.5, false, true, 5e5, 1e6, 2.5},    // 5.0 capped at the setting
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TrackballGain(c.setting, c.control, c.onSurface, c.elevation, c.radius), c.gain, 1e-12)
            << c.elevation;
}

TEST(Trackball, TheWalkingCeiling) {
    EXPECT_NEAR(SurfaceWalkCeiling(4.2635232519425197e-05), 8000.0, 1e-9);
    EXPECT_DOUBLE_EQ(SurfaceWalkCeiling(4.2635232519425197e-05 / 10.0), 1000.0);
}

}  // namespace
