#pragma once
// The least of an observer location that the clock and the coordinate frames call: its
// orientation (J2000 equatorial → local horizon), its civil time offset, and reading and
// setting its local date through its situation's current clock. The location classes
// derive from TLocation and supply the orientation.
#include <cstdint>
#include <memory>

#include "foundation/geometry/matrices.h"
#include "foundation/time/calendar.h"

// How locations are saved: the class id in streams, a kind text in value lists.
constexpr int16_t kLocationKeysListID = 10089;   // 1 the kind key; 2, 3, 4 the kind texts
constexpr uint32_t kStationaryLocationId = 'StLo';
constexpr uint32_t kSpaceShipLocationId = 'SpLo';
constexpr uint32_t kPlanetLocationId = 'PlLo';

class LStream;
class TClockOwner;
class TValueList;

class TLocation {
public:
    TLocation() = default;
    virtual ~TLocation();
    TLocation(const TLocation&) = delete;
    TLocation& operator=(const TLocation&) = delete;

    // The orientation matrix, recomputed first when marked stale.
    void GetOrientation(TMatrix3x3& out);
    void MarkOrientationStale() { mOrientationStale = true; }

    // The date and time of the situation's current clock; on a location where civil time
    // applies, in local civil time. Without a situation: the date of J2000.
    virtual void GetLocalDate(DateTimeRecord& out);
    // Sets the situation's current clock from a local date (civil time subtracted where
    // it applies); answers the clock's answer (true when clamped). Without a situation it
    // changes nothing and answers true.
    virtual bool SetLocalDate(const DateTimeRecord& date, bool defer);

    // Time-zone offset plus an hour when daylight saving is on, in days.
    double UtcOffsetDays() const;

    // Persistence: the class id and the data in streams; the kind text (item 2, 3 or 4 of
    // list 10089) and the fields in value lists. The base location is a fixed point.
    virtual uint32_t GetClassId() const;
    virtual int16_t GetKindItem() const { return 2; }
    virtual std::unique_ptr<TLocation> Clone() const;
    void WriteToStream(LStream& stream) const;
    virtual void WriteData(LStream& stream) const;
    virtual void ReadData(LStream& stream);
    virtual void WriteToValueList(TValueList& list) const;
    virtual void ReadFromValueList(const TValueList& list);
    // The list holds no kind key, or this location's kind text.
    bool MatchesValueList(const TValueList& list) const;
    virtual bool IsSameAs(const TLocation& other) const;

    TClockOwner* GetSituation() const { return mSituation; }
    void SetSituation(TClockOwner* situation) { mSituation = situation; }

    // UTC offset fields.
    int32_t mTimeZoneSeconds = 0;     // east of Greenwich positive
    bool mDaylightSaving = false;
    bool mCivilTimeApplies = false;   // a planet location whose clocks keep civil time

protected:
    void CopyBaseTo(TLocation& copy) const;

protected:
    // Fills the orientation; the base location stands at the identity.
    virtual void ComputeOrientation(TMatrix3x3& out);

private:
    TClockOwner* mSituation = nullptr;   // not owned
    TMatrix3x3 mOrientation;
    bool mOrientationStale = true;
};

// The location whose offset turns the computer's local clock into universal time; null
// (the default) means an offset of 0. Not owned.
TLocation* GetDefaultLocation();
void SetDefaultLocation(TLocation* location);

// The current instant as a universal-time Julian day: the local clock converted and the
// default location's offset taken off, re-read from the clock at most every 100 s and
// carried forward on a stopwatch in between.
JulianDay CurrentJulianDay();
// Drops the kept reading, so the next call reads the local clock (after a change of zone
// or of the clock source).
void ForgetCurrentJulianDay();
