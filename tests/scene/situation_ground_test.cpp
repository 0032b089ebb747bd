// What the situation learns from its own place, and whether its ground hides an object:
// only solid ground around an observer near the surface of a body larger than 5 km, in the
// local frame mode, and never the body underfoot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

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
    // A J2000 direction at the local altitude (degrees), due north (due south with -1).
    TCartesian AtAltitude(double degrees, double north = 1.0) {
        const TCartesian local(north * std::cos(degrees * kDegree), 0.0, std::sin(degrees * kDegree));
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

// The drawn ground's skyline hides too: what stands below a hill's top in its direction, not
// what stands above it or where no hill is drawn (only the horizon hides there). The skyline
// is asked about the body underfoot with the object's unit direction in the local frame.
TEST_F(SituationGround, TheDrawnHillsHideWhatStandsBehindThem) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    TDynamicPlanet* asked = nullptr;
    double askedLength = 0.0;
    // Hills `northern` degrees high toward the north, `southern` toward the south.
    const auto hills = [&](double northern, double southern) {
        return TSituation::Skyline([&, northern, southern](TDynamicPlanet& body, const TCartesian& local) {
            asked = &body;
            askedLength = local.Length();
            return (local.x > 0.0 ? northern : southern) * kDegree;
        });
    };
    struct Case {
        const char* what;
        TCartesian direction;
        double northern, southern;
        bool hidden;
    } cases[] = {
        {"5 degrees up behind a 10 degree hill", AtAltitude(5.0), 10.0, none, true},
        {"15 degrees up over a 10 degree hill", AtAltitude(15.0), 10.0, none, false},
        {"5 degrees up where no hill is drawn", AtAltitude(5.0), none, 10.0, false},
        {"5 degrees up in the south behind its hill", AtAltitude(5.0, -1.0), none, 10.0, true},
        {"below the horizon where no hill is drawn", AtAltitude(-1.0), none, none, true},
    };
    for (const Case& c : cases) {
        PlacedObject object(c.direction);
        EXPECT_EQ(situation.IsHiddenByDrawnGround(&object, hills(c.northern, c.southern)), c.hidden) << c.what;
        EXPECT_EQ(asked, world.body) << c.what;
        EXPECT_NEAR(askedLength, 1.0, 1e-12) << c.what;
        // A label's point in the sky is answered as the object at it.
        EXPECT_EQ(situation.IsDirectionHiddenByDrawnGround(c.direction, hills(c.northern, c.southern)), c.hidden)
            << "bare direction " << c.what;
    }
    // Without a skyline only the horizon hides; the notices' question stays the horizon's.
    PlacedObject behind(AtAltitude(5.0));
    EXPECT_FALSE(situation.IsHiddenByDrawnGround(&behind, TSituation::Skyline{}));
    EXPECT_FALSE(situation.IsHiddenByGround(&behind));
    // The body underfoot, and ground that does not hide (see-through), hide nothing.
    PlacedObject ground(AtAltitude(5.0), world.body->GetStaticBody());
    EXPECT_FALSE(situation.IsHiddenByDrawnGround(&ground, hills(10.0, 10.0)));
    gGroundMode = 2;
    EXPECT_FALSE(situation.IsHiddenByDrawnGround(&behind, hills(10.0, 10.0)));
    EXPECT_FALSE(situation.IsDirectionHiddenByDrawnGround(AtAltitude(-10.0), hills(10.0, 10.0)));
    gGroundMode = 1;
}
