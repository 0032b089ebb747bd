/*
 * Plays from memory with SND_ASYNC, so the call returns while the system still reads the caller's
 * bytes.
 */
#include "toolbox/system/native_sound.h"

#include <windows.h>
#include <mmsystem.h>

namespace toolbox_system {

bool NativePlayWave(const void* data, size_t) {
    return PlaySoundA(static_cast<LPCSTR>(data), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void NativeStopWave() { PlaySoundA(nullptr, nullptr, 0); }

}  // namespace toolbox_system
