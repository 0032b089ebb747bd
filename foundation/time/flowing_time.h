#pragma once
// TFlowingTime: the clock of a sky document. A TTime with a time step and a running mode
// that moves itself at the start of every redraw: a seconds step flows continuously from a
// reference point on the microsecond counter (at one second per second, real time); an
// ordinary step jumps by one step whenever the preference interval has passed.
#include <cstdint>

#include "foundation/time/time_instant.h"
#include "foundation/foundation_messages.h"
#include "foundation/time/time_step.h"

class TClockScene;

constexpr uint8_t kRunBackward = 1;
constexpr uint8_t kStopped = 2;
constexpr uint8_t kRunForward = 3;
constexpr uint8_t kRealTimeMode = 4;   // in documents only: real time

constexpr uint32_t kFlowingTimeClassTag = MakeClassTag('F', 'l', 'T', 'i');

class TFlowingTime : public TTime {
public:
    TFlowingTime();
    // The TTime part, then the step in the form of the document's file version.
    explicit TFlowingTime(LStream& stream);
    ~TFlowingTime() override;

    uint32_t ClassTag() const override;
    void ReadFromValueList(TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromStream(LStream& stream, int32_t version) override;
    void WriteToStream(LStream& stream, int32_t version) const override;
    void SetToNow(bool realTime) override;
    void UpdateRealTimeSync() override;

    // Broadcasts 10012; the seconds flag stays.
    void SetStepRate(double multiplier, const LString& unitName, double unitLength);
    void SetStep(const TTimeStep& step);
    // Broadcasts 10011 when the mode changes; a seconds step re-anchors the flow there.
    void SetRunning(uint8_t mode);
    // A seconds step of rate seconds per second, re-anchored; run starts it forward.
    void SetRealTimeRate(double rate, bool run);
    bool IsRealTime() const;

    void StepForward();
    void StepBackward();
    // A flow step: clamped to the edition's range, stored without moving the reference
    // point. A NaN changes nothing.
    void AdvanceTo(double day);
    // One flow step at the start of a redraw of scene (which may be null: no full redraw
    // pending, no flow limit).
    void Advance(TClockScene* scene);

    void ReadStepFromStream(LStream& stream, int32_t version);

    // True while a flow step stores its day: what it broadcasts is the running clock's own
    // move, not a time someone set.
    bool IsFlowing() const { return mFlowing; }
    bool IsInStep() const { return mInStep; }
    uint8_t GetStartMode() const { return mStartMode; }
    uint8_t GetRunningMode() const { return mRunningMode; }
    const TTimeStep& GetStep() const { return mStep; }

    // Seconds steps longer than this (the 1000-second unit) flow 1000 times faster.
    static constexpr double kThousandSecondThreshold = 0.0011574074074074073;
    static constexpr double kRealTimeUnitLimit = 1.2731481481481482e-05;
    static constexpr double kInStepSeconds = 3.1;
    static constexpr double kPauseSeconds = 0.5;

private:
    void AdvanceFlow(double now);
    void AdvanceStep(double now);
    void CheckFlowLimit(TClockScene* scene);
    void ReadLegacyStep(LStream& stream);

    bool mInStep = false;
    bool mFlowing = false;
    uint8_t mStartMode = kStopped;
    uint8_t mRunningMode = kStopped;
    TTimeStep mStep;
};

// Switches every sky view between the master clock (on) and its own clock (off).
void SetSharedClockMode(bool on);
bool IsSharedClockMode();
