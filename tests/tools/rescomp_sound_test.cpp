// Interface sounds: the compiler's synthesised tones are wave files the system can play,
// at the pitch and length asked, and the program's file holds one for every id it plays.
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "tools/rescomp/compiler.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

uint32_t Little(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

struct Wave {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

testing::AssertionResult ReadWave(std::span<const uint8_t> b, Wave& wave) {
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
        return testing::AssertionFailure() << "no RIFF WAVE header";
    if (Little(b, 4, 4) != b.size() - 8) return testing::AssertionFailure() << "RIFF size " << Little(b, 4, 4);
    if (Little(b, 20, 2) != 1 || Little(b, 22, 2) != 1 || Little(b, 34, 2) != 16)
        return testing::AssertionFailure() << "not 16-bit mono PCM";
    wave.rate = Little(b, 24, 4);
    if (Little(b, 28, 4) != wave.rate * 2 || Little(b, 32, 2) != 2) return testing::AssertionFailure() << "byte rate";
    if (std::string(b.begin() + 36, b.begin() + 40) != "data" || Little(b, 40, 4) != b.size() - 44)
        return testing::AssertionFailure() << "data chunk";
    for (size_t at = 44; at + 1 < b.size(); at += 2) wave.samples.push_back(int16_t(Little(b, at, 2)));
    return testing::AssertionSuccess();
}

// Upward zero crossings over [from, to) samples, as hertz.
double Pitch(const Wave& w, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (w.samples[i - 1] < 0 && w.samples[i] >= 0) ++crossings;
    return crossings * double(w.rate) / double(to - from);
}

TEST(ResourceSoundTest, AToneHasItsPitchLengthAndQuietEnds) {
    rescomp::Compiler c;
    c.CompileSource("s.txt", "TONE 7 440 200\nTONE 8 500 100 1000\n");
    ASSERT_FALSE(c.Failed()) << c.Errors().front();
    const ResourceEntry* plain = c.Map().Find(FourCC("snd "), 7);
    ASSERT_NE(plain, nullptr);
    Wave w;
    ASSERT_TRUE(ReadWave(plain->data, w));
    EXPECT_EQ(w.samples.size(), w.rate / 5);
    EXPECT_NEAR(Pitch(w, 0, w.samples.size()), 440.0, 10.0);
    EXPECT_LT(std::abs(w.samples.front()), 200);
    EXPECT_LT(std::abs(w.samples.back()), 200);
    int loudest = 0;
    for (int16_t s : w.samples) loudest = std::max(loudest, std::abs(int(s)));
    EXPECT_GT(loudest, 5000);
    EXPECT_LT(loudest, 32000);

    Wave stepped;
    ASSERT_TRUE(ReadWave(c.Map().Find(FourCC("snd "), 8)->data, stepped));
    const size_t half = stepped.samples.size() / 2;
    EXPECT_NEAR(Pitch(stepped, 0, half), 500.0, 25.0);
    EXPECT_NEAR(Pitch(stepped, half, stepped.samples.size()), 1000.0, 25.0);
}

TEST(ResourceSoundTest, BadTonesAreRefused) {
    for (const char* source : {"TONE 7 440\n", "TONE 7 5 100\n", "TONE 7 440 100 x\n", "TONE x 440 100\n",
                               "TONE 7 440 100 500 9\n", "TONE 7 440 99999\n"}) {
        rescomp::Compiler c;
        c.CompileSource("s.txt", source);
        EXPECT_TRUE(c.Failed()) << source;
    }
    rescomp::Compiler twice;
    twice.CompileSource("s.txt", "TONE 7 440 100\nTONE 7 880 100\n");
    EXPECT_TRUE(twice.Failed());
}

TEST(ResourceSoundTest, TheProgramFileHoldsEverySoundItPlays) {
    const int16_t ids[] = {9001, 9002, 9003, 9006, 9007, 9008, 9009, 9010, 9011, 9012, 9013, 9014, 9015,
                           9016, 9017, 9018, 9019, 9020, 9025, 9033, 9052, 9053, 9065, 9090};
    for (int16_t id : ids) {
        Handle h = GetResource(FourCC("snd "), id);
        ASSERT_NE(h, nullptr) << id;
        Wave w;
        EXPECT_TRUE(ReadWave({reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))}, w)) << id;
    }
}

}  // namespace
