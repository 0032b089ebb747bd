#include "toolbox/sound.h"

namespace {
SoundPlayer gPlayer = nullptr;
SoundStopper gStopper = nullptr;
}

void SetSoundPlayer(SoundPlayer player) { gPlayer = player; }

void PlaySoundResource(int16_t soundId) {
    if (gPlayer != nullptr) gPlayer(soundId);
}

void SetSoundStopper(SoundStopper stopper) { gStopper = stopper; }

void StopSound() {
    if (gStopper != nullptr) gStopper();
}
