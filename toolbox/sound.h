#pragma once
// Short interface sounds, named by their resource ids. No sound resources ship with the
// program, so the system's side plays nothing yet; a player set here (tests) hears every id.
#include <cstdint>

using SoundPlayer = void (*)(int16_t soundId);
void PlaySoundResource(int16_t soundId);
// Null restores the system's side.
void SetSoundPlayer(SoundPlayer player);

// Stops the sound in progress; a stopper set here (tests) hears each stop.
using SoundStopper = void (*)();
void StopSound();
// Null restores the system's side.
void SetSoundStopper(SoundStopper stopper);
