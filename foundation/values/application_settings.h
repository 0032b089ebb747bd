#pragma once
// What the foundations read of the application's preferences: the display formats of the
// text formatters, what a new clock and a new sky view start with, and the undo levels.
// The application provides them at start-up (TFoundationServices); until then (tools,
// fuzzers) this base class answers the factory values.
#include <cstdint>

class TTimeStep;

// The fewest actions an undo history keeps, whatever the preference says.
constexpr int32_t kFewestUndoLevels = 2;
constexpr int32_t kDefaultUndoLevels = 50;   // the factory setting

class TApplicationSettings {
public:
    virtual ~TApplicationSettings() = default;
    // The 1-based item of each format's popup.
    virtual int32_t GetAltitudeFormat() const { return 1; }
    virtual int32_t GetAzimuthFormat() const { return 1; }
    virtual int32_t GetRightAscensionFormat() const { return 1; }
    virtual int32_t GetDeclinationFormat() const { return 1; }
    virtual bool GetDistancesInParsecs() const { return false; }
    // A new clock's step (one minute), running mode (3, forward) and least time between
    // two ordinary steps in sixtieths of a second (1).
    virtual const TTimeStep& GetDefaultTimeStep() const;
    virtual uint8_t GetDefaultRunningMode() const { return 3; }
    virtual int32_t GetStepInterval() const { return 1; }
    // A new sky view's orientation, 4805 (local) to 4809.
    virtual int32_t GetDefaultOrientationMode() const { return 4805; }
    // A new sky view's flip command, 5809 to 5812 (5812: none).
    virtual int32_t GetDefaultFlipCommand() const { return 5812; }
    virtual int32_t GetUndoLevels() const { return kDefaultUndoLevels; }
    // The side tab strip, its panels and the toolbar slide in steps (off by default).
    virtual bool GetSlidePanels() const { return false; }
    // Keys typed into a field within this many seconds of each other extend one entry.
    virtual double GetTypingTimeoutSeconds() const { return 2.0; }
};

// The installed settings, or the factory values while none are.
const TApplicationSettings& ApplicationSettings();
