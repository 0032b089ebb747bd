// The observer's journeys in a real sky window: a jump on the Earth, a walk between two
// places of one body (climb, great circle, descent) drawn frame by frame, a cruise through
// space within its pass limit, and the abort keys: the space bar lands at once, Escape
// leaves the observer where it was; the fast frames' markers come back on every way out. A
// jump to another place keeps the view's altitude and azimuth, and the body one stands on,
// handed over as the selection, is not followed down to its centre.
#include "tests/scene/win32/scene_input_support.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>
#include <vector>
#include <optional>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/view/projector.h"
#include "scene/view/travel_steps.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/ephemeris/dynamic_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace scene_input;

// Sends an observer on journeys with TravelTo or by dragging, then checks where it ended and what
// was drawn on the way. The fixture hooks itself into the scene's drawing, so that each finished
// frame calls Note, which records the elevation and, on a body, the longitude. TravelTo returns
// only when the journey is over, so held keys and the failure switch must be set before the call,
// and the recorded frames are read after it. Angles are in radians and elevations in metres.
constexpr int32_t kBodyCode = 5;
constexpr double kRadiusMetres = 3.0e6;

// The fixture is its own plugin hook: of the three calls only the one after a draw does anything,
// and it leads to Note.
class SceneTravel : public SceneInputTest, public TScenePluginHooks {
protected:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene&) override { Note(); }

    void SetUp() override {
        SceneInputTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the scene is used.
        if (HasFatalFailure()) return;
        mSavedFrameParts = GetSceneFramePreferences();
        // Switched on beforehand, so that a journey that leaves the markers off on its way out
        // shows up in the checks.
        GetSceneFramePreferences().zenithNadirMarkers = true;
        mSavedFlight = GetFlightPreferences();
        // Starts from the default flight settings, so that settings left by another test cannot
        // change the frame counts.
        GetFlightPreferences() = TFlightPreferences{};
        // A sun and one body of 3000 km radius on a circular orbit.
        sunRecord = std::make_unique<TStaticPlanet>(1, 0);
        sunRecord->mBodyType = 7;
        auto sun = std::make_unique<TDynamicPlanet>(sunRecord.get(), 1, 0, situation.get());
        // Kept before the move below, which leaves the unique pointer null; the body is still to
        // be added to this root.
        TDynamicPlanet* root = sun.get();
        situation->SetRoot(std::move(sun));
        bodyRecord = std::make_unique<TStaticPlanet>(kBodyCode, 1);
        bodyRecord->mBodyType = 1;
        bodyRecord->SetElements(dynamic_test::Elements(1.5, 0.0, 0.01));
        // The record takes its radius in astronomical units: 3.0e6 m is about 2.0e-5.
        bodyRecord->SetRadius(kRadiusMetres / kMetresPerAU);
        body = new TDynamicPlanet(bodyRecord.get(), kBodyCode, 1, situation.get());
        root->AddChild(body);
        body->CacheSituationLinks();
        // Installed last, so that Note hears of no frame before the bodies are in place.
        mInstalled.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, this);
    }
    void TearDown() override {
        // Unhooked first, so that no frame drawn during the rest of the teardown reaches Note.
        mInstalled.reset();
        GetSceneFramePreferences() = mSavedFrameParts;
        GetFlightPreferences() = mSavedFlight;
        SceneInputTest::TearDown();
    }

    // What each drawn frame found: the observer's elevation and place.
    void Note() {
        auto* flying = dynamic_cast<TStationaryLocation*>(situation->GetLocation());
        // The counter moves only while the switch is on and a ship is in flight, because the
        // conditions before it cut the test short. It throws at exactly the third such frame,
        // before that frame is recorded.
        if (failInFlight && flying != nullptr && flying->IsInFlight() && ++framesInFlight == 3)
            throw std::runtime_error("frame failed");
        TLocation* location = situation->GetLocation();
        elevations.push_back(location->GetRange());
        // In space there is no longitude to record, so the two lists can differ in length and
        // their indexes need not match.
        if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) longitudes.push_back(surface->GetLongitude());
    }

    std::unique_ptr<TPlanetLocation> Place(double longitude, double latitude, double elevation) {
        auto place = std::make_unique<TPlanetLocation>(kBodyCode);
        place->SetLongitude(longitude, false, true);
        place->SetLatitude(latitude, true);
        place->SetRange(elevation);
        return place;
    }
    // Null when the observer is not on a body, which is why the tests check it before reading a
    // place.
    TPlanetLocation* Surface() { return dynamic_cast<TPlanetLocation*>(situation->GetLocation()); }

    TSceneFramePreferences mSavedFrameParts;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> mInstalled;
    TFlightPreferences mSavedFlight;
    std::unique_ptr<TStaticPlanet> sunRecord;
    std::unique_ptr<TStaticPlanet> bodyRecord;
    TDynamicPlanet* body = nullptr;
    std::vector<double> elevations;
    std::vector<double> longitudes;
    bool failInFlight = false;   // the third frame of a cruise fails
    int framesInFlight = 0;
};

TEST_F(SceneTravel, OnTheEarthTheObserverJumps) {
    situation->SetLocation(std::make_unique<TPlanetLocation>(4));
    // Setting the location may already have drawn, so only the frames after this point count
    // towards the jump.
    const size_t before = elevations.size();
    auto there = std::make_unique<TPlanetLocation>(4);
    there->SetLongitude(1.0, false, true);
    scene->TravelTo(std::move(there), nullptr, 1, true);
    EXPECT_LE(elevations.size() - before, 1u);
    ASSERT_NE(Surface(), nullptr);
    EXPECT_DOUBLE_EQ(Surface()->GetLongitude(), 1.0);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
}

TEST_F(SceneTravel, OnOneBodyTheObserverClimbsMovesAndDescends) {
    situation->SetLocation(Place(0.2, 0.1, 10.0));
    // Makes sure that the body code led to the fixture's own body, whose radius the expected climb
    // is worked out from.
    ASSERT_EQ(Surface()->GetBody(), body);
    scene->TravelTo(Place(0.9, -0.2, 100.0), nullptr, 1, true);
    ASSERT_NE(Surface(), nullptr);
    EXPECT_DOUBLE_EQ(Surface()->GetLongitude(), 0.9);
    EXPECT_DOUBLE_EQ(Surface()->GetLatitude(), -0.2);
    EXPECT_DOUBLE_EQ(Surface()->GetRange(), 100.0);
    ASSERT_GT(elevations.size(), 20u);
    // The climb reaches the cruise elevation, 0.3 radii up, before the observer comes down.
    const double highest = *std::max_element(elevations.begin(), elevations.end());
    // 0.3 times 3,000,000 m is 900,000 m, to be met within a metre.
    EXPECT_NEAR(highest, 0.3 * kRadiusMetres, 1.0);
    EXPECT_DOUBLE_EQ(elevations.back(), 100.0);
    // The longitude moves on during the flight, not in one jump at its end.
    const auto moved = std::count_if(longitudes.begin(), longitudes.end(), [](double l) { return l > 0.25 && l < 0.85; });
    EXPECT_GT(moved, 5);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
}

TEST_F(SceneTravel, TheSpaceBarLandsAtTheDestination) {
    situation->SetLocation(Place(0.2, 0.1, 10.0));
    // Held before the journey starts, so that its first look at the keys finds it.
    gHeld.keys = {VK_SPACE};
    scene->TravelTo(Place(0.9, -0.2, 100.0), nullptr, 1, true);
    gHeld.keys.clear();
    ASSERT_NE(Surface(), nullptr);
    EXPECT_DOUBLE_EQ(Surface()->GetLongitude(), 0.9);
    EXPECT_DOUBLE_EQ(Surface()->GetRange(), 100.0);
    // A full flight between these places draws more than 20 frames; a landing at once leaves no
    // room for that.
    EXPECT_LE(elevations.size(), 3u);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
}

TEST_F(SceneTravel, EscapeLeavesTheObserverWhereItWas) {
    situation->SetLocation(Place(0.2, 0.1, 10.0));
    gHeld.keys = {VK_ESCAPE};
    scene->TravelTo(Place(0.9, -0.2, 100.0), nullptr, 1, true);
    gHeld.keys.clear();
    ASSERT_NE(Surface(), nullptr);
    EXPECT_NEAR(Surface()->GetLongitude(), 0.2, 1e-9) << "the observer went on";
    // The key is seen only after one step of the climb, so the elevation is a little above 10 m,
    // far below the 900,000 m of the cruise.
    EXPECT_GT(Surface()->GetRange(), 10.0) << "the first step of the climb stays";
    EXPECT_LT(Surface()->GetRange(), 1000.0);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
}

TEST_F(SceneTravel, OppositePlacesAreReachedAlongAGreatCircle) {
    situation->SetLocation(Place(0.0, 0.0, 10.0));
    // Almost exactly opposite the start, where the sine of the angle between the places nearly
    // vanishes; a great circle formula that divides by it can give NaN.
    scene->TravelTo(Place(3.141592653589793 - 1e-13, 0.0, 10.0), nullptr, 1, true);
    ASSERT_NE(Surface(), nullptr);
    EXPECT_FALSE(std::isnan(Surface()->GetLatitude()));
    // Half a turn east and half a turn west are the same meridian, so either sign is right.
    EXPECT_NEAR(std::fabs(Surface()->GetLongitude()), 3.141592653589793, 1e-9);
}

TEST_F(SceneTravel, ACruiseThroughSpaceEndsAtItsDestinationWithinItsPassLimit) {
    auto start = std::make_unique<TStationaryLocation>();
    start->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(1.0, 0.0, 0.0));
    situation->SetLocation(std::move(start));
    auto there = std::make_unique<TStationaryLocation>();
    const TCartesian target(30.0, 4.0, -2.0);
    there->SetPositionFrom(nullptr, kFrameJ2000, target);
    scene->TravelTo(std::move(there), nullptr, 1, true);
    TCartesian at;
    situation->GetLocation()->GetPosition(kFrameJ2000, at);
    EXPECT_NEAR(at.x, target.x, 1e-9);
    EXPECT_NEAR(at.y, target.y, 1e-9);
    EXPECT_NEAR(at.z, target.z, 1e-9);
    EXPECT_GT(elevations.size(), 10u);
    // The lower bound shows that the ship flew instead of jumping, the upper one that the cruise
    // was cut off in time.
    EXPECT_LE(elevations.size(), 1010u);
    auto* ship = dynamic_cast<TStationaryLocation*>(situation->GetLocation());
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->IsInFlight());
}

TEST_F(SceneTravel, ACruiseThatFailsOnTheWayLeavesTheShipLanded) {
    auto start = std::make_unique<TStationaryLocation>();
    start->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(1.0, 0.0, 0.0));
    situation->SetLocation(std::move(start));
    auto there = std::make_unique<TStationaryLocation>();
    there->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(30.0, 4.0, -2.0));
    failInFlight = true;
    EXPECT_THROW(scene->TravelTo(std::move(there), nullptr, 1, true), std::runtime_error);
    failInFlight = false;
    // Still three: no further frame was drawn in flight after the exception.
    EXPECT_EQ(framesInFlight, 3);
    auto* ship = dynamic_cast<TStationaryLocation*>(situation->GetLocation());
    ASSERT_NE(ship, nullptr);
    EXPECT_FALSE(ship->IsInFlight());
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers) << "the markers' preference is back";
}

// ---- the location scroller ----

TEST_F(SceneTravel, ADragWalksTheObserverOverTheSurface) {
    situation->SetLocation(Place(0.5, 0.2, 10.0));
    SetCurrentSceneTool(kToolMoveLocation);
    Drag(POINT{150, 150}, POINT{250, 150}, 7);
    ASSERT_NE(Surface(), nullptr);
    // 100 pixels to the right take 0.174 off the longitude, from 0.5 to 0.326, while a level drag
    // leaves the latitude alone.
    EXPECT_NEAR(Surface()->GetLongitude(), 0.5 - 0.174, 1e-9);
    EXPECT_NEAR(Surface()->GetLatitude(), 0.2, 1e-9);
    Undo();
    EXPECT_NEAR(Surface()->GetLongitude(), 0.5, 1e-9);
}

TEST_F(SceneTravel, TheWalkStopsAtThePole) {
    situation->SetLocation(Place(0.5, 1.4, 10.0));
    SetCurrentSceneTool(kToolMoveLocation);
    // The pole is only 0.171 away. At the sideways drag's rate of 0.174 per 100 pixels, these 270
    // pixels would carry the latitude from 1.4 to about 1.87, past the pole's 1.571.
    Drag(POINT{200, 20}, POINT{200, 290}, 9);
    ASSERT_NE(Surface(), nullptr);
    EXPECT_DOUBLE_EQ(Surface()->GetLatitude(), 3.141592653589793 / 2.0);
}

TEST_F(SceneTravel, AboveTheCeilingTheDragSwingsTheObserver) {
    // 3000 km of radius: the walk ends 3763 m up.
    situation->SetLocation(Place(0.5, 0.2, 5000.0));
    SetCurrentSceneTool(kToolMoveLocation);
    Drag(POINT{150, 150}, POINT{250, 150}, 7);
    ASSERT_NE(Surface(), nullptr);
    const double moved = std::hypot(Surface()->GetLongitude() - 0.5, Surface()->GetLatitude() - 0.2);
    EXPECT_GT(moved, 1e-4) << "the observer stayed";
    // A walk would have ended at 0.326, as in the lower drag with the same points; ending
    // elsewhere shows that the other kind of motion was used.
    EXPECT_GT(std::fabs(Surface()->GetLongitude() - (0.5 - 0.174)), 1e-3) << "the observer walked";
    EXPECT_DOUBLE_EQ(Surface()->GetRange(), 5000.0);
}

TEST_F(SceneTravel, AJumpToAnotherPlaceKeepsTheViewOverTheGround) {
    // An Earth of the test's own beside the fixture's body: on the Earth the observer jumps.
    TStaticPlanet earthRecord(kEarthBodyCode, 1);
    earthRecord.mBodyType = 1;
    earthRecord.SetElements(dynamic_test::Elements(1.0, 0.0, 0.01));
    earthRecord.SetRadius(6.378e6 / kMetresPerAU);
    auto* earth = new TDynamicPlanet(&earthRecord, kEarthBodyCode, 1, situation.get());
    situation->GetRoot()->AddChild(earth);
    earth->CacheSituationLinks();
    // The body goes before its record, also when a check fails.
    struct Leave {
        TSituation& situation;
        TDynamicPlanet* earth;
        // The observer moves to the other body first, so that its location no longer stands on the
        // one being deleted; that one is then taken out of the tree before it goes.
        ~Leave() {
            situation.SetLocation(std::make_unique<TPlanetLocation>(kBodyCode));
            earth->SetParent(nullptr);
            delete earth;
        }
    } leave{*situation, earth};
    // The Earth rows ask for a flight and still jump; the last row gets its jump on the other body
    // by asking for none.
    struct Case {
        const char* what;
        int32_t code;
        bool animate;
        double altitude;   // of the view before and after, radians
    } cases[] = {
        {"at the horizon on the Earth", kEarthBodyCode, true, 0.0},
        {"up in the sky on the Earth", kEarthBodyCode, true, 0.6},
        {"at the horizon on another body, without a flight", kBodyCode, false, 0.02},
    };
    for (const Case& c : cases) {
        auto start = std::make_unique<TPlanetLocation>(c.code);
        start->SetLongitude(0.0, false, true);
        start->SetLatitude(0.9, true);
        situation->SetLocation(std::move(start));
        // Set after the location, because the local frame turns with the place one stands on.
        scene->GetProjector().SetGazeSpherical(kFrameLocal, TSpherical(1.2, c.altitude, 1.0), true);
        // The far side of the body: the sky direction of the old view lies under the ground.
        auto there = std::make_unique<TPlanetLocation>(c.code);
        there->SetLongitude(2.5, false, true);
        there->SetLatitude(-0.6, true);
        const TPlanetSelection ground(situation->GetFamilyChild(c.code));
        scene->TravelTo(std::move(there), &ground, 1, c.animate);
        ASSERT_NE(Surface(), nullptr) << c.what;
        EXPECT_DOUBLE_EQ(Surface()->GetLongitude(), 2.5) << c.what;
        EXPECT_EQ(scene->GetTrackedObject(), nullptr) << c.what << ": the ground is not followed";
        TCartesian gaze;
        // Read back in the local frame of the new place, so that equal angles mean the same height
        // and bearing over the new ground, not the same point of the sky.
        scene->GetProjector().GetGazeInFrame(kFrameLocal, gaze);
        TSpherical local;
        local.SetFromCartesian(gaze);
        EXPECT_NEAR(local.latitude, c.altitude, 1e-6) << c.what;
        EXPECT_NEAR(local.longitude, 1.2, 1e-6) << c.what;
    }
}

}  // namespace
