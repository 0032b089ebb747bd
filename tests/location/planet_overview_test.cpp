// Where a surface location stands to show its whole body, and the side of a small body it
// sets the observer down on: facing the Sun, or at the parent planet's horizon for a moon.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

#include "tests/location/bound_world.h"

namespace {

using location_test::Figure;
using location_test::World;

constexpr double kAU = 149597870660.0;

TCartesian Unit(TCartesian v) {
    v.Normalize();
    return v;
}

TCartesian Offset(TPlanetLocation& place) {
    TCartesian offset;
    place.GetSurfaceOffset(offset);
    return offset;
}

TCartesian PositionVector(TDynamicPlanet& body) {
    TCartesian q;
    body.GetPositionVector(q);
    return q;
}

constexpr Figure kRock{"Rock", 6, 20000.0, 0.0, 0.0, 90.0};

}  // namespace

TEST(PlanetOverview, TheOverviewStandsFiveRadiiUpAndPutsTheElevationBack) {
    struct Case {
        Figure figure;
        double elevation;   // metres
    } cases[] = {{Figure{"Round Earth", 4, 6378137.0, 0.0, 0.0, 90.0}, 5.0 * 6378137.0}, {kRock, 500000.0}};
    for (const Case& c : cases) {
        World world(c.figure);
        world.place->SetRange(120.0);
        EXPECT_NEAR(world.place->GetOverviewElevation(), c.elevation, 1e-6) << c.figure.name;
        TCartesian overview;
        world.place->GetOverviewPosition(overview);
        TCartesian fromCentre;
        TCartesian::Subtract(fromCentre, overview, world.Centre());
        EXPECT_NEAR(fromCentre.Length() * kAU, c.figure.radiusMetres + c.elevation, 1.0) << c.figure.name;
        EXPECT_NEAR(world.place->GetRange(), 120.0, 1e-9) << c.figure.name;
    }
    TPlanetLocation unbound(4);
    TCartesian overview;
    unbound.GetOverviewPosition(overview);
    EXPECT_EQ(overview.x, 1.0);
    EXPECT_EQ(overview.y, 1.0);
    EXPECT_EQ(overview.z, 1.0);
    EXPECT_EQ(unbound.GetOverviewElevation(), 500000.0);   // no static record for it here
}

TEST(PlanetOverview, ABodyOfTheSunIsApproachedFromItsSunlitSide) {
    for (int32_t type : {1, 2}) {   // a comet's direction has x and y exchanged
        World world(kRock);
        world.body->GetStaticBody()->mBodyType = type;
        world.Centre();
        const TCartesian q = PositionVector(*world.body);
        world.place->PlaceFacingParent();
        TCartesian expected(-q.x, -q.y, -q.z);
        if (type == 2) std::swap(expected.x, expected.y);
        EXPECT_NEAR(TCartesian::Dot(Unit(Offset(*world.place)), Unit(expected)), 1.0, 1e-9) << type;
        EXPECT_NEAR(world.place->GetRange(), 2.3 * kRock.radiusMetres, 1e-6) << type;
        EXPECT_EQ(world.place->GetAnchorMode(), 0) << type;
    }
}

TEST(PlanetOverview, AMoonIsApproachedFromWhereItsPlanetStandsOnTheHorizon) {
    World world(location_test::kMars);
    TDynamicPlanet* moon = world.system.Add(world.body, 60, 1, dynamic_test::Elements(0.0001, 0.0, 600.0, 0.7));
    moon->GetStaticBody()->SetRadius(11000.0 / kAU);
    auto owned = std::make_unique<TPlanetLocation>(60);
    TPlanetLocation* place = owned.get();
    world.system.situation.SetLocation(std::move(owned));
    ASSERT_EQ(place->GetBody(), moon);
    TCartesian centre;
    moon->GetSystemPosition(centre, place->GetBodyTimeCenturies(), world.system.situation.GetChangeCount(), 0.0);
    const TCartesian q = PositionVector(*moon);
    const double t = world.body->TangentDistance(place->GetRange());
    place->PlaceFacingParent();
    const TCartesian v = Unit(Offset(*place));
    TCartesian axis;
    axis.SetCross(q, TCartesian(0.0, 0.0, 1.0));
    // Turned from the outward direction toward the pole by a right angle less the horizon's.
    EXPECT_NEAR(TCartesian::Dot(v, Unit(axis)), 0.0, 1e-9);
    EXPECT_NEAR(TCartesian::Dot(v, Unit(q)), t / q.Length(), 1e-9);
    EXPECT_GT(v.z, Unit(q).z + 0.5);   // turned toward the north, not the south
    EXPECT_NEAR(place->GetRange(), 2.3 * 11000.0, 1e-6);
}

TEST(PlanetOverview, NothingMovesWithoutABodyOrAParentBody) {
    TPlanetLocation unbound(4);
    unbound.SetRange(42.0);
    unbound.PlaceFacingParent();
    EXPECT_EQ(unbound.GetRange(), 42.0);
    World world(Figure{"Sun", 1, 695700000.0, 0.0, 0.0, 90.0});   // the root has no parent body
    auto owned = std::make_unique<TPlanetLocation>(1);
    TPlanetLocation* onSun = owned.get();
    world.system.situation.SetLocation(std::move(owned));
    onSun->SetRange(1000.0);
    onSun->PlaceFacingParent();
    EXPECT_NEAR(onSun->GetRange(), 1000.0, 1e-9);
}
