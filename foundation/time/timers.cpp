#include "foundation/time/timers.h"

#include "toolbox/clock.h"
#include <atomic>

namespace {

constexpr double kLongestFrameSeconds = 1.0 / 12.0;
constexpr int16_t kKeyDownBit = int16_t(0x8000);
constexpr int16_t kKeyPressedBit = 0x0001;

std::atomic<KeyStateSource> gKeyStateSource{nullptr};

}  // namespace

double GetPerformanceMicroseconds() { return double(MicrosecondCount()); }
double GetPerformanceSeconds() { return GetPerformanceMicroseconds() * 0.000001; }
double CurrentMicroseconds() { return GetPerformanceMicroseconds(); }

void TTimer::Start() {
    const double now = GetPerformanceMicroseconds();
    mStart = now;
    mLastReading = now;
}

double TTimer::ElapsedMicroseconds() {
    const double now = GetPerformanceMicroseconds();
    mLastReading = now;
    return now - mStart;
}

double TTimer::ElapsedMilliseconds() { return ElapsedMicroseconds() / 1000.0; }
double TTimer::ElapsedSeconds() { return ElapsedMicroseconds() / 1000000.0; }

double TTimer::FrameSecondsAtMost() {
    const double seconds = ElapsedSeconds();
    return seconds < kLongestFrameSeconds ? seconds : kLongestFrameSeconds;
}

TTimer& GetProgramStopwatch() {
    static TTimer stopwatch;
    return stopwatch;
}

void SleepMilliseconds(uint32_t milliseconds) { NativeSleepMilliseconds(milliseconds); }

void SetKeyStateSource(KeyStateSource source) { gKeyStateSource.store(source); }

int16_t ReadAsyncKeyState(int32_t virtualKey) {
    const KeyStateSource source = gKeyStateSource.load();
    return source != nullptr ? source(virtualKey) : NativeAsyncKeyState(virtualKey);
}

bool IsKeyDown(int32_t virtualKey) { return (ReadAsyncKeyState(virtualKey) & kKeyDownBit) != 0; }

bool IsKeyDownOrPressed(int32_t virtualKey) {
    return (ReadAsyncKeyState(virtualKey) & (kKeyDownBit | kKeyPressedBit)) != 0;
}

bool IsShiftKeyDown() { return IsKeyDown(0x10); }
bool IsControlKeyDown() { return IsKeyDown(0x11); }
bool IsCommandKeyDown() { return IsKeyDown(0x11); }
bool IsAltKeyDown() { return IsKeyDown(0x12); }
bool IsSpaceKeyDown() { return IsKeyDown(0x20); }

bool IsKeyDownAtMessage(int32_t virtualKey) {
    const KeyStateSource source = gKeyStateSource.load();
    return ((source != nullptr ? source(virtualKey) : NativeMessageKeyState(virtualKey)) & kKeyDownBit) != 0;
}

bool IsShiftKeyDownAtMessage() { return IsKeyDownAtMessage(0x10); }
bool IsControlKeyDownAtMessage() { return IsKeyDownAtMessage(0x11); }
