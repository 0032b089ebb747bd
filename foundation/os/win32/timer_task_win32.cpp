#include "foundation/os/timer_task.h"
#include <windows.h>

namespace {

// The timer callback of every timer task; Windows calls it while the thread dispatches
// the WM_TIMER message.
void CALLBACK TimerTaskProc(HWND, UINT, UINT_PTR timerId, DWORD) { DispatchTimerTask(uintptr_t(timerId)); }

}  // namespace

uintptr_t SystemSetTimer(OSWindowHandle window, uintptr_t requestedId, uint32_t milliseconds) {
    return uintptr_t(SetTimer(static_cast<HWND>(window), UINT_PTR(requestedId), UINT(milliseconds), TimerTaskProc));
}

void SystemKillTimer(OSWindowHandle window, uintptr_t timerId) {
    KillTimer(static_cast<HWND>(window), UINT_PTR(timerId));
}
