#pragma once
// The observer on a spaceship: a fixed point in space that the user flies with held keys.
// A flight timer polls the keyboard; held keys build up turn rates about the ship's three
// axes and change its speed through a throttle. The position moves only with the
// situation's time, along the heading by speed × elapsed time.
#include <array>
#include <cstdint>

#include "foundation/messaging/periodical.h"
#include "location/stationary_location.h"

// Speeds in AU per hour of situation time.
constexpr double kShipRestSpeed = 6.6845871240557905e-06;   // 1000 km/h
constexpr double kShipTopSpeed = 7214359735740139.0;         // 1e15 × the speed of light
constexpr double kLightSpeedAUPerHour = 7.214359735740139;
// The flight timer's period: 35 ticks a second.
constexpr double kShipFlightPeriod = 0.02857142857142857;

// What the ship may do on a tick; the scene answers it (the ship sits below the scene).
enum class TShipTickScope : uint8_t {
    kNothing,       // no scene is current, or it shows another location
    kColourOnly,    // the ship's scene is current but the situation is shown nowhere
    kSteer,
};

// The eight flight keys, shared by every ship: roll up/down, pitch up/down, turn up/down,
// brake, accelerate. 0 is "no key".
enum : int { kRollUpKey, kRollDownKey, kPitchUpKey, kPitchDownKey, kTurnUpKey, kTurnDownKey, kBrakeKey,
             kAccelerateKey, kFlightKeyCount };
using TFlightKeys = std::array<uint16_t, kFlightKeyCount>;
// The table, filled from the defaults and the key file on the first call of a run.
const TFlightKeys& GetFlightKeys();
// Empties the table so the next call reads it again (tests restore it with this).
void ForgetFlightKeys();
// The virtual key that types the character on this keyboard, or 0 when none does.
uint16_t KeyOfCharacter(char c);

// The picture of the flight keys over the view (on at the start; the scene's Ctrl+P key).
bool IsShipKeyHelpShown();
void ToggleShipKeyHelp();

// One axis of rotation: a rate matrix and how many increments it holds (−10..10).
struct TShipAxis {
    TMatrix3x3 rate = kIdentityMatrix;
    int32_t steps = 0;
};

class TSpaceShipLocation : public TStationaryLocation, public LPeriodical {
public:
    TSpaceShipLocation();
    ~TSpaceShipLocation() override;

    uint32_t GetClassId() const override { return 'SpLo'; }
    int16_t GetKindItem() const override { return 3; }
    // Reads the fixed-point fields; a read ship is at rest, its flight paused.
    void ReadFromStream(LStream& stream, int32_t fileVersion) override;
    void GetDescription(LStr255& out, bool full) override;
    void ReceiveMessage(TMessage* message) override;
    void SetSituation(TClockOwner* situation) override;
    void ResetToDefaults() override;

    // ---- flight ----
    double GetSpeed() const { return mSpeed; }
    // Clamped to 0..top speed; NaN keeps the speed.
    void SetSpeed(double auPerHour);
    double GetThrottle() const { return mThrottle; }
    uint8_t GetThrustState() const { return mThrustState; }
    const TShipAxis& GetTurn() const { return mTurn; }
    const TShipAxis& GetPitch() const { return mPitch; }
    const TShipAxis& GetRoll() const { return mRoll; }
    double GetReferenceJulianDay() const { return mReferenceJulianDay; }

    void ChangeSpeed(bool accelerate);
    // log10(speed) over log10(top speed), 0..1: empty up to 1 AU/h.
    double GetSpeedFraction() const;
    // Throttle / 100, 0..1; accelerating is set while the thrust state is 1.
    double GetThrottleFraction(bool& accelerating) const;
    // orientation ← rate × orientation, then a plain 9600.
    void Rotate(const TMatrix3x3& rate);
    // One tick's steering from the keys held now.
    void SteerStep();
    // Moves the ship along its heading for the time passed since the last advance.
    void AdvanceWithTime();
    // Starts the timer at 35 Hz when paused, else pauses (the scene's "P" key).
    void ToggleFlight();
    void Tick(ToolboxEventRecord* event) override;

    // Red channel of the indicator colour, moved by the "<" and ">" keys.
    uint16_t GetIndicatorRed() const { return GetIndicatorColour().Red(); }

protected:
    TSpaceShipLocation(const TSpaceShipLocation& other);
    std::unique_ptr<TLocation> CloneLocation() const override;

private:
    void SteerAxis(TShipAxis& axis, uint16_t risingKey, uint16_t fallingKey, const TMatrix3x3& rising,
                   const TMatrix3x3& falling);
    void ShadeIndicator();

    double mSpeed = 0.0;
    double mThrottle = 0.0;
    uint8_t mThrustState = 0;
    double mReferenceJulianDay = 0.0;
    TShipAxis mTurn, mPitch, mRoll;
};

// A spaceship read from a stream of class 'SpLo'.
std::unique_ptr<TLocation> ReadSpaceShipLocation(LStream& stream, int32_t fileVersion);
