#pragma once
// The floating-point control state saved at the start and restored after calls into
// outside libraries that may change precision, rounding or exception masks: the x87
// control word and the SSE control register (MXCSR), which is what 64-bit code uses.
#include <cstdint>

uint32_t GetFPUControlWord();
void SetFPUControlWord(uint32_t word);
uint32_t GetSSEControlWord();
void SetSSEControlWord(uint32_t word);

// Saves both at the program's start.
void SaveFPUControlWord();
// Loads both saved values again.
void RestoreFPUControlWord();
