#pragma once
// The host build has no message loop: its timers run on the toolbox clock (which tests can
// replace) and fire when the test asks for the due ones, as a message loop would dispatch
// WM_TIMER.
#include <cstdint>

// Fires every timer whose interval has elapsed on the toolbox clock, once each (ticks
// missed in between are not queued), and schedules it one interval after now. Returns
// the number of timers fired.
int FireDueTimerTasks();

// The interval of the running timer with this id in milliseconds, or 0 when none runs.
uint32_t HostTimerInterval(uintptr_t timerId);
