// Interface sounds: a missing sound is reported, a set player hears the ids instead.
#include "toolbox/sound.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<int16_t> gHeard;
void Hear(int16_t id) { gHeard.push_back(id); }
}  // namespace

TEST(InterfaceSounds, AMissingSoundIsResourceNotFoundAndAPlayerHearsIds) {
    SetSoundPlayer(nullptr);
    EXPECT_EQ(PlaySoundResource(31999), resNotFound);
    StopSound();   // nothing playing: no harm
    gHeard.clear();
    SetSoundPlayer(Hear);
    EXPECT_EQ(PlaySoundResource(31999), noErr);
    SetSoundPlayer(nullptr);
    EXPECT_EQ(gHeard, std::vector<int16_t>{31999});
}
