#include "framework/app/fpu_control.h"
#include <xmmintrin.h>

namespace {
uint32_t gSavedX87 = 0x037F;     // the x87 default: extended precision, all masked
uint32_t gSavedMxcsr = 0x1F80;   // the SSE default: round to nearest, all masked
}  // namespace

uint32_t GetFPUControlWord() {
    uint16_t word = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void SetFPUControlWord(uint32_t word) {
    const uint16_t value = uint16_t(word);
    __asm__ __volatile__("fldcw %0" : : "m"(value));
}

uint32_t GetSSEControlWord() { return _mm_getcsr(); }
void SetSSEControlWord(uint32_t word) { _mm_setcsr(word); }

void SaveFPUControlWord() {
    gSavedX87 = GetFPUControlWord();
    gSavedMxcsr = GetSSEControlWord();
}

void RestoreFPUControlWord() {
    SetFPUControlWord(gSavedX87);
    SetSSEControlWord(gSavedMxcsr);
}
