// What the situation learns from its own place, and whether its ground hides an object:
// only solid ground around an observer near the surface of a body larger than 5 km, in the
// local frame mode, and never the body underfoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/time/localizer.h"
#include "location/stationary_location.h"
#include "scene/options/options.h"
#include "scene/situation/situation.h"
#include "tests/location/bound_world.h"
#include "tests/location/ground_layer.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/message_recorder.h"
#include "tests/support/scene_fields.h"
#include "support/angle_units.h"

namespace {

using namespace location_test;

using caelix_test::kDegree;

uint8_t gGroundMode = 1;
uint8_t ReadMode(const TOptions&) { return gGroundMode; }

// An object at a fixed direction; it may claim to be a body of the solar system.
class PlacedObject : public scene_test::TestSelection {
public:
    PlacedObject(TCartesian direction, TStaticPlanet* body = nullptr)
        : TestSelection(1, "Object"), mDirection(direction), mBody(body) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<PlacedObject>(mDirection, mBody); }
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    bool IsSolarSystemBody() const override { return mBody != nullptr; }
    TStaticPlanet* GetObjectSlot(TSituation*) const override { return mBody; }

private:
    TCartesian mDirection;
    TStaticPlanet* mBody;
};

class SituationGround : public testing::Test {
protected:
    SituationGround() : layer(&world.system.situation, &handler) {
        situation.SetPlanetLayer(&layer);
        gGroundMode = 1;
        world.place->SetRange(10.0);
    }
    ~SituationGround() override {
        situation.SetPlanetLayer(nullptr);
    }
    // A J2000 direction at the local altitude (degrees), due north.
    TCartesian AtAltitude(double degrees) {
        const TCartesian local(std::cos(degrees * kDegree), 0.0, std::sin(degrees * kDegree));
        TCartesian out;
        situation.GetLocalizer()->Convert(kFrameLocal, kFrameJ2000, local, out);
        return out;
    }

    World world{kEarth};
    TSituation& situation = world.system.situation;
    NoLayersHandler handler;
    GroundLayer layer;
    TSceneField<decltype(TSceneServices::groundMode)> groundMode{&TSceneServices::groundMode, &ReadMode};
};

// The Earth's ground lies at the refracted horizon, 0.57 degrees down, 10 m above the sea.
TEST_F(SituationGround, HidesWhatLiesBelowTheGroundLine) {
    struct Case {
        double altitude;
        bool hidden;
    } cases[] = {{30.0, false}, {-0.3, false}, {-1.0, true}, {-60.0, true}};
    for (const Case& c : cases) {
        PlacedObject object(AtAltitude(c.altitude));
        EXPECT_EQ(situation.IsHiddenByGround(&object), c.hidden) << c.altitude;
    }
    EXPECT_FALSE(situation.IsHiddenByGround(nullptr));
}

// An aircraft's height is still over the ground, whose horizon dips by about a degree at 1000 m
// and two and a half at 5000 m: what lies below that dipped horizon is hidden, not above it.
TEST_F(SituationGround, HighAboveTheSurfaceTheDippedHorizonHides) {
    struct Case {
        double metres, altitude;
        bool hidden;
    } cases[] = {{1000.0, -0.5, false}, {1000.0, -2.0, true}, {5000.0, -1.5, false}, {5000.0, -4.0, true}};
    for (const Case& c : cases) {
        world.place->SetRange(c.metres);
        PlacedObject object(AtAltitude(c.altitude));
        EXPECT_EQ(situation.IsHiddenByGround(&object), c.hidden) << c.metres << " m, " << c.altitude;
    }
    world.place->SetRange(10.0);
}

TEST_F(SituationGround, NothingIsHiddenWithoutSolidGroundInTheLocalMode) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    } cases[] = {
        {"see-through ground", [] { gGroundMode = 2; }, [] { gGroundMode = 1; }},
        {"horizon off", [&] { layer.horizon.SetEnabled(false); }, [&] { layer.horizon.SetEnabled(true); }},
        {"planets off", [&] { layer.GetOptions()->SetEnabled(false); }, [&] { layer.GetOptions()->SetEnabled(true); }},
        {"equatorial mode", [&] { situation.HandleCommand(4806, nullptr); },
         [&] { situation.HandleCommand(4805, nullptr); }},
        {"far above the surface", [&] { world.place->SetRange(5.0e8); }, [&] { world.place->SetRange(10.0); }},
        {"a 4 km body", [&] { world.body->GetStaticBody()->SetRadius(4000.0 / 149597870660.0); },
         [&] { world.body->GetStaticBody()->SetRadius(kEarth.radiusMetres / 149597870660.0); }},
    };
    for (const Case& c : cases) {
        const TCartesian below = AtAltitude(-30.0);
        PlacedObject object(below);
        ASSERT_TRUE(situation.IsHiddenByGround(&object)) << c.what;
        c.change();
        EXPECT_FALSE(situation.IsHiddenByGround(&object)) << c.what;
        c.undo();
    }
}

TEST_F(SituationGround, TheBodyUnderfootAndPlacesOffBodiesAreNeverHidden) {
    PlacedObject ground(AtAltitude(-90.0), world.body->GetStaticBody());
    EXPECT_FALSE(situation.IsHiddenByGround(&ground));
    PlacedObject below(AtAltitude(-30.0));
    situation.SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_FALSE(situation.IsHiddenByGround(&below));
}

// The place's own news reach the situation's listeners and count as changes.
TEST_F(SituationGround, ThePlacesOwnChangesReachTheListeners) {
    caelix_test::MessageRecorder recorder;
    situation.AttachListener(&recorder);
    const int32_t before = situation.GetChangeCount();
    world.place->SetLatitude(0.3, false);
    EXPECT_NE(std::find(recorder.numbers.begin(), recorder.numbers.end(), 9601), recorder.numbers.end());
    EXPECT_NE(std::find(recorder.numbers.begin(), recorder.numbers.end(), 9600), recorder.numbers.end());
    EXPECT_GE(situation.GetChangeCount() - before, 2);
    recorder.numbers.clear();
    world.place->SetRange(500.0);
    EXPECT_NE(std::find(recorder.numbers.begin(), recorder.numbers.end(), 9602), recorder.numbers.end());

    // A new place is heard in its turn.
    auto replaced = std::make_unique<TPlanetLocation>(4);
    TPlanetLocation* next = replaced.get();
    situation.SetLocation(std::move(replaced));
    recorder.numbers.clear();
    next->SetLatitude(0.2, false);
    EXPECT_NE(std::find(recorder.numbers.begin(), recorder.numbers.end(), 9601), recorder.numbers.end());
    situation.DetachListener(&recorder);
}

TEST_F(SituationGround, StandingOnABodySwitchesOffItsPathAndOrbit) {
    world.body->SetShowPath(true, false, kAllBodyGroups);
    world.body->SetShowOrbit(true, false, kAllBodyGroups);
    ASSERT_NE(world.body->GetPath(), nullptr);
    situation.SetLocation(std::make_unique<TPlanetLocation>(kEarth.code));
    EXPECT_EQ(world.body->GetPath(), nullptr);
    EXPECT_FALSE(world.body->orbitShown);
}

}  // namespace
