#include "foundation/time/location_time.h"

#include "foundation/geometry/shared_constants.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "foundation/time/clock_owner.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kRereadSeconds = 100.0;

TLocation* gDefaultLocation = nullptr;

struct KeptReading {
    JulianDay day = 0.0;
    TTimer stopwatch;
};

KeptReading& Kept() {
    static KeptReading kept;
    return kept;
}

}  // namespace

TLocation::~TLocation() {
    if (gDefaultLocation == this) gDefaultLocation = nullptr;
}

void TLocation::GetOrientation(TMatrix3x3& out) {
    if (mOrientationStale) {
        ComputeOrientation(mOrientation);
        mOrientationStale = false;
    }
    out = mOrientation;
}

void TLocation::ComputeOrientation(TMatrix3x3& out) { out = kIdentityMatrix; }

double TLocation::UtcOffsetDays() const {
    const double seconds = double(mTimeZoneSeconds) + (mDaylightSaving ? 3600.0 : 0.0);
    return seconds / kSecondsPerDay;
}

void TLocation::GetLocalDate(DateTimeRecord& out) {
    TFlowingTime* clock = mSituation != nullptr ? mSituation->GetCurrentClock() : nullptr;
    if (clock == nullptr) {
        JulianDayToDate(kJ2000JulianDay, &out);
        return;
    }
    JulianDay day = clock->GetJulianDay();
    if (mCivilTimeApplies) day += UtcOffsetDays();
    JulianDayToDate(day, &out);
}

bool TLocation::SetLocalDate(const DateTimeRecord& date, bool defer) {
    TFlowingTime* clock = mSituation != nullptr ? mSituation->GetCurrentClock() : nullptr;
    if (clock == nullptr) return true;
    JulianDay day = DateToJulianDay(date);
    if (mCivilTimeApplies) day -= UtcOffsetDays();
    return clock->SetJulianDay(day, defer);
}

TLocation* GetDefaultLocation() { return gDefaultLocation; }
void SetDefaultLocation(TLocation* location) { gDefaultLocation = location; }

JulianDay CurrentJulianDay() {
    KeptReading& kept = Kept();
    const double elapsed = kept.stopwatch.ElapsedSeconds();
    if (kept.day == 0.0 || elapsed > kRereadSeconds) {
        DateTimeRecord now;
        GetNowDateTime(&now);
        const double offset = gDefaultLocation != nullptr ? gDefaultLocation->UtcOffsetDays() : 0.0;
        kept.day = DateToJulianDay(now) - offset;
        kept.stopwatch.Start();
        return kept.day;
    }
    return kept.day + elapsed / kSecondsPerDay;
}

void ForgetCurrentJulianDay() { Kept().day = 0.0; }
