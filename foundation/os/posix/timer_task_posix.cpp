#include "foundation/os/posix/timer_task_posix.h"
#include "foundation/os/timer_task.h"
#include "toolbox/clock.h"
#include <algorithm>
#include <map>
#include <vector>

namespace {

struct HostTimer {
    uint32_t interval;   // milliseconds
    uint64_t due;        // toolbox microseconds
};

// The bounds a Win32 timer interval is held to.
constexpr uint32_t kMinimumInterval = 10;
constexpr uint32_t kMaximumInterval = 0x7FFFFFFF;

std::map<uintptr_t, HostTimer>& Timers() {
    static std::map<uintptr_t, HostTimer> timers;
    return timers;
}

}  // namespace

uintptr_t SystemSetTimer(OSWindowHandle, uintptr_t requestedId, uint32_t milliseconds) {
    if (requestedId == 0) return 0;
    uint32_t interval = std::clamp(milliseconds, kMinimumInterval, kMaximumInterval);
    Timers()[requestedId] = HostTimer{interval, MicrosecondCount() + uint64_t(interval) * 1000};
    return requestedId;
}

void SystemKillTimer(OSWindowHandle, uintptr_t timerId) { Timers().erase(timerId); }

int FireDueTimerTasks() {
    uint64_t now = MicrosecondCount();
    std::vector<uintptr_t> due;
    for (const auto& [id, timer] : Timers())
        if (timer.due <= now) due.push_back(id);
    int fired = 0;
    for (uintptr_t id : due) {
        // An earlier Fire may have stopped or restarted this timer.
        auto it = Timers().find(id);
        if (it == Timers().end() || it->second.due > now) continue;
        it->second.due = now + uint64_t(it->second.interval) * 1000;
        DispatchTimerTask(id);
        ++fired;
    }
    return fired;
}

uint32_t HostTimerInterval(uintptr_t timerId) {
    auto it = Timers().find(timerId);
    return it == Timers().end() ? 0 : it->second.interval;
}
