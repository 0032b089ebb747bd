#include "plugins/host/plugin_guard.h"

#include "framework/winproc/plugin_seam.h"
#include <windows.h>

// The fault is taken by a vectored handler, which runs before any frame's own handler: it
// moves the faulting thread to a small landing function that jumps back to the guard's
// start. The jump is the compiler's own register restore (no unwinding), so it works the same
// with every module, whatever compiler built it. An exception that is not a processor fault
// (a C++ throw the module does not catch) unwinds to the guard's catch; one of a foreign kind
// that nothing catches reaches the unhandled-exception filter, which lands it in the same way.
namespace {

struct Guard {
    void* jump[5];           // __builtin_setjmp's buffer
    Guard* outer;
    int32_t depth;           // the plug-in call depth when the guard began
    uintptr_t stackTop;      // an address inside the guard's own frame
};

thread_local Guard* tInnermost = nullptr;
uint32_t gLastFaultCode = 0;
LPTOP_LEVEL_EXCEPTION_FILTER gPreviousFilter = nullptr;

bool IsProcessorFault(DWORD code) {
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_OVERFLOW:
    case EXCEPTION_FLT_STACK_CHECK:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void Land() {
    Guard* guard = tInnermost;
    __builtin_longjmp(guard->jump, 1);
}

// Resumes the thread in Land, a little below where it faulted; after a stack overflow that
// place is the exhausted end, so it lands well below the guard's frame instead, in stack the
// module has used.
LONG LandInGuard(EXCEPTION_POINTERS* info) {
    Guard* guard = tInnermost;
    gLastFaultCode = info->ExceptionRecord->ExceptionCode;
    CONTEXT* context = info->ContextRecord;
    const uintptr_t from = gLastFaultCode == EXCEPTION_STACK_OVERFLOW ? guard->stackTop - 16384 : context->Rsp - 256;
    context->Rsp = (from & ~uintptr_t(15)) - 8;
    context->Rip = reinterpret_cast<uintptr_t>(&Land);
    return EXCEPTION_CONTINUE_EXECUTION;
}

LONG CALLBACK OnFault(EXCEPTION_POINTERS* info) {
    if (tInnermost == nullptr || !IsProcessorFault(info->ExceptionRecord->ExceptionCode))
        return EXCEPTION_CONTINUE_SEARCH;
    return LandInGuard(info);
}

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* info) {
    if (tInnermost != nullptr) return LandInGuard(info);
    return gPreviousFilter != nullptr ? gPreviousFilter(info) : EXCEPTION_CONTINUE_SEARCH;
}

void InstallHandlers() {
    static const bool installed = [] {
        AddVectoredExceptionHandler(1, OnFault);
        gPreviousFilter = SetUnhandledExceptionFilter(OnUnhandled);
        return true;
    }();
    (void)installed;
}

// Kept out of line: __builtin_setjmp needs its own frame, and a C++ throw must unwind to a
// frame that is still there.
[[gnu::noinline]] bool CallOrThrow(Guard& guard, TGuardedBody body, void* context) {
    if (__builtin_setjmp(guard.jump) != 0) return false;
    body(context);
    return true;
}

}  // namespace

TPluginFault RunPluginGuarded(TGuardedBody body, void* context) {
    InstallHandlers();
    Guard guard{};
    guard.outer = tInnermost;
    guard.depth = gPluginCallDepth;
    guard.stackTop = reinterpret_cast<uintptr_t>(&guard);
    tInnermost = &guard;
    TPluginFault fault = TPluginFault::kNone;
    try {
        if (!CallOrThrow(guard, body, context)) fault = TPluginFault::kProcessorFault;
    } catch (...) {
        fault = TPluginFault::kException;
    }
    tInnermost = guard.outer;
    gPluginCallDepth = guard.depth;
    return fault;
}

uint32_t LastPluginFaultCode() { return gLastFaultCode; }
