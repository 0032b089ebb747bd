#include "toolbox/sound.h"

namespace {
SoundPlayer gPlayer = nullptr;
}

void SetSoundPlayer(SoundPlayer player) { gPlayer = player; }

void PlaySoundResource(int16_t soundId) {
    if (gPlayer != nullptr) gPlayer(soundId);
}
