#pragma once
// The system's sound output: one wave sound at a time, played without waiting.
#include <cstddef>

namespace toolbox_system {

// The bytes (a whole RIFF WAVE file) must stay put until the sound ends or is stopped.
bool NativePlayWave(const void* data, size_t size);
void NativeStopWave();

}  // namespace toolbox_system
