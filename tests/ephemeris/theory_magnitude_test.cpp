// The magnitude laws on their worked cases: the Sun's cap, comets, the planets' formulas with
// Saturn's rings, the thin-crescent floor, the umbra test and the chop to 16 bits.
#include "ephemeris/theories/magnitude_laws.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace magnitude_laws;

TEST(TheoryMagnitude, SunAndComets) {
    EXPECT_DOUBLE_EQ(SunMagnitude(-2674.0, 0.01), -3674.0);
    EXPECT_DOUBLE_EQ(SunMagnitude(-2674.0, 1e6), 200.0);
    EXPECT_DOUBLE_EQ(CometMagnitude(500.0, 1.0, 10.0, 10.0), 1500.0);
}

TEST(TheoryMagnitude, PlanetFormulas) {
    // Full phase (c = 1, i = 0) with Δ·r = 1 leaves the base.
    struct Case {
        int32_t code;
        double base;
    };
    const Case cases[] = {{2, -42.0}, {3, -440.00000000000006}, {6, -152.0}, {9, -940.0}, {17, -888.0000000000001},
                          {28, -719.0}, {34, -687.0}, {37, -101.0}};
    for (const Case& c : cases) {
        const auto m = FormulaMagnitude(c.code, 0.5, 2.0, 1.0, 0.0);
        ASSERT_TRUE(m.has_value()) << c.code;
        EXPECT_DOUBLE_EQ(*m, c.base) << c.code;
    }
    EXPECT_FALSE(FormulaMagnitude(5, 1.0, 1.0, 1.0, 0.0).has_value());
    EXPECT_FALSE(FormulaMagnitude(38, 1.0, 1.0, 1.0, 0.0).has_value());
    // Phase 90°: x = 0.9; Mars 1.6x; Neptune ignores the phase; Mercury's cubic.
    EXPECT_NEAR(*FormulaMagnitude(6, 1.0, 1.0, 0.0, 0.0), -152.0 + 144.0, 1e-9);
    EXPECT_DOUBLE_EQ(*FormulaMagnitude(34, 1.0, 1.0, 0.0, 0.0), -687.0);
    EXPECT_NEAR(*FormulaMagnitude(2, 1.0, 1.0, 0.0, 0.0), -42.0 + 100 * (3.8 * 0.9 - 2.73 * 0.81 + 2.0 * 0.729), 1e-9);
    // Saturn's ring term counts only for Saturn; a cosine rounded past 1 is not NaN.
    EXPECT_DOUBLE_EQ(*FormulaMagnitude(17, 1.0, 1.0, 1.0, -1.35), -888.0000000000001 - 135.0);
    EXPECT_DOUBLE_EQ(*FormulaMagnitude(9, 1.0, 1.0, 1.0, -1.35), -940.0);
    EXPECT_FALSE(std::isnan(*FormulaMagnitude(9, 1.0, 1.0, 1.0 + 2e-16, 0.0)));
}

TEST(TheoryMagnitude, SaturnRingTermByOpening) {
    const TCartesian pole(0.0, 0.0, 1.0);
    EXPECT_NEAR(SaturnRingTerm(pole, TCartesian(1.0, 0.0, 0.0)), 0.0, 1e-15);   // edge-on
    EXPECT_NEAR(SaturnRingTerm(pole, TCartesian(0.0, 0.0, 1.0)), -1.35, 1e-15);  // face-on
    EXPECT_NEAR(SaturnRingTerm(pole, TCartesian(0.0, 0.0, -1.0)), -1.35, 1e-15);
    const double s = std::sin(0.4);
    EXPECT_NEAR(SaturnRingTerm(pole, TCartesian(std::cos(0.4), 0.0, s)), -2.6 * s + 1.25 * s * s, 1e-12);
}

TEST(TheoryMagnitude, BrightestOverTheOrbit) {
    // Neptune's formula has no phase term: the least value is at opposition from perihelion.
    EXPECT_NEAR(*BrightestFormulaMagnitude(34, 29.8, 30.3, 0.0), -687.0 + 500.0 * std::log10(29.8 * 28.8), 1e-4);
    // Mars at a perihelic opposition, whichever end is given first.
    const double mars = -152.0 + 500.0 * std::log10(1.381 * 0.381);
    EXPECT_NEAR(*BrightestFormulaMagnitude(6, 1.381, 1.666, 0.0), mars, 1e-4);
    EXPECT_NEAR(*BrightestFormulaMagnitude(6, 1.666, 1.381, 0.0), mars, 1e-4);
    // An inner planet is not brightest at inferior conjunction, where it turns its night side.
    const double venus = *BrightestFormulaMagnitude(3, 0.718, 0.728, 0.0);
    EXPECT_GT(venus, *FormulaMagnitude(3, 0.282, 0.718, 1.0, 0.0));
    EXPECT_LT(venus, *FormulaMagnitude(3, 1.718, 0.718, 1.0, 0.0));
    EXPECT_NEAR(venus, -460.0, 10.0);   // greatest brilliancy
    EXPECT_FALSE(BrightestFormulaMagnitude(5, 1.0, 1.0, 0.0).has_value());
}

// A comet and an asteroid at perihelion, the Earth wherever it makes them brightest.
TEST(TheoryMagnitude, BrightestSmallBodies) {
    // Beyond the Earth's orbit: opposition, Δ = q − 1 and full phase.
    const struct {
        double H, q, slope;
    } outer[] = {{333.0, 2.549, 10.0}, {320.0, 2.153, 4.0}, {1000.0, 1.5, 25.0}};
    for (const auto& c : outer) {
        EXPECT_NEAR(*BrightestMinorBodyMagnitude(c.H, c.q), c.H + 500.0 * std::log10(c.q * (c.q - 1.0)), 1e-6) << c.q;
        EXPECT_NEAR(*BrightestCometMagnitude(c.H, c.q, c.slope),
                    c.H + 500.0 * std::log10(c.q - 1.0) + 100.0 * c.slope * std::log10(c.q), 1e-6)
            << c.q;
    }
    // A comet has no phase: inside the Earth's orbit it is brightest between the Earth and
    // the Sun, Δ = 1 − q (1P/Halley's q and slope).
    EXPECT_NEAR(*BrightestCometMagnitude(550.0, 0.586, 10.0), 550.0 + 500.0 * std::log10(0.414) + 1000.0 * std::log10(0.586), 1e-6);
    // An asteroid there turns its night side to the Earth: its best is a crescent, fainter
    // than full phase at 1 − q would be, brighter than full phase at 1 + q.
    const double inner = *BrightestMinorBodyMagnitude(1500.0, 0.7);
    EXPECT_GT(inner, GeneralMagnitude(1500.0, 0.3, 0.7, 1.0));
    EXPECT_LT(inner, GeneralMagnitude(1500.0, 1.7, 0.7, 1.0));
    // On the Earth's circle it comes no nearer than the Earth's surface, not into log 0.
    for (const double q : {1.0, 1.0 + 1e-9}) {
        EXPECT_TRUE(std::isfinite(*BrightestCometMagnitude(500.0, q, 10.0))) << q;
        EXPECT_TRUE(std::isfinite(*BrightestMinorBodyMagnitude(500.0, q))) << q;
        EXPECT_GT(*BrightestCometMagnitude(500.0, q, 10.0), 500.0 - 2200.0) << q;
    }
    EXPECT_FALSE(BrightestCometMagnitude(500.0, std::nan(""), 10.0).has_value());
    EXPECT_FALSE(BrightestMinorBodyMagnitude(500.0, std::nan("")).has_value());
}

TEST(TheoryMagnitude, WidestRingsSeenFromTheEcliptic) {
    const TCartesian eclipticPole(0.0, -0.39777699535627165, 0.9174821316872261);
    EXPECT_EQ(WidestRingTerm(eclipticPole), 0.0);                       // always edge-on
    EXPECT_NEAR(WidestRingTerm(TCartesian(1.0, 0.0, 0.0)), -1.35, 1e-12);   // pole in the ecliptic
    // Saturn's pole (40.589°, 83.537°) leans 28° from the ecliptic's.
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    TCartesian saturn;
    saturn.SetFromSpherical(TSpherical(40.589 * kDegree, 83.537 * kDegree, 1.0));
    const double s = std::sin(28.05 * kDegree);
    EXPECT_NEAR(WidestRingTerm(saturn), -2.6 * s + 1.25 * s * s, 0.002);
}

TEST(TheoryMagnitude, GeneralLawAndThinCrescents) {
    EXPECT_DOUBLE_EQ(GeneralMagnitude(350.0, 1.0, 1.0, 1.0), 350.0);
    EXPECT_DOUBLE_EQ(GeneralMagnitude(350.0, 1.0, 1.0, -0.97), 350.0 + 424.742);
    EXPECT_DOUBLE_EQ(GeneralMagnitude(350.0, 1.0, 1.0, -1.0), 350.0 + 424.742);
    EXPECT_NEAR(GeneralMagnitude(350.0, 1.0, 1.0, -0.96), 350.0 + 424.7425, 5e-5);
}

TEST(TheoryMagnitude, ChopTowardZero) {
    EXPECT_EQ(StoreMagnitude(-2674.9), -2674);
    EXPECT_EQ(StoreMagnitude(424.742), 424);
    EXPECT_EQ(StoreMagnitude(NAN), 0);
}

TEST(TheoryMagnitude, UmbraOfThePlanet) {
    // A Jupiter-sized planet at 5 AU; a moon straight behind it, then off the axis, then sunward.
    UmbraInputs in;
    in.planetPosition = TCartesian(5.0, 0.0, 0.0);
    in.planetRadius = 0.000477;
    in.planetShadowLength = 0.6;
    in.moonPlanetDistance = 0.0028;
    in.moonPosition = TCartesian(5.0028, 0.0, 0.0);
    EXPECT_TRUE(InPlanetUmbra(in));
    in.moonPosition = TCartesian(5.0, 0.0028, 0.0);
    EXPECT_FALSE(InPlanetUmbra(in));
    in.moonPosition = TCartesian(4.9972, 0.0, 0.0);
    EXPECT_FALSE(InPlanetUmbra(in));
    in.moonPosition = TCartesian(5.0028, 0.0, 0.0);
    in.moonPlanetDistance = 1.3;   // beyond twice the shadow length
    EXPECT_FALSE(InPlanetUmbra(in));
    in.moonPlanetDistance = 0.0028;
    in.planetRadius = 3e-6;        // below 500 km
    EXPECT_FALSE(InPlanetUmbra(in));
}

}  // namespace
