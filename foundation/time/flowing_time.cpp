/*
 * A clock that moves its stored Julian day each time Advance is called, smoothly when its step is
 * counted in seconds and in separate jumps otherwise. Both ways store the day through AdvanceTo,
 * and Advance then checks the owner's flow limit. The smooth flow is computed from a reference day
 * and a reference counter reading, which have to be taken anew when the mode or the real-time rate
 * changes. Changes to step and mode are broadcast to listeners. SetSharedClockMode carries day,
 * step and mode between the master clock and the scenes' own clocks, and the last part stores the
 * same state in value lists and in versioned streams.
 */
#include "foundation/time/flowing_time.h"

#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/location_time.h"
#include "foundation/time/master_clock.h"
#include "foundation/time/timers.h"
#include "foundation/values/application_settings.h"
#include "foundation/values/value_list.h"

namespace {

constexpr int16_t kJulianDayKey = 1;
constexpr int16_t kRunModeKey = 2;
constexpr int16_t kStepBaseKey = 7;
constexpr int16_t kStartModeKey = 14;
constexpr int16_t kNowWord = 10;

constexpr int32_t kStepFormVersion = 21;     // multiplier, unit and mode as they are
constexpr int32_t kStartModeVersion = 30;

constexpr double kMicroseconds = 1000000.0;
// One sixtieth of a second in microseconds, the unit in which the step interval setting is
// counted.
constexpr double kMicrosecondsPerSixtieth = 16666.666666666668;

// The length is in days, and nameItem is the unit's name in the date and time word list.
struct LegacyUnit {
    double length;
    int16_t nameItem;
};

// Unit codes of the old stream form; anything unknown reads as minutes.
LegacyUnit LegacyUnitFor(uint8_t code) {
    // Code 3, for example, is 1/24 of a day, one hour. Code 2, which WriteToStream puts in the old
    // form, has no case of its own and reaches the default.
    switch (code) {
        case 1: return {1.1574074074074073e-05, 6};
        case 3: return {0.041666666666666664, 8};
        case 4: return {0.9972695601851852, 9};
        case 5: return {1.0, 10};
        case 6: return {27.3216605324, 12};
        case 7: return {29.530588853, 11};
        case 8: return {365.0, 13};
        default: return {0.0006944444444444445, 7};
    }
}

uint8_t ModeForDirection(double direction) {
    // The comparison is exact: any value other than -1 and 1, NaN included, gives a stopped clock.
    if (direction == -1.0) return kRunBackward;
    if (direction == 1.0) return kRunForward;
    return kStopped;
}

LStr255 StepBaseKey() {
    LStr255 key;
    key.AssignStringListItem(kTimeKeysListID, kStepBaseKey);
    return key;
}

bool gSharedClock = false;

}  // namespace

TFlowingTime::TFlowingTime() {
    const TTimeStep& preferred = ApplicationSettings().GetDefaultTimeStep();
    // The step is set before the mode because SetRunning looks at the kind of step to decide
    // whether to take a new reference.
    SetStepRate(preferred.GetMultiplier(), preferred.GetName(), preferred.GetUnitLength());
    SetRunning(ApplicationSettings().GetDefaultRunningMode());
}

TFlowingTime::TFlowingTime(LStream& stream) : TTime(stream) {
    // The base constructor runs first, so the step is read from where it leaves the stream, the
    // same order in which WriteToStream writes the two parts.
    ReadStepFromStream(stream, GetDocumentFileVersion());
}

TFlowingTime::~TFlowingTime() = default;

uint32_t TFlowingTime::ClassTag() const { return kFlowingTimeClassTag; }

// ---- Step and running mode -------------------------------------------------------------

void TFlowingTime::SetStepRate(double multiplier, const LString& unitName, double unitLength) {
    mStep.SetMultiplier(multiplier);
    mStep.SetName(unitName);
    mStep.SetUnitLength(unitLength);
    BroadcastSimple(msg_TimeStepChanged);
}

void TFlowingTime::SetStep(const TTimeStep& step) {
    mStep = step;
    BroadcastSimple(msg_TimeStepChanged);
}

void TFlowingTime::SetRunning(uint8_t mode) {
    // Setting the present mode again does nothing, so it neither moves the reference nor sends a
    // message.
    if (mode == mRunningMode) return;
    mRunningMode = mode;
    // With a new reference, the time spent stopped or running the other way does not enter the
    // next flow computation. A clock that moves in jumps cannot keep step with the real time.
    if (mStep.IsSecondsStep())
        ResyncReference();
    else
        mInStep = false;
    BroadcastSimple(msg_RunningModeChanged);
}

void TFlowingTime::SetRealTimeRate(double rate, bool run) {
    mStep.SetSeconds(rate);
    // The reference is renewed here as well because SetRunning returns early when the clock
    // already runs forward; otherwise the time since the old reference would be recomputed at the
    // new rate.
    ResyncReference();
    if (run) SetRunning(kRunForward);
    BroadcastSimple(msg_TimeStepChanged);
}

bool TFlowingTime::IsRealTime() const {
    // A seconds step alone is not enough: the rate must be exactly 1, and the unit limit shuts out
    // longer units that also count as seconds steps.
    return mRunningMode == kRunForward && mStep.IsSecondsStep() && mStep.GetMultiplier() == 1.0 &&
           mStep.GetUnitLength() < kRealTimeUnitLimit;
}

void TFlowingTime::UpdateRealTimeSync() {
    // Both days are compared in seconds. A clock running at the real rate but set to another time
    // is real-time without being in step.
    mInStep = IsRealTime() &&
              std::fabs(GetClockJulianDay() - GetStoredJulianDay()) * kSecondsPerDay <= kInStepSeconds;
}

void TFlowingTime::SetToNow(bool realTime) {
    TTime::SetToNow(realTime);
    if (realTime) SetRealTimeRate(1.0, true);
    // With realTime false the rate and mode stay as they were, so the clock is in step only if it
    // was already running in real time.
    if (IsRealTime()) mInStep = true;
}

// ---- Moving the time ---------------------------------------------------------------------

void TFlowingTime::StepForward() { SetJulianDay(GetStoredJulianDay() + mStep.GetStepDays(), false); }
// A single step goes through SetJulianDay, not AdvanceTo, so it does not raise mFlowing.
void TFlowingTime::StepBackward() { SetJulianDay(GetStoredJulianDay() - mStep.GetStepDays(), false); }

void TFlowingTime::AdvanceTo(double day) {
    // A NaN would pass the clamp's comparisons and reach the stored day.
    if (std::isnan(day)) return;
    ClampToEdition(day);
    // The flag is up while the day is being stored, and the destructor lowers it on every way out,
    // an exception included.
    struct Flowing {
        bool& flag;
        explicit Flowing(bool& f) : flag(f) { flag = true; }
        ~Flowing() { flag = false; }
    } flowing(mFlowing);
    StoreJulianDay(day, false);
}

void TFlowingTime::Advance(TClockScene* scene) {
    if (mRunningMode != kStopped && mStep.IsSecondsStep()) {
        AdvanceFlow(CurrentMicroseconds());
    } else if (mRunningMode != kStopped && (scene == nullptr || !scene->IsFullRedrawPending())) {
        // A jump waits until a pending full redraw is done. The smooth flow above need not wait,
        // since it computes its position from elapsed time and loses nothing by a late call.
        AdvanceStep(CurrentMicroseconds());
    }
    CheckFlowLimit(scene);
}

void TFlowingTime::AdvanceFlow(double now) {
    const double elapsed = (now - GetLastStoreClock()) / kMicroseconds;
    if (elapsed < 0.0) return;   // the counter went back: skip this redraw
    // A real-time clock is exempt because after a pause it has to catch up with the actual time.
    if (elapsed > kPauseSeconds && !IsRealTime()) {
        // A pause is not caught up: the flow resumes from where it stood.
        ResyncReference();
        // The pause is measured from the last store, so this stamp moves too; left at its old
        // value, it would make the next redraw look like a pause again.
        SetLastStoreClock(now);
        return;
    }
    // Always from the reference point, so rounding does not accumulate.
    double t = (now - GetReferenceClock()) / kMicroseconds;
    if (mRunningMode == kRunBackward) t = -t;
    // Units above the threshold count thousands of seconds, hence the factor.
    if (mStep.GetUnitLength() > kThousandSecondThreshold) t = t * 1000.0;
    // Two seconds after the reference, a one-second unit with multiplier 60 gives 2 * 60 / 86400,
    // about 0.00139 days past the reference day.
    AdvanceTo(GetReferenceJulianDay() + t * mStep.GetMultiplier() / kSecondsPerDay);
}

void TFlowingTime::AdvanceStep(double now) {
    const double interval = double(ApplicationSettings().GetStepInterval()) * kMicrosecondsPerSixtieth;
    // A setting of 30 means half a second between jumps. However late the call comes, only one
    // step is taken, so missed intervals are not made up.
    if (now - GetLastStoreClock() < interval) return;
    const double d = mStep.GetUnitLength() * mStep.GetMultiplier();
    AdvanceTo(mRunningMode == kRunForward ? GetStoredJulianDay() + d : GetStoredJulianDay() - d);
}

void TFlowingTime::CheckFlowLimit(TClockScene* scene) {
    TClockOwner* owner = scene != nullptr ? scene->GetClockOwner() : nullptr;
    // Only a running clock is stopped: a stopped one would repeat 10510 on every redraw.
    if (owner == nullptr || mRunningMode == kStopped) return;
    if (owner->GetFlowLimitMode() != TClockOwner::kStopAtLimitMode) return;
    // The span is measured from the reference day in either direction, so renewing the reference
    // also starts the span afresh.
    if (std::fabs(GetStoredJulianDay() - GetReferenceJulianDay()) > owner->GetLimitSpan()) {
        // The clock is stopped before the message goes out, so listeners already find it stopped.
        SetRunning(kStopped);
        BroadcastSimple(msg_FlowLimitReached);
    }
}

// ---- Shared clock ------------------------------------------------------------------------

bool IsSharedClockMode() { return gSharedClock; }

void SetSharedClockMode(bool on) {
    if (gSharedClock == on) return;
    TFlowingTime* master = GetMasterClock();
    // The flag changes before the broadcast, so listeners asking IsSharedClockMode get the new
    // state.
    gSharedClock = on;
    master->BroadcastSimple(msg_SharedClockChanged);

    // Switching off takes the state from the master; switching on takes it from the clock of the
    // current scene, so that scene's time carries over.
    TFlowingTime* source = master;
    if (on) {
        TClockScene* current = GetCurrentClockScene();
        TClockOwner* owner = current != nullptr ? current->GetClockOwner() : nullptr;
        source = owner != nullptr ? owner->GetCurrentClock() : nullptr;
        if (source == nullptr) return;
    }
    // Day, step and mode are copied before the loop, because the loop changes which clock each
    // owner uses and writes to those clocks.
    const JulianDay day = source->GetJulianDay();
    const TTimeStep step = source->GetStep();
    const uint8_t mode = source->GetRunningMode();

    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        TClockOwner* owner = GetClockScene(i)->GetClockOwner();
        if (owner == nullptr) continue;
        // The owner is switched first, so that GetCurrentClock below is asked only after the
        // change.
        owner->UseSharedClock(on);
        if (on) continue;
        if (TFlowingTime* own = owner->GetCurrentClock()) {
            own->SetJulianDay(day, false);
            own->SetStep(step);
            own->SetRunning(mode);
        }
    }
    if (on) {
        master->SetJulianDay(day, false);
        // Step before mode, as in the constructor.
        master->SetStep(step);
        master->SetRunning(mode);
    } else {
        master->SetRunning(kStopped);
    }
}

// ---- Persistent forms --------------------------------------------------------------------

void TFlowingTime::ReadFromValueList(TValueList& list) {
    TTime::ReadFromValueList(list);
    mStep.ReadFromValueList(list, StepBaseKey(), LStr255());
    uint8_t mode = mRunningMode;
    int16_t value = 0;
    if (list.GetShort(kTimeKeysListID, kRunModeKey, value)) mode = uint8_t(value);
    int16_t start = 0;
    // The real-time code is not accepted as a start mode. An accepted start mode also sets a clock
    // going whose stored mode is stopped.
    if (list.GetShort(kTimeKeysListID, kStartModeKey, start) && start != kRealTimeMode) {
        mStartMode = uint8_t(start);
        if (mode == kStopped) mode = mStartMode;
    }
    // The real-time code is a request, not a mode that is kept: it becomes a rate of 1 running
    // forward.
    if (mode == kRealTimeMode)
        SetRealTimeRate(1.0, true);
    else
        SetRunning(mode);
    BroadcastSimple(msg_TimeStepChanged);
}

void TFlowingTime::WriteToValueList(TValueList& list) const {
    TTime::WriteToValueList(list);
    // A clock in step stores the word for now under the day's key instead of a fixed day. It is
    // set after the base class has written its entries, so that the word is the last value given.
    if (mInStep) {
        LStr255 now;
        now.AssignStringListItem(kValueListWordsListID, kNowWord);
        list.SetString(kTimeKeysListID, kJulianDayKey, now, false);
    }
    list.SetShort(kTimeKeysListID, kRunModeKey, int16_t(mRunningMode), false);
    list.SetShort(kTimeKeysListID, kStartModeKey, int16_t(mStartMode), false);
    mStep.WriteToValueList(list, StepBaseKey(), LStr255());
}

void TFlowingTime::ReadFromStream(LStream& stream, int32_t version) {
    TTime::ReadFromStream(stream, version);
    ReadStepFromStream(stream, version);
    BroadcastSimple(msg_TimeChanged);
}

void TFlowingTime::ReadStepFromStream(LStream& stream, int32_t version) {
    if (version < kStepFormVersion) {
        ReadLegacyStep(stream);
    } else {
        // The fields must be read in the order WriteToStream writes them: multiplier, unit length,
        // name, mode and, from version 30, start mode. Older streams leave mStartMode as it is.
        const double multiplier = stream.ReadDouble();
        const double unitLength = stream.ReadDouble();
        const auto name = stream.ReadNewPascalString();
        const int16_t mode = stream.ReadShort();
        // A stream is outside input: a bad multiplier or unit length keeps the step's own.
        mStep.SetMultiplier(multiplier);
        mStep.SetCheckedUnitLength(unitLength);
        mStep.GetName().Assign(name.get());
        SetRunning(uint8_t(mode & 0xFF));
        if (version >= kStartModeVersion) mStartMode = uint8_t(stream.ReadShort() & 0xFF);
    }
    BroadcastSimple(msg_TimeStepChanged);
}

void TFlowingTime::ReadLegacyStep(LStream& stream) {
    const bool realTime = stream.ReadBoolean();
    stream.ReadDouble();   // multiplier × unit length: derived, not read back
    const int32_t multiplier = stream.ReadLong();
    // All five fields are consumed before the real-time case returns, so the stream stands at the
    // end of the record either way.
    const LegacyUnit unit = LegacyUnitFor(stream.ReadUByte());
    const double direction = stream.ReadDouble();
    mStep.SetMultiplier(double(multiplier));
    mStep.SetUnitLength(unit.length);
    if (realTime) {
        SetRealTimeRate(1.0, true);
        return;
    }
    mStep.GetName().AssignStringListItem(kDateTimeWordsListID, unit.nameItem);
    SetRunning(ModeForDirection(direction));
}

void TFlowingTime::WriteToStream(LStream& stream, int32_t version) const {
    TTime::WriteToStream(stream, version);
    if (version >= kStepFormVersion) {
        stream.WriteDouble(mStep.GetMultiplier());
        stream.WriteDouble(mStep.GetUnitLength());
        stream.WritePascalString(mStep.GetName().PStringPtr());
        stream.WriteShort(int16_t(mRunningMode));
        if (version >= kStartModeVersion) stream.WriteShort(int16_t(mStartMode));
        return;
    }
    // The old form records a one-minute unit and a stopped clock.
    stream.WriteBoolean(IsRealTime());
    stream.WriteDouble(mStep.GetMultiplier() * mStep.GetUnitLength());
    // The old form holds a whole multiplier, so 2.5 is written as 2.
    stream.WriteLong(TruncateToInt32(mStep.GetMultiplier()));
    stream.WriteUByte(2);
    // Direction 0 is what ModeForDirection turns into a stopped clock; a clock written as
    // real-time runs again, because ReadLegacyStep returns before using the direction.
    stream.WriteDouble(0.0);
}
