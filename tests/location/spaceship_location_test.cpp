// The spaceship's flight: rates that build up and wind down with held keys, the throttle
// and speed steps, the move along the heading with the clock, its flight keys, and that
// it is saved as a fixed point and read back at rest.
#include "location/spaceship_location.h"
#include "location/location_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <numbers>
#include <set>

#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "location/location_io.h"
#include "location/planet_location.h"
#include "support/test_environment.h"
#include "tests/ephemeris/dynamic_test_support.h"

namespace {

// Keys that count as down at the moment. HeldKeys reads it on each query, and it is shared by the
// tests in this program, so SetUp empties it before handing HeldKeys to the flight code.
std::set<int32_t> gHeld;
// Answers in the form of the Windows key state call: the high bit, which makes the int16_t
// negative, means down, and 0 means up.
int16_t HeldKeys(int32_t key) { return gHeld.count(key) ? int16_t(0x8000) : int16_t(0); }

constexpr uint16_t kLeft = 0x25, kUp = 0x26;

// Holds the keys the test names; puts the system's key state and the key table back.
class SpaceShipFlight : public testing::Test {
protected:
    // Forgetting the key table here makes the next GetFlightKeys build it afresh, so keys loaded
    // from a file by another test do not carry over.
    void SetUp() override {
        gHeld.clear();
        SetKeyStateSource(&HeldKeys);
        ForgetFlightKeys();
    }
    void TearDown() override {
        SetKeyStateSource(nullptr);
        ForgetFlightKeys();
    }
    // Replaces the whole set instead of adding to it, so Hold({}) releases everything.
    static void Hold(std::initializer_list<uint16_t> keys) { gHeld = {keys.begin(), keys.end()}; }
    // Calls SteerStep directly, so neither the flight timer nor the tick gate in the location
    // services takes part; one call is one step of flight.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) ship.SteerStep();
    }
    TSpaceShipLocation ship;
};

// The expected rotation for an angle in degrees; SetRotationAbout takes radians.
TMatrix3x3 TurnAbout(const TCartesian& axis, double degrees) {
    TMatrix3x3 m;
    m.SetRotationAbout(axis, degrees * std::numbers::pi / 180.0);
    return m;
}

// Compares with no tolerance, for results that must be reached exactly and not merely within
// rounding.
bool Exactly(const TMatrix3x3& a, const TMatrix3x3& b) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (a.m[r][c] != b.m[r][c]) return false;
    return true;
}

void ExpectNear(const TMatrix3x3& a, const TMatrix3x3& b, double tolerance) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], tolerance) << r << "," << c;
}

// A held key adds one increment of 0.15° to the turn rate per tick and stops at ten, 1.5° a tick.
// The first ten of the twenty ticks raise the rate and the other ten hold it.
TEST_F(SpaceShipFlight, HeldTurnBuildsUpToTenIncrementsAndWindsDownToTheIdentity) {
    Hold({kLeft});
    Ticks(20);
    EXPECT_EQ(ship.GetTurn().steps, 10);
    ExpectNear(ship.GetTurn().rate, TurnAbout({0, 0, 1}, 1.5), 1e-12);
    EXPECT_EQ(ship.GetPitch().steps, 0);

    // Twenty ticks turned 0.15° × (1 + 2 + … + 10) + 10 × 1.5°.
    TMatrix3x3 orientation;
    ship.GetOrientation(orientation);
    // That is 8.25° + 15° = 23.25°. The sum shows that a tick raises the rate before turning by
    // it; turning first would give 21.75°.
    ExpectNear(orientation, TurnAbout({0, 0, 1}, 0.15 * 55 + 15.0), 1e-9);

    Hold({});
    // One increment comes off per released tick, so nine ticks take 10 down to 1.
    Ticks(9);
    EXPECT_EQ(ship.GetTurn().steps, 1);
    Ticks(1);
    EXPECT_EQ(ship.GetTurn().steps, 0);
    // With the count already at 0, a further tick must leave exactly the identity. A rate that was
    // off by rounding would keep turning the ship after the keys are let go.
    Ticks(1);
    EXPECT_TRUE(Exactly(ship.GetTurn().rate, kIdentityMatrix));
}

TEST_F(SpaceShipFlight, EachAxisTurnsAboutItsOwnAxisAndRollWindsDownToo) {
    struct Case {
        uint16_t key;
        // A pointer to the getter lets one loop check turn, pitch and roll alike.
        const TShipAxis& (TSpaceShipLocation::*axis)() const;
        TCartesian about;
        double degreesPerIncrement;
    };
    // The two keys of an axis share the rotation axis and differ in the sign of the angle. Roll
    // uses a smaller increment, 0.09° against 0.15°.
    const Case cases[] = {
        {kLeft, &TSpaceShipLocation::GetTurn, {0, 0, 1}, 0.15},
        {0x27, &TSpaceShipLocation::GetTurn, {0, 0, 1}, -0.15},
        {0x28, &TSpaceShipLocation::GetPitch, {0, 1, 0}, -0.15},
        {kUp, &TSpaceShipLocation::GetPitch, {0, 1, 0}, 0.15},
        {KeyOfCharacter('z'), &TSpaceShipLocation::GetRoll, {1, 0, 0}, 0.09},
        {KeyOfCharacter('a'), &TSpaceShipLocation::GetRoll, {1, 0, 0}, -0.09},
    };
    for (const Case& c : cases) {
        // A fresh ship for each case, so no rate is left over from the key before.
        TSpaceShipLocation one;
        Hold({c.key});
        for (int i = 0; i < 3; ++i) one.SteerStep();
        ExpectNear((one.*c.axis)().rate, TurnAbout(c.about, 3 * c.degreesPerIncrement), 1e-12);
        Hold({});
        one.SteerStep();
        // The count is signed by direction, hence the absolute value. Three ticks held and one
        // released leave two increments: 0.45° falls to 0.30° for a turn, 0.27° to 0.18° for a
        // roll.
        EXPECT_EQ(std::abs((one.*c.axis)().steps), 2) << c.key;
        ExpectNear((one.*c.axis)().rate, TurnAbout(c.about, 2 * c.degreesPerIncrement), 1e-12);
    }
}

// Left and right together neither cancel nor alternate: three ticks give the same +3 as left
// alone.
TEST_F(SpaceShipFlight, RisingKeyWinsWhenBothOfAnAxisAreHeld) {
    Hold({kLeft, 0x27});
    Ticks(3);
    EXPECT_EQ(ship.GetTurn().steps, 3);
}

TEST_F(SpaceShipFlight, AcceleratingFromRestStartsAtAThousandKilometresAnHour) {
    Hold({KeyOfCharacter('2')});
    Ticks(1);
    // The throttle has risen to 1 before the factor is taken.
    EXPECT_DOUBLE_EQ(ship.GetSpeed(), kShipRestSpeed * (1.0 + 0.03 + 0.0005));
    EXPECT_EQ(ship.GetThrustState(), 1);
    // Starts false so that the true checked below must come from the call. The fraction is the
    // throttle over its maximum of 100.
    bool accelerating = false;
    EXPECT_DOUBLE_EQ(ship.GetThrottleFraction(accelerating), 0.01);
    EXPECT_TRUE(accelerating);

    Hold({});
    Ticks(1);
    EXPECT_EQ(ship.GetThrustState(), 0);
    EXPECT_EQ(ship.GetThrottle(), 0.0);   // −1 clamped
}

TEST_F(SpaceShipFlight, BothSpeedKeysBrakeThenAccelerate) {
    ship.SetSpeed(1.0);
    Hold({KeyOfCharacter('1'), KeyOfCharacter('2')});
    Ticks(1);
    EXPECT_EQ(ship.GetThrustState(), 1);
    EXPECT_EQ(ship.GetThrottle(), 2.0);
    // Each key raises the throttle by one before its own factor is taken. Braking at throttle 1
    // gives 1 − 2 × 0.0305 = 0.939, then accelerating at throttle 2 multiplies by 1.031, ending
    // near 0.968. The reverse order would use other factors.
    EXPECT_DOUBLE_EQ(ship.GetSpeed(), (1.0 - 2 * (0.03 + 0.0005)) * (1.0 + 0.03 + 0.001));
}

// ChangeSpeed is called without any tick, so the throttle is still 0 and the plain factors apply:
// 1.03 up and 0.94 down.
TEST(SpaceShipSpeed, StepsAndLimits) {
    struct Case {
        double from;
        bool accelerate;
        double expected;
    };
    // Speeds below kShipRestSpeed are raised to it before the step, so 0 and half of it end alike.
    // At the top, 0.99 × 1.03 would be 1.0197 of the limit and is cut to it. Braking to under
    // kShipRestSpeed stops the ship.
    const Case cases[] = {
        {0.0, true, kShipRestSpeed * 1.03},
        {kShipRestSpeed * 0.5, true, kShipRestSpeed * 1.03},
        {kShipTopSpeed * 0.99, true, kShipTopSpeed},
        {0.0, false, 0.0},
        {kShipRestSpeed * 1.05, false, 0.0},   // 1.05 × 0.94 is below 1000 km/h
        {1.0, false, 0.94},
    };
    for (const Case& c : cases) {
        TSpaceShipLocation ship;
        ship.SetSpeed(c.from);
        ship.ChangeSpeed(c.accelerate);
        EXPECT_DOUBLE_EQ(ship.GetSpeed(), c.expected) << c.from << " " << c.accelerate;
    }
}

// The bar is logarithmic: the square root of the top speed stands at one half, and speeds up to 1
// AU an hour, whose logarithm is not positive, show as empty.
TEST(SpaceShipSpeed, SpeedBarIsEmptyUpToOneAUAnHourAndFullAtTheTop) {
    const std::pair<double, double> cases[] = {
        {0.0, 0.0}, {kShipRestSpeed, 0.0}, {1.0, 0.0}, {std::sqrt(kShipTopSpeed), 0.5}, {kShipTopSpeed, 1.0}};
    for (auto [speed, fraction] : cases) {
        TSpaceShipLocation ship;
        ship.SetSpeed(speed);
        EXPECT_NEAR(ship.GetSpeedFraction(), fraction, 1e-12) << speed;
    }
}

TEST_F(SpaceShipFlight, HoldingAccelerateLongEnoughReachesTheTopSpeed) {
    Hold({KeyOfCharacter('2')});
    Ticks(2000);
    // Exact equality holds because the speed is set to the limit itself once a step would pass it;
    // the throttle likewise stops at 100.
    EXPECT_EQ(ship.GetSpeed(), kShipTopSpeed);
    EXPECT_EQ(ship.GetThrottle(), 100.0);
}

// Nothing here tells the ship to move. Setting the day on the situation's clock is enough, because
// the ship is the location of that situation.
TEST(SpaceShipClock, AdvancesAlongTheHeadingForwardAndBack) {
    dynamic_test::SolarSystem system;
    TFlowingTime* time = system.situation.GetTime();
    time->SetJulianDay(2460000.5, false);
    auto owned = std::make_unique<TSpaceShipLocation>();
    // Kept because ownership passes to the situation below; the pointer is good as long as this
    // stays its location.
    TSpaceShipLocation* ship = owned.get();
    system.situation.SetLocation(std::move(owned));
    // On being placed, the ship takes the clock's day as its reference, and later moves are
    // measured from there.
    EXPECT_EQ(ship->GetReferenceJulianDay(), 2460000.5);
    ship->SetOrientation(TurnAbout({0, 0, 1}, 90.0), false);   // heading along −y or +y
    // The heading is read back from the ship, so the checks do not depend on which way the axis
    // convention turns it.
    TCartesian heading;
    ship->GetForwardDirection(heading);
    const TCartesian start = ship->GetStoredPosition();
    ship->SetSpeed(2.0);

    time->SetJulianDay(2460000.5 + 0.25, false);   // six hours: 12 AU
    TCartesian moved = ship->GetStoredPosition();
    EXPECT_NEAR(moved.x - start.x, 12.0 * heading.x, 1e-9);
    EXPECT_NEAR(moved.y - start.y, 12.0 * heading.y, 1e-9);
    EXPECT_NEAR(moved.z - start.z, 12.0 * heading.z, 1e-9);

    time->SetJulianDay(2460000.5 - 0.25, false);   // back twelve hours: 24 AU behind
    // The 24 AU are counted from the last position, not from the start: +12 − 24 = −12. The
    // reference day has to follow each clock change for this to come out.
    moved = ship->GetStoredPosition();
    EXPECT_NEAR(moved.y - start.y, -12.0 * heading.y, 1e-9);
    EXPECT_EQ(ship->GetReferenceJulianDay(), 2460000.5 - 0.25);
}

TEST_F(SpaceShipFlight, CloneKeepsSpeedAndRatesButNotThrottleOrTimer) {
    Hold({kLeft, KeyOfCharacter('2')});
    Ticks(4);
    // Starts the original's timer so that finding the copy inactive proves something.
    ship.StartTimer(kShipFlightPeriod);
    auto copy = ship.Clone();
    // The cast shows that the copy is a full spaceship and not just its fixed-point base.
    auto* twin = dynamic_cast<TSpaceShipLocation*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->GetSpeed(), ship.GetSpeed());
    EXPECT_EQ(twin->GetTurn().steps, 4);
    EXPECT_TRUE(Exactly(twin->GetTurn().rate, ship.GetTurn().rate));
    EXPECT_EQ(twin->GetThrottle(), 0.0);
    EXPECT_FALSE(twin->IsActive());
    EXPECT_EQ(twin->GetKind(), kLocationKindSpaceship);
    // Undoes StartTimer before the fixture destroys the ship.
    ship.LeaveIdlers();
}

TEST(SpaceShipPersistence, StreamsAsAFixedPointAndReadsBackAtRest) {
    TSpaceShipLocation ship;
    ship.SetPositionFrom(nullptr, 4, TCartesian(3.0, -2.0, 0.5));
    ship.SetSpeed(5.0);
    LHandleStream stream;
    ship.WriteToStream(stream, 33);
    stream.Seek(0, 1);
    // The id precedes the data and must be read first: CreateLocationFromStream takes it as an
    // argument and continues with what follows.
    ASSERT_EQ(stream.ReadULong(), kSpaceShipLocationId);
    // The file version is global state that the reader consults, so it is matched to the version
    // written and put back afterwards for other tests.
    const int32_t saved = GetDocumentFileVersion();
    SetDocumentFileVersion(33);
    std::unique_ptr<TLocation> back = CreateLocationFromStream(kSpaceShipLocationId, stream);
    SetDocumentFileVersion(saved);
    auto* read = dynamic_cast<TSpaceShipLocation*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetStoredPosition().x, 3.0);
    EXPECT_EQ(read->GetStoredPosition().y, -2.0);
    EXPECT_EQ(read->GetSpeed(), 0.0);
    EXPECT_TRUE(read->IsIndicatorShown());
    // Sameness ignores speed: one ship moves at 5 and the other is at rest.
    EXPECT_TRUE(read->IsSameAs(ship));

    // Value lists carry the spaceship's kind text, which a fixed point does not accept.
    TValueList list(nullptr);
    ship.WriteToValueList(list);
    EXPECT_TRUE(ship.MatchesValueList(list));
    EXPECT_FALSE(TStationaryLocation().MatchesValueList(list));
}

// The key file replaces the keys it names with codes 1..254; anything else keeps the default.
TEST_F(SpaceShipFlight, KeyFileReplacesOnlyValidCodes) {
    const std::string data = caelix_test::MakeScratchFolder("ship-keys");
    SetFolderKindLocation(kDataFolderKind, data);
    // The destructor also runs when a failed ASSERT leaves the test early, so later tests do not
    // look in this scratch folder.
    struct Restore {
        ~Restore() { SetFolderKindLocation(kDataFolderKind, std::string()); }
    } restore;
    // The path is joined without a separator, so the folder string must already end in one.
    std::filesystem::create_directories(data + "Editions");
    TValueList keys(nullptr);
    keys.SetCStringPair("Roll_Left", "81");     // Q
    // The bad values fail in different ways: below the range, above it, and not a number. The 254
    // further down is the highest code accepted.
    keys.SetCStringPair("Roll_Right", "0");
    keys.SetCStringPair("Pitch_Up", "300");
    keys.SetCStringPair("Pitch_Down", "abc");
    keys.SetCStringPair("Brake", "254");
    FSSpec spec;
    // -43 is the classic Mac OS file-not-found error. It is expected here: the file does not exist
    // yet, but spec is filled in and serves to create it.
    ASSERT_EQ(FindDataFile(kDataFolderKind, LStr255("Editions"), LStr255("Ship Keys.txt"), spec, true), -43);
    ASSERT_EQ(TValueListText::WriteToFile(keys, &spec), noErr);

    // A built table is kept, so it is dropped after the file is written to make the next call read
    // the file.
    ForgetFlightKeys();
    const TFlightKeys& table = GetFlightKeys();
    // The table's names differ from the file's: Roll_Left sets kRollUpKey and Roll_Right belongs
    // to kRollDownKey.
    EXPECT_EQ(table[kRollUpKey], 81);
    EXPECT_EQ(table[kRollDownKey], KeyOfCharacter('a'));
    EXPECT_EQ(table[kPitchUpKey], 0x28);
    EXPECT_EQ(table[kPitchDownKey], kUp);
    EXPECT_EQ(table[kBrakeKey], 254);
    // A key that the file does not name keeps its default too.
    EXPECT_EQ(table[kAccelerateKey], KeyOfCharacter('2'));
}

TShipTickScope ColourOnly(TSpaceShipLocation&) { return TShipTickScope::kColourOnly; }
TShipTickScope Steer(TSpaceShipLocation&) { return TShipTickScope::kSteer; }

// Three gates in turn: none, colour only, and steering. Left is held throughout, so the turn count
// tells whether a tick steered. Install is called again after each change to the gate.
TEST_F(SpaceShipFlight, TicksObeyTheGateAndShadeTheIndicatorWithinItsLimits) {
    TScopedServices<TLocationServices> gate(LocationServices, InstallLocationServices);
    gate->shipTickScope = nullptr;
    gate.Install();
    Hold({kLeft, KeyOfCharacter('<')});
    // Without a gate a tick does nothing: the ship does not turn and the indicator keeps its
    // initial red.
    ship.Tick(nullptr);
    EXPECT_EQ(ship.GetTurn().steps, 0);
    EXPECT_EQ(ship.GetIndicatorRed(), 0xa7a7);

    gate->shipTickScope = ColourOnly;
    gate.Install();
    // Enough ticks to pass the darkest shade if nothing stopped it; the value settles at the lower
    // limit.
    for (int i = 0; i < 200; ++i) ship.Tick(nullptr);
    EXPECT_EQ(ship.GetIndicatorRed(), 0x1111);
    EXPECT_EQ(ship.GetTurn().steps, 0);

    gate->shipTickScope = Steer;
    gate.Install();
    Hold({kLeft, KeyOfCharacter('>')});
    // Steering ticks shade the indicator as well as fly the ship, so red climbs from the lower
    // limit to the upper one while the turn reaches its ten increments.
    for (int i = 0; i < 300; ++i) ship.Tick(nullptr);
    EXPECT_EQ(ship.GetIndicatorRed(), 0xFFFF);
    EXPECT_EQ(ship.GetTurn().steps, 10);
}

}  // namespace

namespace {

// A document saved on a spaceship opens on one, at rest where it was; a fixed point stays one.
TEST(SpaceShipPersistence, DocumentsReopenOnTheKindTheyWereSavedOn) {
    for (bool ship : {true, false}) {
        dynamic_test::SolarSystem saved;
        // A spaceship is a kind of stationary location, so one pointer type serves both rounds.
        std::unique_ptr<TStationaryLocation> place;
        if (ship) place = std::make_unique<TSpaceShipLocation>();
        else place = std::make_unique<TStationaryLocation>();
        place->SetPositionFrom(nullptr, 4, TCartesian(5.0, -1.0, 2.0));
        saved.situation.SetLocation(std::move(place));
        TValueList list(nullptr);
        saved.situation.WriteToValueList(list);

        dynamic_test::SolarSystem opened;
        opened.situation.SetLocation(std::make_unique<TPlanetLocation>(4));   // as a new document stands
        // The list's kind has to replace the planet location set just above; reading into the
        // existing object could not give either expected type.
        opened.situation.ReadFromValueList(list);
        TLocation* read = opened.situation.GetLocation();
        // Checks both directions: a saved ship must come back as a ship, and a fixed point must
        // not become one.
        EXPECT_EQ(dynamic_cast<TSpaceShipLocation*>(read) != nullptr, ship);
        auto* fixed = dynamic_cast<TStationaryLocation*>(read);
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->GetStoredPosition().x, 5.0);
        EXPECT_EQ(fixed->GetStoredPosition().z, 2.0);
    }
}

}  // namespace
