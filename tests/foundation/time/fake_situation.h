#pragma once
// A situation being read by the time tests: its own clock, a location of the test's choice
// and a broadcaster.
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"

namespace clock_test {

template <class Location = TLocation>
class FakeSituation : public TClockOwner {
public:
    FakeSituation() { location.SetSituation(this); }
    TFlowingTime* GetCurrentClock() override { return &clock; }
    TLocation* GetLocation() override { return &location; }
    LBroadcaster* GetBroadcaster() override { return &broadcaster; }
    void UseSharedClock(bool) override {}

    LBroadcaster broadcaster;
    TFlowingTime clock;
    Location location;
};

}  // namespace clock_test
