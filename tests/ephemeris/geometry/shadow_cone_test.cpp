// Shadow cones: the Earth's umbra and penumbra at the Moon against the textbook similar
// triangles, how deep a receiver sits, the antumbra's limit, reach, outline point counts,
// the terminator ring and the cones' edge directions.
#include "ephemeris/geometry/shadow_cone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ephemeris/kepler/rotations.h"

namespace {

using shadow_cone::ComputeShadowCone;
using shadow_cone::TShadowInputs;

constexpr double kKm = 1.0 / 149597870.66;   // AU
constexpr double kSunRadius = 695990.0 * kKm;
constexpr double kEarthRadius = 6378.14 * kKm;
constexpr double kMoonRadius = 1737.4 * kKm;
constexpr double kMoonDistance = 384400.0 * kKm;

// The Earth 1 AU from the Sun on the x axis and the Moon behind it at distance sep, offset b
// from the axis.
TShadowInputs EarthOnMoon(double axisOffset, double separation = kMoonDistance) {
    TShadowInputs in;
    in.casterPosition = TCartesian(1.0, 0.0, 0.0);
    in.receiverPosition = TCartesian(1.0 + std::sqrt(separation * separation - axisOffset * axisOffset), axisOffset, 0.0);
    in.separation = separation;
    in.receiverRadius = kMoonRadius;
    in.casterRadius = kEarthRadius;
    return in;
}

// Textbook, for a caster 1 AU from the Sun: the umbra's apex lies Rc·D/(Rs − Rc) behind the
// caster, the penumbra's Rc·D/(Rs + Rc) in front of it; radii grow linearly from there.
double TextbookUmbra(double behind) {
    const double apex = kEarthRadius * 1.0 / (kSunRadius - kEarthRadius);
    return kEarthRadius * (1.0 - behind / apex);
}
double TextbookPenumbra(double behind) {
    const double apex = kEarthRadius * 1.0 / (kSunRadius + kEarthRadius);
    return kEarthRadius * (1.0 + behind / apex);
}

TEST(ShadowCone, EarthsShadowAtTheMoon) {
    const shadow_cone::TShadowCone cone = ComputeShadowCone(EarthOnMoon(0.0));
    const double behind = kMoonDistance - kMoonRadius;   // the Moon's near surface
    EXPECT_NEAR(cone.length, behind, 1e-15);
    EXPECT_NEAR(cone.umbra / kKm, TextbookUmbra(behind) / kKm, 1.0);
    // The penumbra's slope takes in the receiver's radius beside the Sun's and the caster's.
    EXPECT_NEAR(cone.penumbra / kKm, (TextbookPenumbra(behind) + behind * kMoonRadius) / kKm, 1.0);
    // About 2.7 Moon diameters of umbra.
    EXPECT_NEAR(cone.umbra / kMoonRadius, 2.65, 0.05);
    EXPECT_TRUE(cone.hasUmbra);
    EXPECT_TRUE(cone.total);
    EXPECT_EQ(cone.depth, 1.0);
}

// Off the axis (beyond the Moon's radius, so the cone is met at the Moon's distance) the
// depth falls from 1 where the Moon's far edge touches the umbra's edge to 0 at twice the
// umbra's radius; only wholly inside is the eclipse total.
TEST(ShadowCone, DepthFallsLinearlyAcrossTheUmbra) {
    const double u = TextbookUmbra(kMoonDistance);
    struct Case {
        double edge;   // (b + rr) / u
        double depth;
        bool total;
    };
    for (const Case& c : {Case{0.95, 1.0, true}, Case{1.25, 0.75, false}, Case{1.5, 0.5, false},
                          Case{2.0, 0.0, false}, Case{2.5, 0.0, false}}) {
        const double b = c.edge * u - kMoonRadius;
        const shadow_cone::TShadowCone cone = ComputeShadowCone(EarthOnMoon(b));
        EXPECT_NEAR(cone.axisDistance, b, 1e-15);
        EXPECT_NEAR(cone.depth, c.depth, 1e-6) << c.edge;
        EXPECT_EQ(cone.total, c.total) << c.edge;
    }
    // A receiver wider than the umbra is never deep in it.
    TShadowInputs wide = EarthOnMoon(0.0);
    wide.receiverRadius = 2.0 * u;
    EXPECT_EQ(ComputeShadowCone(wide).depth, 0.0);
}

// Past the umbra's tip the antumbra is tolerated up to a hundredth of the caster's radius.
TEST(ShadowCone, AntumbraWithinOnePercentKeepsTheUmbra) {
    const double apex = kEarthRadius / (kSunRadius - kEarthRadius);
    const double limit = 1.01 * apex;   // where u = −Rc / 100
    for (double separation : {0.9 * apex, 0.999 * limit, 1.001 * limit}) {
        TShadowInputs in = EarthOnMoon(3.0 * kMoonRadius, separation);
        const shadow_cone::TShadowCone cone = ComputeShadowCone(in);
        EXPECT_EQ(cone.hasUmbra, separation < limit) << separation / apex;
        if (separation > apex) {
            EXPECT_EQ(cone.umbra, 0.0);
        }
    }
}

TEST(ShadowCone, ReachCountsThePenumbraOrTheUmbra) {
    shadow_cone::TShadowCone cone;
    cone.axisDistance = 10.0;
    cone.umbra = 2.0;
    cone.penumbra = 6.0;
    EXPECT_TRUE(shadow_cone::ShadowReaches(cone, 3.0, true));    // 9 ≥ 9
    EXPECT_FALSE(shadow_cone::ShadowReaches(cone, 2.9, true));
    EXPECT_FALSE(shadow_cone::ShadowReaches(cone, 3.0, false));  // 5 < 9
    EXPECT_TRUE(shadow_cone::ShadowReaches(cone, 7.0, false));
}

TEST(ShadowCone, OutlinePointCounts) {
    struct Case {
        double a, b;
        int32_t n;
    };
    for (const Case& c : {Case{16, 4, 16}, Case{0, 0, 8}, Case{4, 1, 8}, Case{625, 0, 100}, Case{10000, 0, 100},
                          Case{1e300, 0, 100}, Case{-4, -9, 8}, Case{std::nan(""), std::nan(""), 8}})
        EXPECT_EQ(shadow_cone::ShadowOutlinePointCount(c.a, c.b), c.n) << c.a << " " << c.b;
}

// The terminator lies across the sunlight: four points at right angles, radius + extra
// long, flattened along the body's axis.
TEST(ShadowCone, TerminatorRingAcrossTheSunlight) {
    const TMatrix3x3 orientation = MatProduct(ActiveRotationZ(0.3), ActiveRotationX(0.5));
    const TCartesian sunToBody(0.8, 0.5, 0.2);
    const std::vector<TCartesian> round = shadow_cone::MakeTerminatorRing(sunToBody, orientation, 1.0, 0.0, 4, 0.5);
    const std::vector<TCartesian> flat = shadow_cone::MakeTerminatorRing(sunToBody, orientation, 1.0, 0.1, 4, 0.5);
    ASSERT_EQ(round.size(), 4u);
    ASSERT_EQ(flat.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(round[i].Length(), 1.5, 1e-12);
        EXPECT_NEAR(TCartesian::Dot(round[i], sunToBody), 0.0, 1e-12);
        EXPECT_NEAR(TCartesian::Dot(round[i], round[(i + 1) % 4]), 0.0, 1e-12);
        TCartesian r, f;
        TMatrix3x3::TransposeTimes(r, orientation, round[i]);
        TMatrix3x3::TransposeTimes(f, orientation, flat[i]);
        EXPECT_NEAR(f.z, 0.9 * r.z, 1e-12);
        EXPECT_NEAR(f.x, r.x, 1e-12);
    }
}

// From a ring point q across the axis, the umbra's edge leans toward −q and the penumbra's
// toward +q, each by the Sun's angular radius seen from the caster.
TEST(ShadowCone, EdgeDirectionsLeanByTheSunsRadius) {
    const TCartesian caster(0.0, 5.2, 0.0);
    const double alpha = std::asin(0.0046524 / 5.2);
    const std::vector<TCartesian> ring{TCartesian(0.0005, 0, 0), TCartesian(0, 0, -0.0005)};
    std::vector<TCartesian> umbra, penumbra;
    shadow_cone::MakeShadowEdgeDirections(caster, ring, umbra, penumbra);
    ASSERT_EQ(umbra.size(), 2u);
    ASSERT_EQ(penumbra.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        TCartesian q = ring[i];
        q.Normalize();
        EXPECT_NEAR(TCartesian::Dot(umbra[i], q), -std::sin(alpha), 1e-12) << i;
        EXPECT_NEAR(TCartesian::Dot(penumbra[i], q), std::sin(alpha), 1e-12) << i;
        EXPECT_NEAR(umbra[i].y, std::cos(alpha), 1e-12) << i;
        EXPECT_NEAR(penumbra[i].y, std::cos(alpha), 1e-12) << i;
    }
}

}  // namespace
