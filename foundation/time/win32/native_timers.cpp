#include "foundation/time/timers.h"

#include <windows.h>

int16_t NativeAsyncKeyState(int32_t virtualKey) { return int16_t(GetAsyncKeyState(int(virtualKey))); }

int16_t NativeMessageKeyState(int32_t virtualKey) { return int16_t(GetKeyState(int(virtualKey))); }

void NativeSleepMilliseconds(uint32_t milliseconds) { Sleep(DWORD(milliseconds)); }
