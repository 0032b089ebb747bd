#pragma once
// TTime: one instant of the simulation, a Julian day in universal time, with its Delta T
// and earth-orientation cache. Every new day is clamped into the edition's date range; a
// jump can be deferred for 40 ticks so that a burst of changes (typing, dragging a time
// control) costs one store and one 9700 broadcast. Listeners hear 9700 after every store.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "foundation/foundation_messages.h"
#include "foundation/messaging/periodical.h"
#include "foundation/time/calendar.h"
#include "foundation/time/earth_orientation.h"
#include "foundation/time/instant_record.h"

class LStream;
class TInfoLineDrawer;
class TValueList;

class TTime : public LBroadcaster, public LPeriodical {
public:
    TTime();
    // Reads one day from the stream (the class tag already consumed); a day that is not a
    // finite number leaves J2000, and a far day is held inside the calendar's range.
    explicit TTime(LStream& stream);
    ~TTime() override;

    void Tick(ToolboxEventRecord* event) override { ApplyPendingJump(event); }

    virtual uint32_t ClassTag() const;
    virtual void ReadFromValueList(TValueList& list);
    virtual void WriteToValueList(TValueList& list) const;
    virtual void ReadFromStream(LStream& stream, int32_t version);
    virtual void WriteToStream(LStream& stream, int32_t version) const;
    virtual void SetToNow(bool realTime);
    virtual void ApplyPendingJump(ToolboxEventRecord* event);
    virtual void UpdateRealTimeSync() {}
    virtual void ExpandPlaceholders(TInfoLineDrawer& layer, bool textLine, bool dateLine);

    // The pending day while a jump waits, else the stored day.
    JulianDay GetJulianDay() const { return mJumpPending ? mPendingJulianDay : mJulianDay; }
    // Clamps into the edition's range and stores, or defers (deferral on and a jump
    // pending, defer asked or the day clamped). True when clamped. A NaN changes nothing.
    bool SetJulianDay(double day, bool defer);
    // SetJulianDay for a Julian day of dynamical time: the universal day whose Delta T
    // brings it to that day.
    bool SetJulianDayTT(double dynamicalDay, bool defer);
    // Stores without a clamp and broadcasts 9700; anchor also moves the real-time
    // reference point. A NaN changes nothing.
    void StoreJulianDay(double day, bool anchor);
    void ResyncReference();
    // One-way: every later jump takes effect at once; the timer stops.
    void DisableDeferredJumps();

    // Earth orientation, for the stored day (never the pending one).
    void UpdateDeltaT();
    double GetDeltaTDays() const { return mDeltaT; }
    double GetJulianCenturiesTT() const;
    double GetJulianCenturiesUT() const;
    void GetPrecessionNutationMatrix(TMatrix3x3& out, bool toJ2000);
    void GetEclipticToEquatorMatrix(TMatrix3x3& out);
    // The stored day as a record, made once per store when first asked. The reference holds
    // until the clock next moves; a record kept from GetInstantRecord keeps its values.
    const TInstant& GetInstant();
    TInstantRecord GetInstantRecord();
    const EarthOrientationCache& GetEarthOrientation() const { return mEarthOrientation; }

    bool IsDeferralEnabled() const { return mDeferralEnabled; }
    bool IsJumpPending() const { return mJumpPending; }
    uint32_t GetDeadline() const { return mDeadline; }
    JulianDay GetStoredJulianDay() const { return mJulianDay; }
    JulianDay GetReferenceJulianDay() const { return mReferenceJulianDay; }
    double GetReferenceClock() const { return mReferenceClock; }
    double GetLastStoreClock() const { return mLastStoreClock; }

    // A TMessage with both values 0.
    void BroadcastSimple(int32_t number);

    static constexpr uint32_t kDeferTicks = 40;
    static constexpr double kTickPeriodSeconds = 0.1;

protected:
    void SetLastStoreClock(double microseconds) { mLastStoreClock = microseconds; }
    // The edition's range: true when day had to be moved into it. Not for NaN.
    static bool ClampToEdition(double& day);

private:
    void ReadJulianDayKey(TValueList& list);
    void ReadLocalTimeKey(TValueList& list);

    bool mDeferralEnabled = true;
    bool mJumpPending = false;
    uint32_t mDeadline = 0;
    double mPendingJulianDay = 0.0;
    double mReferenceJulianDay = kJ2000JulianDay;
    double mReferenceClock = 0.0;
    double mLastStoreClock = 0.0;
    JulianDay mJulianDay = kJ2000JulianDay;
    double mDeltaT = 0.0;
    EarthOrientationCache mEarthOrientation;
    // Rebuilt in place when nobody else keeps it, so that a clock stepping on allocates once.
    std::shared_ptr<TInstant> mInstant;
    bool mInstantStale = true;
};

// Four-character class tags, first character in the high byte.
constexpr uint32_t MakeClassTag(char a, char b, char c, char d) {
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
           uint32_t(uint8_t(d));
}
constexpr uint32_t kTimeClassTag = MakeClassTag('T', 'i', 'm', 'e');
