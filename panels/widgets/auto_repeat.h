#pragma once
// The timing of a push button that repeats while held: the first repeated step a delay after
// the press, then one every interval at most, only while the pointer stays over the button;
// a click that repeated nothing makes one step. Ticks are sixtieths of a second.
#include <cstdint>

class TAutoRepeat {
public:
    // What the button does at each moment of a press.
    class Steps {
    public:
        virtual ~Steps() = default;
        // A step; count is how many repeated steps this press had made before it.
        virtual void Step(int32_t count) = 0;
        virtual void Repeated() = 0;   // after each repeated step
        virtual void Ended() = 0;      // a press that repeated nothing, or more than once
    };

    explicit TAutoRepeat(Steps& steps, int32_t firstDelay = 15, int32_t interval = 2)
        : mSteps(steps), mFirstDelay(firstDelay), mInterval(interval) {}

    void Press(uint32_t now);
    // One pass of the tracking loop.
    void Pass(uint32_t now, bool inside, bool enabled);
    void Release();
    int32_t GetCount() const { return mCount; }

private:
    Steps& mSteps;
    int32_t mFirstDelay;
    int32_t mInterval;
    int32_t mCount = 0;
    uint32_t mNextTick = 0;
};
