/*
 * Keeps a clock's day and the values derived from it in step. After construction the stored day
 * changes only in StoreJulianDay, which renews Delta T, marks the cached instant stale and then
 * broadcasts. SetJulianDay clamps to the edition's range and either stores at once or parks the
 * day, which the periodic tick later hands back through ApplyPendingJump. Plain days read from
 * value lists and streams skip that clamp and pass only through LimitJulianDay.
 */
#include "foundation/time/time_instant.h"
#include "foundation/values/refused_values.h"

#include <cmath>

#include "foundation/core/text_fields.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/date_text.h"
#include "foundation/time/delta_t.h"
#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/info_lines.h"
#include "foundation/time/location_time.h"
#include "foundation/time/observer_place.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list.h"
#include "toolbox/clock.h"

namespace {

constexpr int16_t kJulianDayKey = 1;
constexpr int16_t kLocalTimeKey = 15;
constexpr int16_t kNowWord = 10;
constexpr int16_t kNoonWord = 11;

bool SameText(const LString& a, const LString& b) {
    return a.GetCompareProc()(a.TextPtr(), b.TextPtr(), a.Length(), b.Length()) == 0;
}

bool IsWord(const LString& field, int16_t item) {
    LStr255 word;
    word.AssignStringListItem(kValueListWordsListID, item);
    // An empty word matches nothing; otherwise an empty field would equal it and be taken for that
    // word.
    return word.Length() > 0 && SameText(field, word);
}

// The current clock of the situation being read, or null.
TFlowingTime* ClockBeingRead() {
    TClockOwner* situation = GetSituationBeingRead();
    return situation != nullptr ? situation->GetCurrentClock() : nullptr;
}

// Replaces the first "@n" of text by value in fixed notation.
void ReplaceFirst(LString& text, const char* marker, double value, int16_t decimals) {
    const uint8_t at = text.FindBytes(marker, 2, 1);
    // Positions count from 1, so 0 means that the marker is absent. The 2 passed to both calls is
    // the marker's length in bytes.
    if (at == 0) return;
    LStr255 number(value, 1, decimals);
    text.ReplaceRange(at, 2, number.TextPtr(), number.Length());
}

}  // namespace

TTime::TTime() {
    // The J2000 values a store would give, without its message.
    mLastStoreClock = CurrentMicroseconds();
    mReferenceJulianDay = mJulianDay;
    mReferenceClock = mLastStoreClock;
    mDeltaT = ComputeDeltaTDays(mJulianDay);
    StartTimer(kTickPeriodSeconds);
}

TTime::TTime(LStream& stream) : TTime() {
    const double day = stream.ReadDouble();
    // Within a constructor the virtual UpdateRealTimeSync called by the store resolves to TTime's
    // own empty version, even when a derived clock is being built.
    if (std::isfinite(day)) StoreJulianDay(LimitJulianDay(day), true);
}

TTime::~TTime() = default;

uint32_t TTime::ClassTag() const { return kTimeClassTag; }

bool TTime::ClampToEdition(double& day) {
    const double earliest = GetEarliestJulianDay();
    // A day exactly on a limit returns false. ApplyPendingJump needs this: the day it passes on is
    // already clamped, and a second true would defer it again instead of storing it.
    if (earliest > day) {
        day = earliest;
        return true;
    }
    const double latest = GetLatestJulianDay();
    if (latest < day) {
        day = latest;
        return true;
    }
    return false;
}

bool TTime::SetJulianDay(double day, bool defer) {
    // A NaN would slip past both comparisons of the clamp.
    if (std::isnan(day)) return false;
    const bool clamped = ClampToEdition(day);
    // A clamped day waits even when defer is false, and while a jump waits each further call
    // replaces the day and restarts the wait. Calls at ticks 0, 10 and 20 thus give one store, of
    // the last day, at the first timer call from tick 60 on.
    if (mDeferralEnabled && (mJumpPending || defer || clamped)) {
        mJumpPending = true;
        mDeadline = TickCount() + kDeferTicks;
        mPendingJulianDay = day;
        return clamped;
    }
    StoreJulianDay(day, true);
    mJumpPending = false;
    return clamped;
}

bool TTime::SetJulianDayTT(double dynamicalDay, bool defer) {
    if (std::isnan(dynamicalDay)) return false;
    // Delta T changes by well under a second a day, so a few steps settle it exactly.
    double day = dynamicalDay;
    // Each step takes Delta T at the previous estimate of the universal day. With Delta T at
    // 0.0008 day throughout, 2460000.5 becomes 2460000.4992 and stays there. The limit bounds only
    // the argument of ComputeDeltaTDays; the result is clamped in SetJulianDay.
    for (int step = 0; step < 4; ++step)
        day = dynamicalDay - ComputeDeltaTDays(LimitJulianDay(day));
    return SetJulianDay(day, defer);
}

void TTime::StoreJulianDay(double day, bool anchor) {
    if (std::isnan(day)) return;
    mLastStoreClock = CurrentMicroseconds();
    mJulianDay = day;
    // Day and clock reading form a pair that stands for one moment, so both move together; without
    // anchor the older pair stays.
    if (anchor) {
        mReferenceJulianDay = day;
        mReferenceClock = mLastStoreClock;
    }
    // Listeners may ask for Delta T or the instant while handling the message, so both are brought
    // up to date before it goes out.
    UpdateRealTimeSync();
    UpdateDeltaT();
    BroadcastSimple(msg_TimeChanged);
}

void TTime::ResyncReference() {
    mReferenceJulianDay = mJulianDay;
    mReferenceClock = CurrentMicroseconds();
}

void TTime::ApplyPendingJump(ToolboxEventRecord*) {
    if (!mJumpPending || TickCount() < mDeadline) return;
    // Cleared first, because SetJulianDay defers again as long as a jump is pending.
    mJumpPending = false;
    SetJulianDay(mPendingJulianDay, false);
}

void TTime::DisableDeferredJumps() {
    mDeferralEnabled = false;
    LeaveIdlers();
}

void TTime::SetToNow(bool) { SetJulianDay(GetClockJulianDay(), false); }

void TTime::BroadcastSimple(int32_t number) {
    TMessage message(number, 0, 0);
    SendToListeners(&message);
}

// ---- Earth orientation ------------------------------------------------------------------

void TTime::UpdateDeltaT() {
    mDeltaT = ComputeDeltaTDays(mJulianDay);
    mInstantStale = true;
}

const TInstant& TTime::GetInstant() {
    if (mInstantStale) {
        // A count above 1 means that a record from GetInstantRecord is still held. Overwriting the
        // object would change the values under its holder, so a new one is made instead.
        if (mInstant != nullptr && mInstant.use_count() == 1) {
            *mInstant = TInstant(mJulianDay, mDeltaT, mEarthOrientation);
        } else {
            mInstant = std::make_shared<TInstant>(mJulianDay, mDeltaT, mEarthOrientation);
        }
        mInstantStale = false;
    }
    return *mInstant;
}

TInstantRecord TTime::GetInstantRecord() {
    // Called for its effect: it creates or renews mInstant, which is null until the first request.
    GetInstant();
    return mInstant;
}

double TTime::GetJulianCenturiesTT() const { return JulianCenturiesTT(mJulianDay, mDeltaT); }
double TTime::GetJulianCenturiesUT() const { return JulianCenturiesUT(mJulianDay); }

void TTime::GetPrecessionNutationMatrix(TMatrix3x3& out, bool toJ2000) {
    GetInstant().GetPrecessionNutationMatrix(out, toJ2000);
}

void TTime::GetEclipticToEquatorMatrix(TMatrix3x3& out) { out = GetInstant().GetEclipticToEquatorMatrix(); }

// ---- Persistent forms -------------------------------------------------------------------

void TTime::ReadFromValueList(TValueList& list) {
    // The local time key replaces only the time of day in the date the location reports, so the
    // day key is read first.
    ReadJulianDayKey(list);
    ReadLocalTimeKey(list);
}

void TTime::ReadJulianDayKey(TValueList& list) {
    LStr255 text;
    if (!list.GetString(kTimeKeysListID, kJulianDayKey, text)) return;
    LStr255 first, second, third, fourth;
    SplitFourCommaFields(text, first, second, third, fourth);
    TFlowingTime* clock = ClockBeingRead();
    if (IsWord(first, kNowWord)) {
        if (clock == nullptr) return;
        clock->SetToNow(true);
        // A document is outside input: only a finite offset moves the time, and the sum
        // stays inside the calendar's range.
        const double offset = second.Length() > 0 ? second.ToDouble() : 0.0;
        // The second field counts days: 0.25 adds six hours to this clock's day. An empty field
        // adds nothing and is not noted as refused.
        if (second.Length() > 0 && std::isfinite(offset)) StoreJulianDay(LimitJulianDay(GetJulianDay() + offset), true);
        else if (second.Length() > 0) NoteRefusedValue(kTimeKeysListID, kJulianDayKey, text);
        return;
    }
    if (IsWord(first, kNoonWord)) {
        if (clock == nullptr) return;
        clock->SetToNow(true);
        TObserverPlace* location = GetSituationBeingRead()->GetObserverPlace();
        if (location == nullptr) return;
        DateTimeRecord date;
        location->GetLocalDate(date);
        date.hour = 12;
        date.minute = 0;
        date.second = 0;
        location->SetLocalDate(date, false);
        return;
    }
    // Not clamped to the edition's range (a document keeps its day), but refused when not
    // finite and held inside the range the calendar computes without overflow.
    const double day = text.ToDouble();
    if (std::isfinite(day))
        StoreJulianDay(LimitJulianDay(day), true);
    else
        NoteRefusedValue(kTimeKeysListID, kJulianDayKey, text);
}

void TTime::ReadLocalTimeKey(TValueList& list) {
    TClockOwner* situation = GetSituationBeingRead();
    if (situation == nullptr) return;
    LStr255 text;
    if (!list.GetString(kTimeKeysListID, kLocalTimeKey, text)) return;
    if (text.FindBytes(":", 1, 1) == 0) return;
    TObserverPlace* location = situation->GetObserverPlace();
    if (location == nullptr) return;
    DateTimeRecord date;
    location->GetLocalDate(date);
    int16_t* fields[3] = {&date.hour, &date.minute, &date.second};
    // Parts absent from the text count as 0: 7:30 sets hour 7 and minute 30, then the position
    // passes the end and the loop stops with second 0.
    for (int16_t* f : fields) *f = 0;
    int32_t position = 1;
    for (int16_t* f : fields) {
        LStr255 field;
        NextField(text, ':', position, field, true);
        *f = int16_t(field.ToLong());
        if (position > text.Length()) break;
    }
    location->SetLocalDate(date, false);
}

void TTime::WriteToValueList(TValueList& list) const {
    list.SetDouble(kTimeKeysListID, kJulianDayKey, mJulianDay, 1, 18, false);
}

void TTime::WriteToStream(LStream& stream, int32_t) const {
    // ReadFromStream and the stream constructor read only the day, so the tag has to be consumed
    // before either runs.
    stream.WriteLong(int32_t(ClassTag()));
    stream.WriteDouble(mJulianDay);
}

void TTime::ReadFromStream(LStream& stream, int32_t) {
    const double day = stream.ReadDouble();
    if (std::isfinite(day)) StoreJulianDay(LimitJulianDay(day), true);
}

// ---- Information overlay ----------------------------------------------------------------

void TTime::ExpandPlaceholders(TInfoLineDrawer& layer, bool textLine, bool dateLine) {
    const JulianDay day = GetJulianDay();
    if (dateLine) {
        LStr255 pattern, line;
        layer.GetDateLineTemplate(pattern);
        DateTimeRecord date;
        JulianDayToDate(day, &date);
        ExpandDateTimePattern(date, pattern, line, 1);
        layer.DrawTextLine(line);
    }
    if (textLine) {
        LStr255 line;
        layer.GetJulianDayTemplate(line);
        ReplaceFirst(line, "@1", day, 5);
        // Delta T is kept in days: 0.0008 day times 86400 is 69.12 s, shown as 69.1.
        ReplaceFirst(line, "@2", mDeltaT * kSecondsPerDay, 1);
        layer.DrawTextLine(line);
    }
}
