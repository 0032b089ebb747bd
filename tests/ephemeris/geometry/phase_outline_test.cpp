// The night side's outline on a disc: the lit area left over equals the illuminated
// fraction, the dark part lies away from the Sun, and the end states.
#include "ephemeris/geometry/phase_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using phase_outline::MakePhaseOutline;

double PolygonArea(const std::vector<FPoint>& p) {
    double twice = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const FPoint& a = p[i];
        const FPoint& b = p[(i + 1) % p.size()];
        twice += double(a.h) * b.v - double(b.h) * a.v;
    }
    return std::fabs(twice) / 2.0;
}

bool Inside(const std::vector<FPoint>& p, double v, double h) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].v > v) != (p[j].v > v) &&
            h < (p[j].h - p[i].h) * (v - p[i].v) / (double(p[j].v) - p[i].v) + p[i].h)
            in = !in;
    }
    return in;
}

struct Case {
    double phaseCosine;
    double radius;
    FPoint sunward;
};

// The lit area is the disc less the polygon: k π r² with k = (1 + cos i) / 2, to the
// accuracy of the polygon's chords.
TEST(PhaseOutline, LitAreaIsTheIlluminatedFraction) {
    for (const Case& c : {Case{-0.95, 400.0, {0.0f, 1.0f}}, Case{-0.5, 250.0, {3.0f, -4.0f}},
                          Case{0.0, 100.0, {-1.0f, 0.0f}}, Case{0.3, 600.0, {1.0f, 1.0f}},
                          Case{0.9, 80.0, {0.0f, -2.0f}}}) {
        const phase_outline::TPhaseOutline outline = MakePhaseOutline({300.0f, 500.0f}, c.radius, c.phaseCosine, c.sunward);
        ASSERT_EQ(outline.state, phase_outline::kPaintOutline) << c.phaseCosine;
        const double disc = std::numbers::pi * c.radius * c.radius;
        const double k = (1.0 + c.phaseCosine) / 2.0;
        EXPECT_NEAR((disc - PolygonArea(outline.points)) / disc, k, 0.005) << c.phaseCosine;
    }
}

// The dark part lies on the side away from the sunward direction; a crescent's dark part
// covers the centre, a gibbous one's does not.
TEST(PhaseOutline, DarkPartFacesAwayFromTheSun) {
    const FPoint centre{200.0f, 200.0f};
    const double r = 100.0;
    const FPoint sunward{0.6f, 0.8f};   // unit, pointing down and right
    for (double c : {-0.6, 0.6}) {
        const auto outline = MakePhaseOutline(centre, r, c, sunward);
        ASSERT_EQ(outline.state, phase_outline::kPaintOutline);
        const auto at = [&](double along) {
            return Inside(outline.points, centre.v + along * r * sunward.v, centre.h + along * r * sunward.h);
        };
        EXPECT_TRUE(at(-0.98)) << c;    // the limb away from the Sun is dark
        EXPECT_FALSE(at(0.98)) << c;    // the bright limb is lit
        EXPECT_EQ(at(0.0), c < 0.0) << c;
        // The terminator crosses the axis at −r cos i.
        EXPECT_FALSE(at(-c + 0.03)) << c;
        EXPECT_TRUE(at(-c - 0.03)) << c;
    }
}

TEST(PhaseOutline, EndStatesCarryNoPolygon) {
    struct End {
        double phaseCosine;
        double radius;
        FPoint sunward;
        uint8_t state;
    };
    const double nan = std::nan("");
    for (const End& e : {End{-0.999995, 50.0, {1.0f, 0.0f}, phase_outline::kPaintWholeDisc},
                         End{0.9999995, 50.0, {1.0f, 0.0f}, phase_outline::kPaintNothing},
                         End{nan, 50.0, {1.0f, 0.0f}, phase_outline::kPaintNothing},
                         End{-0.2, 50.0, {0.0f, 0.0f}, phase_outline::kPaintWholeDisc},
                         End{0.2, 50.0, {0.0f, 0.0f}, phase_outline::kPaintNothing},
                         End{-0.2, nan, {1.0f, 0.0f}, phase_outline::kPaintWholeDisc},
                         End{0.2, 0.0, {1.0f, 0.0f}, phase_outline::kPaintNothing}}) {
        const auto outline = MakePhaseOutline({0.0f, 0.0f}, e.radius, e.phaseCosine, e.sunward);
        EXPECT_EQ(outline.state, e.state) << e.phaseCosine << " " << e.radius;
        EXPECT_TRUE(outline.points.empty());
    }
    // Just inside the thresholds there is an outline.
    EXPECT_EQ(MakePhaseOutline({0.0f, 0.0f}, 50.0, -0.99998, {1.0f, 0.0f}).state, phase_outline::kPaintOutline);
    EXPECT_EQ(MakePhaseOutline({0.0f, 0.0f}, 50.0, 0.999998, {1.0f, 0.0f}).state, phase_outline::kPaintOutline);
}

}  // namespace
