#include "toolbox/clock.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

uint64_t gFakeMicroseconds = 0;
uint64_t FakeSource() { return gFakeMicroseconds; }

struct FakeClock {
    FakeClock() { SetMicrosecondSource(&FakeSource); }
    ~FakeClock() { SetMicrosecondSource(nullptr); }
};

TEST(Clock, TicksAreWholeSixtiethsOfTheMicrosecondCount) {
    FakeClock fake;
    struct Case {
        uint64_t us;
        uint32_t ticks;
    };
    const Case cases[] = {
        {0, 0},
        {16'666, 0},                      // just short of one sixtieth
        {16'667, 1},
        {999'999, 59},
        {1'000'000, 60},
        {3'600'000'000ull, 216'000},      // an hour
        {71'582'788'266'666ull, 0xFFFFFFFFu},
        {71'582'788'266'667ull, 0},       // 2^32 ticks: wraps to 0
    };
    for (const Case& c : cases) {
        gFakeMicroseconds = c.us;
        EXPECT_EQ(MicrosecondCount(), c.us);
        EXPECT_EQ(TickCount(), c.ticks) << "at " << c.us << " us";
    }
}

TEST(Clock, SystemClockRunsForwardAtSixtyTicksASecond) {
    uint32_t t0 = TickCount();
    uint64_t u0 = MicrosecondCount();
    uint64_t previous = u0;
    for (int i = 0; i < 1000; ++i) {
        uint64_t now = MicrosecondCount();
        ASSERT_GE(now, previous);
        previous = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    uint64_t u1 = MicrosecondCount();
    uint32_t t1 = TickCount();
    EXPECT_GE(u1 - u0, 40'000u);   // a sleep never ends early by more than timer granularity
    // Both come from one counter: the ticks between the outer reads cover at least the
    // microseconds between the inner ones.
    EXPECT_GE(uint64_t(uint32_t(t1 - t0)) + 1, (u1 - u0) * 60u / 1'000'000u);
    EXPECT_GE(uint32_t(t1 - t0), 2u);
}

}  // namespace
