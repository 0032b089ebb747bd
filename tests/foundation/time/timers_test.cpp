// Stopwatches and frame timing on an injected microsecond counter; key states through the
// key-state seam.
#include "foundation/time/timers.h"
#include "toolbox/clock.h"
#include <gtest/gtest.h>
#include <map>

namespace {

uint64_t gMicroseconds = 0;
uint64_t FakeMicroseconds() { return gMicroseconds; }

class TimersTest : public testing::Test {
protected:
    void SetUp() override {
        gMicroseconds = 5'000'000'000ull;   // well away from zero, as a real counter is
        SetMicrosecondSource(&FakeMicroseconds);
    }
    void TearDown() override { SetMicrosecondSource(nullptr); }
};

TEST_F(TimersTest, CounterReadsInMicrosecondsAndSeconds) {
    gMicroseconds = 1'234'567;
    EXPECT_EQ(GetPerformanceMicroseconds(), 1234567.0);
    EXPECT_EQ(CurrentMicroseconds(), 1234567.0);
    EXPECT_DOUBLE_EQ(GetPerformanceSeconds(), 1.234567);
}

TEST_F(TimersTest, StopwatchRunsFromConstructionAndKeepsRunning) {
    TTimer timer;
    EXPECT_EQ(timer.ElapsedMilliseconds(), 0.0);   // right after the start: 0, never below
    gMicroseconds += 2'500;
    EXPECT_EQ(timer.ElapsedMicroseconds(), 2500.0);
    EXPECT_EQ(timer.LastReadingMicroseconds(), double(gMicroseconds));
    gMicroseconds += 1'500;
    // A reading does not move the zero point.
    EXPECT_EQ(timer.ElapsedMilliseconds(), 4.0);
    EXPECT_EQ(timer.ElapsedSeconds(), 0.004);
    timer.Start();
    EXPECT_EQ(timer.ElapsedMicroseconds(), 0.0);
    gMicroseconds += 7;
    EXPECT_EQ(timer.ElapsedMicroseconds(), 7.0);
}

// The unit conversions go through the overridable microsecond reading.
class ScaledTimer : public TTimer {
public:
    double ElapsedMicroseconds() override { return 2.0 * TTimer::ElapsedMicroseconds(); }
};

TEST_F(TimersTest, ConversionsUseTheOverriddenReading) {
    ScaledTimer timer;
    gMicroseconds += 3'000;
    EXPECT_EQ(timer.ElapsedMilliseconds(), 6.0);
    EXPECT_EQ(timer.ElapsedSeconds(), 0.006);
}

TEST_F(TimersTest, FrameTimeIsCappedAtATwelfthOfASecond) {
    TFrameToFrameTimer timer;
    gMicroseconds += 10'000;
    EXPECT_DOUBLE_EQ(timer.FrameSecondsAtMost(), 0.010);
    gMicroseconds += 2'000'000;   // a long pause before the next frame
    EXPECT_EQ(timer.FrameSecondsAtMost(), 1.0 / 12.0);
    // The cap does not restart the timer: the caller starts it once per frame.
    EXPECT_EQ(timer.StartMicroseconds(), 5'000'000'000.0);
    timer.Start();
    gMicroseconds += 83'333;
    EXPECT_LT(timer.FrameSecondsAtMost(), 1.0 / 12.0);
    gMicroseconds += 1;
    EXPECT_EQ(timer.FrameSecondsAtMost(), 1.0 / 12.0);
}

// ---- Key states -----------------------------------------------------------------------------

std::map<int32_t, int16_t> gKeys;
std::map<int32_t, int> gQueries;
int16_t FakeKeyState(int32_t key) {
    ++gQueries[key];
    auto found = gKeys.find(key);
    return found == gKeys.end() ? int16_t(0) : found->second;
}

class KeyStateTest : public testing::Test {
protected:
    void SetUp() override {
        gKeys.clear();
        gQueries.clear();
        SetKeyStateSource(&FakeKeyState);
    }
    void TearDown() override { SetKeyStateSource(nullptr); }
};

constexpr int16_t kDown = int16_t(0x8000);
constexpr int16_t kPressedSince = 0x0001;

TEST_F(KeyStateTest, DownMeansTheHighBitOnly) {
    gKeys[0x41] = kDown;
    gKeys[0x42] = kPressedSince;
    gKeys[0x43] = int16_t(kDown | kPressedSince);
    gKeys[0x44] = 0x7FFE;   // every other bit
    EXPECT_TRUE(IsKeyDown(0x41));
    EXPECT_FALSE(IsKeyDown(0x42));
    EXPECT_TRUE(IsKeyDown(0x43));
    EXPECT_FALSE(IsKeyDown(0x44));
    EXPECT_FALSE(IsKeyDown(0x45));

    EXPECT_TRUE(IsKeyDownOrPressed(0x41));
    EXPECT_TRUE(IsKeyDownOrPressed(0x42));   // released again, but pressed since the last query
    EXPECT_TRUE(IsKeyDownOrPressed(0x43));
    EXPECT_FALSE(IsKeyDownOrPressed(0x44));
    EXPECT_FALSE(IsKeyDownOrPressed(0x45));
}

TEST_F(KeyStateTest, ModifierTestsReadTheirVirtualKeys) {
    struct Case {
        int32_t key;
        bool shift, control, command, alt, space;
    };
    const Case cases[] = {
        {0x10, true, false, false, false, false},
        {0x11, false, true, true, false, false},   // the command modifier is Ctrl
        {0x12, false, false, false, true, false},
        {0x20, false, false, false, false, true},
        {0xA0, false, false, false, false, false},   // left Shift is not the Shift test
    };
    for (const Case& c : cases) {
        gKeys.clear();
        gKeys[c.key] = kDown;
        EXPECT_EQ(IsShiftKeyDown(), c.shift) << c.key;
        EXPECT_EQ(IsControlKeyDown(), c.control) << c.key;
        EXPECT_EQ(IsCommandKeyDown(), c.command) << c.key;
        EXPECT_EQ(IsAltKeyDown(), c.alt) << c.key;
        EXPECT_EQ(IsSpaceKeyDown(), c.space) << c.key;
    }
    // A pressed-since report alone is not "down".
    gKeys.clear();
    gKeys[0x10] = kPressedSince;
    EXPECT_FALSE(IsShiftKeyDown());
}

TEST_F(KeyStateTest, EveryTestIsALiveQuery) {
    IsShiftKeyDown();
    IsShiftKeyDown();
    IsKeyDownOrPressed(0x10);
    EXPECT_EQ(gQueries[0x10], 3);
}

TEST(KeyStateSystem, SeamRemovedReadsTheSystemWithoutFailing) {
    SetKeyStateSource(nullptr);
    // No key is held during a test run; on the host every key reads as up.
    const int16_t state = ReadAsyncKeyState(0x20);
#ifndef _WIN32
    EXPECT_EQ(state, 0);
#else
    (void)state;
#endif
    SleepMilliseconds(0);
}

}  // namespace
