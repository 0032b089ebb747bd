#pragma once
// Calls into a plug-in module under a guard: a processor fault (a bad pointer, an illegal
// instruction, a division by zero, a stack overflow) or an exception that leaves the module
// ends the call, not the program. The program's state above the call is untouched; what the
// module was doing is abandoned, and the caller stops calling it.
#include <cstdint>

// What ended a guarded call; kNone when it returned.
enum class TPluginFault : uint8_t { kNone, kProcessorFault, kException };

using TGuardedBody = void (*)(void* context);

// Runs body(context); a fault inside it comes back as the answer. Guards nest: the
// innermost one takes the fault. The call depth of the plug-in interface is put back as it
// was when the guard began.
TPluginFault RunPluginGuarded(TGuardedBody body, void* context);

// The code of the last processor fault a guard took (for the alert), 0 before any.
uint32_t LastPluginFaultCode();
