/*
 * Plays one sound at a time from a private copy of its resource bytes. An open StQuietSounds scope
 * comes first and silences both play and stop; next a function set from outside takes the call;
 * only then does the system's output.
 */
#include "toolbox/sound.h"

#include <vector>

#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "toolbox/system/native_sound.h"

namespace {
SoundPlayer gPlayer = nullptr;
SoundStopper gStopper = nullptr;
// A count rather than a flag, so scopes can nest: sounds return when the last one ends.
int gQuietScopes = 0;
// The sound playing now: the system reads it while it plays.
std::vector<uint8_t>& PlayingSound() {
    static std::vector<uint8_t> bytes;
    return bytes;
}
}  // namespace

void SetSoundPlayer(SoundPlayer player) { gPlayer = player; }

StQuietSounds::StQuietSounds() { ++gQuietScopes; }
StQuietSounds::~StQuietSounds() { --gQuietScopes; }

OSErr PlaySoundResource(int16_t soundId) {
    if (gQuietScopes > 0) return noErr;
    if (gPlayer != nullptr) {
        gPlayer(soundId);
        return noErr;
    }
    Handle sound = GetResource(FourCC("snd "), soundId);
    if (sound == nullptr) return resNotFound;
    const int32_t size = GetMemoryHandleSize(sound);
    // Stop before the copy: assign may overwrite or move the bytes that the system is still
    // reading.
    toolbox_system::NativeStopWave();
    std::vector<uint8_t>& playing = PlayingSound();
    playing.assign(reinterpret_cast<const uint8_t*>(*sound), reinterpret_cast<const uint8_t*>(*sound) + size);
    return toolbox_system::NativePlayWave(playing.data(), playing.size()) ? OSErr(noErr) : OSErr(paramErr);
}

void SetSoundStopper(SoundStopper stopper) { gStopper = stopper; }

void StopSound() {
    if (gQuietScopes > 0) return;   // the user's sound plays on
    if (gStopper != nullptr) {
        gStopper();
        return;
    }
    toolbox_system::NativeStopWave();
}
