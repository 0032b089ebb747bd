#include "panels/widgets/auto_repeat.h"

void TAutoRepeat::Press(uint32_t now) {
    mNextTick = now + uint32_t(mFirstDelay);
    mCount = 0;
}

void TAutoRepeat::Pass(uint32_t now, bool inside, bool enabled) {
    // The tick counter wraps: due when now has reached the next tick in modular order.
    if (!inside || !enabled || int32_t(now - mNextTick) < 0) return;
    mNextTick = now + uint32_t(mInterval);
    mSteps.Step(mCount);
    mSteps.Repeated();
    ++mCount;
}

void TAutoRepeat::Release() {
    if (mCount == 0) mSteps.Step(0);
    if (mCount != 1) mSteps.Ended();
}
