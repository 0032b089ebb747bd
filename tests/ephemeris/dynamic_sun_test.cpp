// The Sun at the root, and the Galilean moons through the pipeline.
#include "ephemeris/dynamic/dynamic_galilean_moon.h"
#include "ephemeris/dynamic/dynamic_sun_planet.h"
#include "ephemeris/theories/galilean_theory.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>

namespace {

using theory_test::SunSystem;

TEST(DynamicSun, AlwaysExactlyAtTheOrigin) {
    SunSystem sky;
    auto* sun = dynamic_cast<TDynamicSunPlanet*>(sky.root);
    ASSERT_NE(sun, nullptr);
    TCartesian v(5.0, 5.0, 5.0);
    // The vector starts at (5, 5, 5) so that a call that left it untouched would fail the zero
    // checks below.
    sun->GetSystemPosition(v, 0.3, sky.situation.GetChangeCount(), 0.1);
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(sun->systemPosition.z, 1e-9);
    EXPECT_EQ(sun->relativePosition.Length(), 0.0);
    EXPECT_EQ(sun->achievedAccuracy, 0.0);
    EXPECT_EQ(sun->requestedAccuracy, 0.0);
    EXPECT_EQ(sun->positionTime, 0.3);
    EXPECT_EQ(sun->GetIlluminatedPercent(), 100.0);
}

TEST(DynamicSun, MagnitudeByDistanceCappedAndNeverEclipsed) {
    SunSystem sky;
    TDynamicPlanet* sun = sky.root;
    bool eclipsed = true;
    sun->viewDistance = 0.01;
    // Magnitudes count in hundredths: the fixture's -2674 plus 500·log10(0.01) = -1000 gives
    // -3674. The flag starts true, so false proves that the call cleared it.
    EXPECT_EQ(sun->ComputeMagnitude(&eclipsed), -3674);
    EXPECT_FALSE(eclipsed);
    sun->viewDistance = 1e6;   // cached until the next view update
    eclipsed = true;
    EXPECT_EQ(sun->ComputeMagnitude(&eclipsed), -3674);
    EXPECT_FALSE(eclipsed);
    // Putting the sentinel back forces a fresh value. At distance 1e6 the sum would be -2674 +
    // 3000 = 326, so 200 is the cap, and a null flag pointer is accepted.
    sun->cachedMagnitude = kMagnitudeNotComputed;
    EXPECT_EQ(sun->ComputeMagnitude(nullptr), 200);
}

TEST(DynamicGalilean, TheTheoryThroughTheOrbitMatrix) {
    SunSystem sky;
    auto jupiterRecord = std::make_unique<TStaticPlanet>(9, 1);
    // Jupiter has to be in the tree first, because Add hangs the moon under a parent that already
    // exists.
    TDynamicPlanet* jupiter = sky.Add(sky.root, std::move(jupiterRecord));
    auto ioRecord = std::make_unique<TStaticGalileanMoon>();
    ioRecord->SetCodes(10, 9);
    TDynamicPlanet* io = sky.Add(jupiter, std::move(ioRecord));
    ASSERT_NE(dynamic_cast<TDynamicGalileanMoon*>(io), nullptr);
    const double T = 0.05;
    io->UpdatePosition(0.0, T);
    TSpherical expected;
    galilean_theory::ComputeSeries(10, T, expected);
    EXPECT_EQ(io->theoryPosition.longitude, expected.longitude);
    EXPECT_EQ(io->theoryPosition.radius, expected.radius);
    EXPECT_EQ(io->achievedAccuracy, 4.84813681109536e-07);
    TCartesian v, rotated;
    v.SetFromSpherical(expected);
    // relativePosition is the series vector turned by the body's own orbit matrix, while
    // theoryPosition keeps the unturned series values compared above.
    TMatrix3x3::Times(rotated, io->orbitMatrix, v);
    EXPECT_NEAR(io->relativePosition.x, rotated.x, 1e-18);
    EXPECT_NEAR(io->relativePosition.z, rotated.z, 1e-18);
}

}  // namespace
