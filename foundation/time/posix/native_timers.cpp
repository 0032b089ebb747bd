#include "foundation/time/timers.h"

#include <cerrno>
#include <ctime>

// The host build has no keyboard of its own: every key reads as up unless a test injects a
// key-state source (SetKeyStateSource).
int16_t NativeAsyncKeyState(int32_t) { return 0; }
int16_t NativeMessageKeyState(int32_t) { return 0; }

void NativeSleepMilliseconds(uint32_t milliseconds) {
    timespec rest{time_t(milliseconds / 1000u), long(milliseconds % 1000u) * 1'000'000L};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}
