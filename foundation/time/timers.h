#pragma once
// Fine clocks, stopwatches and live key states. Called per frame and per mouse move: nothing
// here allocates, locks or throws.
#include <cstdint>

// Microseconds of the monotonic high-resolution counter (toolbox MicrosecondCount, which
// tests replace through SetMicrosecondSource).
double GetPerformanceMicroseconds();
double GetPerformanceSeconds();
// The name the time model and media timing use for GetPerformanceMicroseconds.
double CurrentMicroseconds();

// A stopwatch on the counter. It runs from construction on; Start moves its zero point and
// the elapsed queries only record their reading.
class TTimer {
public:
    TTimer() { TTimer::Start(); }
    virtual ~TTimer() = default;

    virtual void Start();
    virtual double ElapsedSeconds();
    virtual double ElapsedMilliseconds();
    virtual double ElapsedMicroseconds();

    // The elapsed time capped at 1/12 s, so that the step code never sees a long pause as
    // one frame. Does not restart the timer.
    double FrameSecondsAtMost();

    double StartMicroseconds() const { return mStart; }
    double LastReadingMicroseconds() const { return mLastReading; }

private:
    double mStart = 0.0;
    double mLastReading = 0.0;
};

// The stopwatch of the time between two drawn frames.
class TFrameToFrameTimer : public TTimer {
public:
    TFrameToFrameTimer() = default;
};

// The program's one stopwatch, restarted by every layer that times its own drawing.
TTimer& GetProgramStopwatch();

void SleepMilliseconds(uint32_t milliseconds);

// Live keyboard state (not the message queue). Virtual-key codes as on Win32.
bool IsKeyDown(int32_t virtualKey);
// Down now, or pressed since the previous query of that key.
bool IsKeyDownOrPressed(int32_t virtualKey);
bool IsShiftKeyDown();     // 0x10
bool IsControlKeyDown();   // 0x11
bool IsCommandKeyDown();   // 0x11: the command modifier is the Ctrl key
bool IsAltKeyDown();       // 0x12
bool IsSpaceKeyDown();     // 0x20
// The key as it stood when the message being handled was made (the thread's key state,
// which moves with the messages taken from the queue): what a click, key or command handler
// asks, so that input handled late keeps its modifiers. The same test seam answers it.
bool IsKeyDownAtMessage(int32_t virtualKey);
bool IsShiftKeyDownAtMessage();     // 0x10
bool IsControlKeyDownAtMessage();   // 0x11, also the command modifier

// The asynchronous key state as GetAsyncKeyState gives it: bit 15 set while the key is down,
// bit 0 set when it was pressed since the previous query.
using KeyStateSource = int16_t (*)(int32_t virtualKey);
int16_t ReadAsyncKeyState(int32_t virtualKey);
// Test seam: replaces the system's key state in both builds; null restores it.
void SetKeyStateSource(KeyStateSource source);

// The system sides (win32/ or posix/ folder).
int16_t NativeAsyncKeyState(int32_t virtualKey);
int16_t NativeMessageKeyState(int32_t virtualKey);
void NativeSleepMilliseconds(uint32_t milliseconds);
