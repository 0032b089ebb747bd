/*
 * Flies a spaceship by two separate paths. The timer's Tick asks a gate how much the keys may do,
 * then shades the indicator and, if steering is allowed, turns the ship and changes its speed. The
 * move itself comes from the clock: a time message makes AdvanceWithTime carry the ship along its
 * forward direction for the hours since mReferenceJulianDay. That day must be renewed with each
 * move and each change of situation, or a stretch of time would be flown twice or by mistake. The
 * key table is shared by all ships and loaded on first use.
 */
#include "location/spaceship_location.h"
#include "location/location_services.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/clamps.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_instant.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list_text.h"
#include "location/location_string_lists.h"

namespace {

constexpr int16_t kDescriptionItem = 24;
constexpr int16_t kKeyFileItem = 15;
constexpr int16_t kFirstKeyNameItem = 16;
constexpr int16_t kInstrumentFolderItem = 5;
// At 10 steps the turn and pitch reach 1.5° a tick and the roll 0.9°.
constexpr int kMostSteps = 10;

constexpr uint16_t kNoKey = 0;
constexpr uint16_t kDarkestRed = 0x1111;
constexpr uint16_t kRedStep = 0x111;

TFlightKeys gFlightKeys{};
bool gFlightKeysLoaded = false;
bool gKeyHelpShown = true;

// The increments, made once: rising and falling turn of each axis.
struct TIncrements {
    TMatrix3x3 turnUp, turnDown, pitchUp, pitchDown, rollUp, rollDown;
    TIncrements() {
        constexpr double kTurn = 0.002617993877991494;    // 0.15°
        constexpr double kRoll = 0.0015707963267948964;   // 0.09°
        turnUp.SetRotationAbout(TCartesian(0.0, 0.0, 1.0), kTurn);
        turnDown.SetRotationAbout(TCartesian(0.0, 0.0, 1.0), -kTurn);
        pitchUp.SetRotationAbout(TCartesian(0.0, 1.0, 0.0), -kTurn);
        pitchDown.SetRotationAbout(TCartesian(0.0, 1.0, 0.0), kTurn);
        rollUp.SetRotationAbout(TCartesian(1.0, 0.0, 0.0), kRoll);
        rollDown.SetRotationAbout(TCartesian(1.0, 0.0, 0.0), -kRoll);
    }
};

const TIncrements& Increments() {
    static const TIncrements increments;
    return increments;
}

bool Held(uint16_t key) { return key != kNoKey && IsKeyDown(key); }

void FillDefaultKeys(TFlightKeys& keys) {
    keys[kRollUpKey] = KeyOfCharacter('z');
    keys[kRollDownKey] = KeyOfCharacter('a');
    keys[kPitchUpKey] = 0x28;
    keys[kPitchDownKey] = 0x26;
    keys[kTurnUpKey] = 0x25;
    keys[kTurnDownKey] = 0x27;
    keys[kBrakeKey] = KeyOfCharacter('1');
    keys[kAccelerateKey] = KeyOfCharacter('2');
}

// The user's key file: each key present with a value of 1..254 replaces its default.
void ReadKeyFile(TFlightKeys& keys) {
    LStr255 folder, name;
    folder.AssignStringListItem(kDataFoldersListID, kInstrumentFolderItem);
    name.AssignStringListItem(kSpaceTextsListID, kKeyFileItem);
    FSSpec spec;
    if (!IsBareFileName(name) || FindDataFile(kDataFolderKind, folder, name, spec, true) != 0) return;
    std::unique_ptr<TValueList> list;
    try {
        list = TValueListText::CreateFromFile(&spec, false);
    } catch (...) {
        return;   // an unreadable file leaves the defaults
    }
    if (!list) return;
    for (int n = 0; n < kFlightKeyCount; ++n) {
        LStr255 key, text;
        // The key names are consecutive list items in the order of the key indices, so an index
        // moved in the table needs its name moved in the list.
        key.AssignStringListItem(kSpaceTextsListID, int16_t(kFirstKeyNameItem + n));
        int32_t code = 0;
        if (list->GetLong(key, code) && code >= 1 && code <= 254) keys[size_t(n)] = uint16_t(code);
    }
}

}  // namespace

const TFlightKeys& GetFlightKeys() {
    if (!gFlightKeysLoaded) {
        gFlightKeysLoaded = true;
        // The defaults go in first at each load, so after ForgetFlightKeys a key dropped from the
        // file returns to its default instead of keeping the earlier value.
        FillDefaultKeys(gFlightKeys);
        ReadKeyFile(gFlightKeys);
    }
    return gFlightKeys;
}

void ForgetFlightKeys() { gFlightKeysLoaded = false; }

bool IsShipKeyHelpShown() { return gKeyHelpShown; }
void ToggleShipKeyHelp() { gKeyHelpShown = !gKeyHelpShown; }

TSpaceShipLocation::TSpaceShipLocation() { TSpaceShipLocation::ResetToDefaults(); }

TSpaceShipLocation::TSpaceShipLocation(const TSpaceShipLocation& other)
    : TStationaryLocation(other), LPeriodical() {
    // The reset comes before the copying because it clears speed and axes. Throttle and thrust
    // state stay at zero, and LPeriodical is built afresh, so the copy does not take over the
    // original's timer.
    TSpaceShipLocation::ResetToDefaults();
    mSpeed = other.mSpeed;
    mTurn = other.mTurn;
    mPitch = other.mPitch;
    mRoll = other.mRoll;
    SetIndicatorColour(other.GetIndicatorColour());
}

TSpaceShipLocation::~TSpaceShipLocation() {
    // Leaves the timer while the object is still whole, so that no tick reaches a destroyed ship.
    LPeriodical::LeaveIdlers();
}

std::unique_ptr<TLocation> TSpaceShipLocation::CloneLocation() const {
    return std::unique_ptr<TLocation>(new TSpaceShipLocation(*this));
}

void TSpaceShipLocation::ResetToDefaults() {
    mKind = kLocationKindSpaceship;
    mSpeed = 0.0;
    mThrottle = 0.0;
    mThrustState = 0;
    SetIndicatorShown(true);
    if (TClockOwner* situation = GetSituation(); situation && situation->GetCurrentClock()) {
        mReferenceJulianDay = situation->GetCurrentClock()->GetJulianDay();
        TMatrix3x3 current;
        GetOrientation(current);
    }
    mTurn = mPitch = mRoll = TShipAxis{};
    GetFlightKeys();
}

void TSpaceShipLocation::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TStationaryLocation::ReadFromStream(stream, fileVersion);
    // Runs after the base class has read, so the ship kind stands and the ship starts at rest
    // whatever the stream held.
    TSpaceShipLocation::ResetToDefaults();
}

void TSpaceShipLocation::GetDescription(LStr255& out, bool /*full*/) {
    out.AssignStringListItem(kSpaceTextsListID, kDescriptionItem);
}

void TSpaceShipLocation::SetSituation(TClockOwner* situation) {
    TStationaryLocation::SetSituation(situation);
    if (GetSituation() != nullptr && GetSituation()->GetCurrentClock() != nullptr) {
        mReferenceJulianDay = GetSituation()->GetCurrentClock()->GetJulianDay();
    }
}

void TSpaceShipLocation::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() == msg_TimeChanged) AdvanceWithTime();
    TStationaryLocation::ReceiveMessage(message);
}

void TSpaceShipLocation::SetSpeed(double auPerHour) {
    // std::clamp would let NaN through, and the next move would carry it into the position.
    if (std::isnan(auPerHour)) return;
    mSpeed = std::clamp(auPerHour, 0.0, kShipTopSpeed);
}

// ---- flight arithmetic ----

void TSpaceShipLocation::ChangeSpeed(bool accelerate) {
    // The rate runs from 3% a tick at throttle 0 to 8% at 100; braking takes twice that.
    const double f = 0.03 + 0.0005 * mThrottle;
    if (accelerate) {
        // Growth is by a factor, which could not lift a speed of 0, so the start is from the rest
        // speed.
        if (mSpeed <= kShipRestSpeed) mSpeed = kShipRestSpeed;
        mSpeed *= 1.0 + f;
        if (mSpeed > kShipTopSpeed) mSpeed = kShipTopSpeed;
    } else if (mSpeed != 0.0) {
        mSpeed -= mSpeed * f * 2.0;
        if (mSpeed < kShipRestSpeed) mSpeed = 0.0;
    }
}

double TSpaceShipLocation::GetSpeedFraction() const {
    // A logarithmic scale: 1 AU an hour gives 0 and the square root of the top speed gives 0.5.
    double f = std::log10(mSpeed) / std::log10(kShipTopSpeed);
    if (std::isnan(f)) f = 0.0;
    ClampDouble(&f, 0.0, 1.0);
    return f;
}

double TSpaceShipLocation::GetThrottleFraction(bool& accelerating) const {
    double f = mThrottle / 100.0;
    ClampDouble(&f, 0.0, 1.0);
    accelerating = mThrustState == 1;
    return f;
}

void TSpaceShipLocation::Rotate(const TMatrix3x3& rate) {
    PremultiplyOrientation(rate);
    TMessage changed(msg_LocationChanged);
    SendToListeners(&changed);
}

void TSpaceShipLocation::SteerAxis(TShipAxis& axis, uint16_t risingKey, uint16_t fallingKey,
                                   const TMatrix3x3& rising, const TMatrix3x3& falling) {
    auto turn = [&axis](const TMatrix3x3& by, int32_t step) {
        // The steps of an axis all turn about the same line, so a falling step undoes a rising
        // one, save for rounding. A turn key held for 3 ticks turns the ship by 0.15°, 0.30° and
        // 0.45°; after release come 0.30° and 0.15°, then rest.
        axis.rate.SetProduct(axis.rate, by);
        axis.steps += step;
    };
    if (Held(risingKey)) {
        if (axis.steps < kMostSteps) turn(rising, 1);
    } else if (Held(fallingKey)) {
        if (axis.steps > -kMostSteps) turn(falling, -1);
    } else if (axis.steps > 0) {
        turn(falling, -1);
    } else if (axis.steps < 0) {
        turn(rising, 1);
    } else {
        // Clears the rounding errors the products have gathered, so they do not build up from one
        // turn to the next.
        axis.rate = kIdentityMatrix;
    }
    if (axis.steps != 0) Rotate(axis.rate);
}

void TSpaceShipLocation::SteerStep() {
    const TFlightKeys& keys = GetFlightKeys();
    const TIncrements& inc = Increments();
    SteerAxis(mTurn, keys[kTurnUpKey], keys[kTurnDownKey], inc.turnUp, inc.turnDown);
    SteerAxis(mPitch, keys[kPitchUpKey], keys[kPitchDownKey], inc.pitchUp, inc.pitchDown);
    SteerAxis(mRoll, keys[kRollUpKey], keys[kRollDownKey], inc.rollUp, inc.rollDown);

    const bool brake = Held(keys[kBrakeKey]);
    const bool accelerate = Held(keys[kAccelerateKey]);
    if (!brake && !accelerate) {
        mThrustState = 0;
        // The throttle drains at 2 a tick and fills at 1 for a held key, so filling takes 100
        // ticks and emptying 50.
        mThrottle -= 2.0;
    }
    if (brake) {
        mThrustState = 2;
        mThrottle += 1.0;
        ChangeSpeed(false);
    }
    // With both keys down both parts run, and the state ends as accelerating.
    if (accelerate) {
        mThrustState = 1;
        mThrottle += 1.0;
        ChangeSpeed(true);
    }
    ClampDouble(&mThrottle, 0.0, 100.0);
}

void TSpaceShipLocation::AdvanceWithTime() {
    TClockOwner* situation = GetSituation();
    if (situation == nullptr || situation->GetCurrentClock() == nullptr) return;
    const double j = situation->GetCurrentClock()->GetJulianDay();
    const double hours = (j - mReferenceJulianDay) * 24.0;
    TCartesian heading;
    GetForwardDirection(heading);
    // Half a day at 2 AU an hour gives a step of 24 AU.
    heading.SetLength(hours * mSpeed);
    MovePosition(heading);
    mReferenceJulianDay = j;
    TMessage changed(msg_LocationChanged);
    SendToListeners(&changed);
}

// ---- the flight timer ----

void TSpaceShipLocation::ToggleFlight() {
    if (IsActive()) LeaveIdlers();
    else StartTimer(kShipFlightPeriod);
}

void TSpaceShipLocation::ShadeIndicator() {
    TRGBColor c = GetIndicatorColour();
    uint16_t red = c.Red();
    if (Held(KeyOfCharacter('<'))) {
        // 0x1222 less one step is the floor 0x1111, and 0xFEEE plus one step is 0xFFFF, so neither
        // limit is overrun and the 16-bit value cannot wrap.
        red = red < 0x1222 ? kDarkestRed : uint16_t(red - kRedStep);
    } else if (Held(KeyOfCharacter('>'))) {
        red = red >= 0xFEEE ? uint16_t(0xFFFF) : uint16_t(red + kRedStep);
    } else {
        return;
    }
    SetIndicatorColour(TRGBColor(red, c.Green(), c.Blue()));
}

void TSpaceShipLocation::Tick(ToolboxEventRecord* /*event*/) {
    const auto gate = LocationServices().shipTickScope;
    const TShipTickScope scope = gate != nullptr ? gate(*this) : TShipTickScope::kNothing;
    // Without a gate the ship takes no keys at all.
    if (scope == TShipTickScope::kNothing) return;
    ShadeIndicator();
    if (scope == TShipTickScope::kSteer) SteerStep();
}

std::unique_ptr<TLocation> ReadSpaceShipLocation(LStream& stream, int32_t fileVersion) {
    auto ship = std::make_unique<TSpaceShipLocation>();
    ship->ReadFromStream(stream, fileVersion);
    return ship;
}
