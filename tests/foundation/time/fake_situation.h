#pragma once
// A situation being read by the time tests: its own clock, a location of the test's choice
// and a broadcaster.
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include <type_traits>
#include "foundation/time/location_time.h"
#include "foundation/time/clock_owner.h"

namespace clock_test {

// A surface location stands on the Earth; any other kind is made plain.
template <class Location>
Location MakeLocation() {
    if constexpr (std::is_constructible_v<Location, int32_t>) {
        return Location(4);
    } else {
        return Location();
    }
}

template <class Location = TLocation>
class FakeSituation : public TClockOwner {
public:
    FakeSituation() { location.SetSituation(this); }
    TFlowingTime* GetCurrentClock() override { return &clock; }
    TLocation* GetLocation() override { return &location; }
    TObserverPlace* GetObserverPlace() override { return &location; }
    LBroadcaster* GetBroadcaster() override { return &broadcaster; }
    void UseSharedClock(bool) override {}

    LBroadcaster broadcaster;
    TFlowingTime clock;
    Location location = MakeLocation<Location>();
};

}  // namespace clock_test
