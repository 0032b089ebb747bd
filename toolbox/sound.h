#pragma once
// Short interface sounds: 'snd ' resources holding wave files, played one at a time on the
// system's output. A player set here (tests; machines without an audio device) hears every
// id instead.
#include <cstdint>

#include "toolbox/result_codes.h"

using SoundPlayer = void (*)(int16_t soundId);
// 0, or resNotFound when no sound of that id exists, or paramErr when it cannot be played.
OSErr PlaySoundResource(int16_t soundId);
// Null restores the system's side.
void SetSoundPlayer(SoundPlayer player);

// While one lives, no sound is played or stopped: work the user did not ask for (a background request)
// makes none of the user's sounds.
class StQuietSounds {
public:
    StQuietSounds();
    ~StQuietSounds();
    StQuietSounds(const StQuietSounds&) = delete;
    StQuietSounds& operator=(const StQuietSounds&) = delete;
};

// Stops the sound in progress; a stopper set here (tests) hears each stop.
using SoundStopper = void (*)();
void StopSound();
// Null restores the system's side.
void SetSoundStopper(SoundStopper stopper);
