#pragma once
// What the clock and the coordinate frames call on an observer's place: the orientation of
// its local frame (J2000 equatorial to local horizon) and its local date read and set
// through its situation's current clock. The location classes implement it.
#include <cstdint>

#include "foundation/geometry/matrices.h"
#include "foundation/time/calendar.h"

class TObserverPlace {
public:
    virtual ~TObserverPlace() = default;

    virtual void GetOrientation(TMatrix3x3& out) = 0;
    // The orientation split as place · Rz(turn) · rest, Rz(a) having the rows (cos a, sin a, 0),
    // (−sin a, cos a, 0), (0, 0, 1): place depends only on where the observer stands and turn
    // is the body's rotation at the instant, so that a caller can keep what follows from place
    // while the time moves. False where the place has no such split; GetOrientation then gives
    // it whole.
    virtual bool GetTurningOrientation(TMatrix3x3& /*place*/, double& /*turn*/, TMatrix3x3& /*rest*/) {
        return false;
    }
    // The situation's date, in local civil time where civil time applies.
    virtual void GetLocalDate(DateTimeRecord& out) = 0;
    // Sets the situation's clock from a local date; the clock's answer (true when clamped).
    virtual bool SetLocalDate(const DateTimeRecord& date, bool defer) = 0;

    // The code of the body whose surface the observer stands on, or kNoSurfaceBody.
    static constexpr int32_t kNoSurfaceBody = -1;
    virtual int32_t GetSurfaceBodyCode() const { return kNoSurfaceBody; }
    // The observer's height above that surface, metres (0 off any surface).
    virtual double GetSurfaceElevation() const { return 0.0; }
    // Whether the observer looks at the sky through air near the ground, which lifts what it
    // sees above the horizon.
    virtual bool SeesRefractedSky() const { return false; }
};
