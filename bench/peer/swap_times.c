// Preloaded into the peer planetarium: appends the time of every finished frame (each
// glXSwapBuffers) to the file named by SWAP_TIMES_FILE, seconds on the monotonic clock.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*SwapFn)(void*, unsigned long);

void glXSwapBuffers(void* display, unsigned long drawable) {
    static SwapFn real;
    static FILE* out;
    if (!real) real = (SwapFn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    if (!out) {
        const char* path = getenv("SWAP_TIMES_FILE");
        out = fopen(path ? path : "/dev/null", "w");
        if (!out) return;
    }
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    fprintf(out, "%.6f\n", (double)t.tv_sec + t.tv_nsec / 1e9);
    fflush(out);
}
