#include "toolbox/system/native_sound.h"

namespace toolbox_system {

// The native tools play no sounds.
bool NativePlayWave(const void*, size_t) { return false; }
void NativeStopWave() {}

}  // namespace toolbox_system
