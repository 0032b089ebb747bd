// Eclipse shadows on a body from the real solar system seen from the Earth's centre
// through a real projector: Io's shadow on Jupiter during the shadow transit of
// 2023 November 14, its size against the cone figures, and its outlines on the disc.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/body_shadows.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/built_in_solar_system.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/support/test_environment.h"

namespace {

constexpr int32_t kEarth = 4, kJupiter = 9, kIo = 10;
constexpr double kKmPerAU = 149597870.66;
constexpr double kScale = 1.0e6;   // pixels per radian: Jupiter about 120 pixels of radius

struct Transit {
    Transit(double jde) {
        std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
        loaded = system.Load(situation, {std::istreambuf_iterator<char>(in), {}});
        situation.GetTime()->SetJulianDayTT(jde, false);
        TCartesian j, i;
        system.GetApparentVector(kJupiter, kEarth, 0.0, j);
        system.GetApparentVector(kIo, kEarth, 0.0, i);
        jupiter = situation.GetRoot()->FindBodyByCode(kJupiter);
        io = situation.GetRoot()->FindBodyByCode(kIo);
        projector = MakeProjector(kProjectionFlat, VPoint{400, 400}, 0.0, 0.0, kScale, situation.GetLocalizer());
        j.Normalize();
        projector->SetGazeDirection(5, j, true);
        view.projector = projector.get();
        view.frameCount = 1;
        view.viewRect = FRect(0, 0, 400, 400);
        UpdateViewGeometry(*jupiter, view);
    }
    TSituation situation;
    TBuiltInSolarSystem system;
    bool loaded = false;
    TDynamicPlanet* jupiter = nullptr;
    TDynamicPlanet* io = nullptr;
    std::unique_ptr<TProjector> projector;
    TBodyScreenView view;
};

double MeanDistance(const std::vector<FPoint>& points, FPoint from) {
    double sum = 0.0;
    for (const FPoint& p : points) sum += std::hypot(double(p.v) - from.v, double(p.h) - from.h);
    return sum / double(points.size());
}

TEST(BodyShadows, IosShadowOnJupiter) {
    Transit sky(2460257.25);
    ASSERT_TRUE(sky.loaded);
    const std::vector<TBodyShadow> shadows = CollectShadows(*sky.jupiter, sky.view, false);
    ASSERT_EQ(shadows.size(), 1u);   // Io alone is in front of Jupiter from the Sun
    const TBodyShadow& s = shadows[0];
    EXPECT_EQ(s.caster, sky.io);
    EXPECT_EQ(s.receiver, sky.jupiter);
    EXPECT_TRUE(s.hasUmbra);
    EXPECT_FALSE(s.total);
    // On the disc.
    EXPECT_LT(std::hypot(s.centre.v - sky.jupiter->screenV, s.centre.h - sky.jupiter->screenH),
              0.5 * sky.jupiter->screenRadius);
    // The cone's figures at Jupiter, about 421,700 km behind Io: the umbra shrinks and the
    // penumbra widens by L (Rs ∓ Rc) / dc (the penumbra also by Jupiter's radius).
    const double dc = sky.io->systemPosition.Length() * kKmPerAU;
    const double L = 421700.0, rIo = 1821.6, rSun = 696000.0, rJupiter = 71492.0;
    const double umbraKm = rIo - L * (rSun - rIo) / dc;
    const double penumbraKm = rIo + L * (rSun + rIo + rJupiter) / dc;
    const double pixelsPerKm = kScale / (sky.jupiter->viewDistance * kKmPerAU);
    EXPECT_NEAR(s.umbraRadius, umbraKm * pixelsPerKm, 0.08 * umbraKm * pixelsPerKm);
    EXPECT_NEAR(s.penumbraRadius, penumbraKm * pixelsPerKm, 0.08 * penumbraKm * pixelsPerKm);

    TShadowOutline umbra, penumbra;
    MakeShadowOutlines(*sky.jupiter, *sky.io, sky.view, true, true, true, s.umbraRadius, s.penumbraRadius, umbra,
                       penumbra);
    ASSERT_EQ(umbra.points.size(), 8u);   // 4 √(a few pixels), at least 8
    ASSERT_EQ(penumbra.points.size(), 8u);
    EXPECT_NEAR(umbra.anchor.v, s.centre.v, 0.5);
    EXPECT_NEAR(umbra.anchor.h, s.centre.h, 0.5);
    // Round enough on the middle of the disc: Jupiter's surface curves them a little.
    EXPECT_NEAR(MeanDistance(umbra.points, umbra.anchor), s.umbraRadius, 0.25 * s.umbraRadius);
    EXPECT_NEAR(MeanDistance(penumbra.points, penumbra.anchor), s.penumbraRadius, 0.25 * s.penumbraRadius);
}

// Half a day later Io is behind Jupiter: no shadow on Jupiter, and Jupiter's shadow does not
// fall on Io from in front of it (the caster is farther from the Sun).
TEST(BodyShadows, NoShadowWhenTheCasterIsNotInFront) {
    Transit sky(2460257.75);
    ASSERT_TRUE(sky.loaded);
    EXPECT_TRUE(CollectShadows(*sky.jupiter, sky.view, false).empty());
}

}  // namespace
