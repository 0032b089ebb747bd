// Anchored surface locations: the observer stays on a line fixed in the equatorial frame or
// in the orbit frame while the clock runs and the body turns and moves; the anchor's floor,
// its mode rules, and the value-list forms that set or capture it.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

#include "foundation/time/flowing_time.h"
#include "foundation/values/value_list.h"
#include "location/location_io.h"
#include "location/location_string_lists.h"
#include "tests/location/bound_world.h"

namespace {

using location_test::kEarth;
using location_test::World;

constexpr double kAU = 149597870660.0;
constexpr double kSiderealRate = 2.0 * std::numbers::pi * 36525.0 * 1.00273781191135448;   // radians per century

TCartesian Unit(TCartesian v) {
    v.Normalize();
    return v;
}

double Wrapped(double angle) { return std::remainder(angle, 2.0 * std::numbers::pi); }

void Advance(World& world, double days) {
    TFlowingTime* clock = world.system.situation.GetTime();
    clock->SetJulianDay(clock->GetJulianDay() + days, false);
}

}  // namespace

TEST(AnchoredLocation, AnchoringLowRaisesTheObserverToTwiceTheFloor) {
    World world(kEarth);
    world.place->SetRange(3.0);
    world.place->SetAnchorMode(1);
    const double floor = kEarth.radiusMetres * 0.0011883541295306002;
    EXPECT_NEAR(world.place->GetAnchorMinimumElevation(), floor, 1e-6);
    EXPECT_NEAR(world.place->GetRange(), 2.0 * floor, 1e-6);
    EXPECT_EQ(world.place->GetAnchorMode(), 1);
    // The vector captured is the observer's offset from the centre, at the raised height.
    EXPECT_NEAR(world.place->GetAnchorVector().Length() * kAU, kEarth.radiusMetres + 2.0 * floor, 1.0);
    // While anchored the floor holds; a move to the centre drops the anchor.
    world.place->SetRange(10.0);
    EXPECT_NEAR(world.place->GetRange(), floor, 1e-6);
    world.place->SetRange(-1.0);
    EXPECT_EQ(world.place->GetAnchorMode(), 0);
    EXPECT_TRUE(world.place->IsBelowSurface());
}

TEST(AnchoredLocation, AnEquatorialAnchorHoldsWhileTheBodyTurns) {
    // A round body, so that the observer's offset points the way of its angles.
    World world(location_test::Figure{"Round", 4, 6378137.0, 0.0, 0.0, 90.0});
    world.body->GetStaticBody()->SetRotationRate(kSiderealRate);
    world.place->SetLatitude(0.3, true);
    world.place->SetLongitude(1.0, false, true);
    world.place->SetRange(50000.0);
    world.place->SetAnchorMode(1);
    const TCartesian anchor = world.place->GetAnchorVector();
    for (double hours : {6.0, 13.5}) {
        const double before = world.place->GetLongitude();
        Advance(world, hours / 24.0);
        EXPECT_NEAR(world.place->GetRange(), 50000.0, 1e-6) << hours;
        EXPECT_EQ(world.place->GetAnchorVector().x, anchor.x) << hours;
        TCartesian offset;
        world.place->GetSurfaceOffset(offset);
        EXPECT_NEAR(TCartesian::Dot(Unit(offset), Unit(anchor)), 1.0, 1e-12) << hours;
        // The body turns east beneath: the longitude under the anchor falls by the turn.
        EXPECT_NEAR(Wrapped(world.place->GetLongitude() - before), Wrapped(-kSiderealRate * hours / 876600.0), 1e-4)
            << hours;
        EXPECT_NEAR(world.place->GetLatitude(), 0.3, 1e-4) << hours;
    }
}

TEST(AnchoredLocation, AnOrbitAnchorKeepsFacingTheParent) {
    World world(location_test::Figure{"Round Mars", 6, 3396190.0, 0.0, 317.68143, 52.88650});
    world.body->GetStaticBody()->SetRotationRate(kSiderealRate);
    world.Centre();   // the body's position at the location's time
    TCartesian position;
    world.body->GetPositionVector(position);
    TCartesian towardParent;
    TCartesian::Negated(towardParent, position);
    world.place->SetAnchorVectorAndRange(Unit(towardParent), 1e6, 2);
    EXPECT_EQ(world.place->GetAnchorMode(), 2);
    const TCartesian inOrbit = Unit(world.place->GetAnchorVector());
    EXPECT_NEAR(inOrbit.x, -1.0, 1e-9);
    for (double days : {10.0, 91.0}) {
        Advance(world, days);
        world.Centre();
        world.body->GetPositionVector(position);
        TCartesian offset;
        world.place->GetSurfaceOffset(offset);
        EXPECT_NEAR(TCartesian::Dot(Unit(offset), Unit(position)), -1.0, 1e-9) << days;
        EXPECT_NEAR(world.place->GetRange(), 1e6, 1e-6) << days;
    }
}

TEST(AnchoredLocation, StoredModesAndTheName) {
    struct Case {
        uint8_t mode, stored;
        bool nameKept;
    } cases[] = {{3, 0, true}, {0, 0, false}, {1, 1, false}, {2, 2, false}};
    for (const Case& c : cases) {
        TPlanetLocation place(4);
        place.SetName(LStr255("Lima"));
        place.StoreAnchorMode(c.mode);
        EXPECT_EQ(place.GetAnchorMode(), c.stored) << int(c.mode);
        EXPECT_EQ(place.GetName().Length() != 0, c.nameKept) << int(c.mode);
    }
}

TEST(AnchoredLocation, ValueListsCaptureOrMoveUnderTheAnchor) {
    World world(kEarth);
    world.body->GetStaticBody()->SetRotationRate(kSiderealRate);
    world.place->SetLatitude(-0.5, true);
    world.place->SetLongitude(2.0, false, true);
    world.place->SetRange(40000.0);

    // Mode 2 with a zero vector: the vector is captured where the observer stands.
    TValueList list(nullptr);
    list.SetLong(kLocationKeysListID, 18, 2, false);
    TCartesian().WriteToValueList(list, kLocationKeysListID, 19);
    list.SetDouble(kLocationKeysListID, 10, 40000.0, 'f', 6, false);
    world.place->ReadFromValueList(list);
    EXPECT_EQ(world.place->GetAnchorMode(), 2);
    EXPECT_GT(world.place->GetAnchorVector().Length(), 0.0);
    EXPECT_NEAR(world.place->GetLatitude(), -0.5, 1e-12);
    EXPECT_NEAR(world.place->GetLongitude(), 2.0, 1e-12);

    // Mode 1 with a vector: the observer moves under it.
    TValueList moving(nullptr);
    moving.SetLong(kLocationKeysListID, 18, 1, false);
    TCartesian(0.0, 0.0, 1e-4).WriteToValueList(moving, kLocationKeysListID, 19);
    moving.SetDouble(kLocationKeysListID, 10, 40000.0, 'f', 6, false);
    world.place->ReadFromValueList(moving);
    EXPECT_NEAR(world.place->GetLatitude(), std::numbers::pi / 2.0, 5e-3);   // the pole, less its precession since J2000

    // An anchored place written and read back keeps its mode and vector.
    TValueList written(nullptr);
    world.place->WriteToValueList(written);
    TPlanetLocation copy(4);
    copy.ReadFromValueList(written);
    EXPECT_EQ(copy.GetAnchorMode(), 1);
    EXPECT_TRUE(copy.GetAnchorVector().IsApproxEqual(world.place->GetAnchorVector()));
    EXPECT_NEAR(copy.GetRange(), 40000.0, 1e-6);

    // A mode above 2 anchors nothing.
    TValueList bad(nullptr);
    bad.SetLong(kLocationKeysListID, 18, 7, false);
    world.place->ReadFromValueList(bad);
    EXPECT_EQ(world.place->GetAnchorMode(), 0);
}
