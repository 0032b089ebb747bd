// Solar eclipse darkening: far from the Sun, centred discs, the ramp between u and 5u, an
// annular geometry, and the two forms of the angle meeting at c = −0.95.
#include "ephemeris/theories/eclipse_darkening.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace eclipse_darkening;

// The observer at the origin looking along +x at a body at distance d; the Sun far behind
// it along +x, offset by angle theta.
Inputs Scene(double d, double theta, double radius, bool moon = false) {
    Inputs in;
    in.bodyFromObserver = TCartesian(d, 0.0, 0.0);
    in.viewDistance = d;
    const double sunDistance = 1.0;
    // The Sun sits at angle theta from the body's direction as seen by the observer.
    const TCartesian sun(sunDistance * std::cos(theta), sunDistance * std::sin(theta), 0.0);
    TCartesian::Subtract(in.bodyFromSun, in.bodyFromObserver, sun);
    in.bodyRadius = radius;
    in.isMoon = moon;
    return in;
}

TEST(TheoryEclipse, FarFromTheSunGivesNothing) {
    const Result r = Compute(Scene(0.00257, 40.0 * 0.017453292519943295, 1.16e-5));
    EXPECT_EQ(r.darkening, 0.0);
    EXPECT_FALSE(r.insideUmbra);
}

TEST(TheoryEclipse, CentredMoonLargerThanTheSun) {
    const Result r = Compute(Scene(0.00240, 0.0, 1.16e-5, true));
    EXPECT_EQ(r.darkening, 1.0);
    EXPECT_TRUE(r.insideUmbra);
}

TEST(TheoryEclipse, CentredButSmallerThanTheSunIsAnnular) {
    const Result r = Compute(Scene(0.00271, 0.0, 1.16e-5, true));
    EXPECT_EQ(r.darkening, 0.0);
    EXPECT_FALSE(r.insideUmbra);
}

TEST(TheoryEclipse, RampBetweenUAndFiveU) {
    // The body at d along x; the Sun 1 AU from the body, at angle θ off the line of sight,
    // so that the cosine is −cos θ and the chord 2 sin(θ/2) gives D.
    const double d = 0.0024, R = 1.16e-5;
    const double u = R - d * (kSunRadiusAU - R);
    ASSERT_GT(u, 0.0);
    struct Case {
        double offsetInU, darkening;
        bool inside;
    };
    const Case cases[] = {{0.0, 1.0, true}, {0.5, 1.0, true}, {2.0, 0.75, false},
                          {3.0, 0.5, false}, {4.6, 0.1, false}, {6.0, 0.0, false}};
    for (const Case& c : cases) {
        const double theta = 2.0 * std::asin(c.offsetInU * u / (2.0 * d));
        Inputs in;
        in.bodyFromObserver = TCartesian(d, 0.0, 0.0);
        in.viewDistance = d;
        in.bodyFromSun = TCartesian(-std::cos(theta), std::sin(theta), 0.0);
        in.bodyRadius = R;
        const Result r = Compute(in);
        EXPECT_NEAR(r.darkening, c.darkening, 1e-9) << c.offsetInU;
        EXPECT_EQ(r.insideUmbra, c.inside) << c.offsetInU;
    }
}

}  // namespace
