#include "foundation/os/timer_task.h"
#include "foundation/containers/tarray.h"
#include "foundation/core/numeric_convert.h"

namespace {

// Every timer task of the process; lives until the process ends.
TArray<LTimerTask*>& AllTimerTasks() {
    static TArray<LTimerTask*>* const tasks = new TArray<LTimerTask*>();
    return *tasks;
}

}  // namespace

LTimerTask::LTimerTask() { AllTimerTasks().AddItem(this); }

LTimerTask::~LTimerTask() {
    AllTimerTasks().Remove(this);
    StopTimer();
}

int32_t LTimerTask::StartTimer(OSWindowHandle window, double /*firstDelay*/, double period) {
    StopTimer();
    mWindow = window;
    mTimerId = SystemSetTimer(window, reinterpret_cast<uintptr_t>(this), TimerIntervalMilliseconds(period));
    return mTimerId != 0 ? 0 : -50;
}

void LTimerTask::StopTimer() {
    if (mTimerId == 0) return;
    SystemKillTimer(mWindow, mTimerId);
    mTimerId = 0;
}

uint32_t TimerIntervalMilliseconds(double period) { return TruncateToUInt32(period * 1000.0); }

void DispatchTimerTask(uintptr_t timerId) {
    if (timerId == 0) return;
    TArrayIterator<LTimerTask*> walk(AllTimerTasks());
    LTimerTask* task = nullptr;
    while (walk.Advance(task)) {
        if (task->GetTimerId() != timerId) continue;
        try {
            task->Fire();
        } catch (...) {
            // A timer tick has no caller to report to.
        }
        return;
    }
}
