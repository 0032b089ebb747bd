// Interface sounds: the compiler takes recorded wave files whole and refuses what the system
// could not play; its synthesised tones have the pitch and length asked; the program's file
// and the sound set that ships hold a recorded sound for every id the program plays.
#include "toolbox/memory_handles.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"
#include "support/test_environment.h"
#include "tools/rescomp/compiler.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

// Goes from the highest byte down, so the lowest ends in the low bits: 44 AC 00 00 gives 44100.
// The caller keeps at + bytes inside b, and bytes is at most 4.
uint32_t Little(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

struct Wave {
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

// Accepts one layout only: a 16-byte format chunk with the data chunk right behind it, 44 header
// bytes in all. Samples are appended, so the Wave must be new.
testing::AssertionResult ReadWave(std::span<const uint8_t> b, Wave& wave) {
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
        return testing::AssertionFailure() << "no RIFF WAVE header";
    // The RIFF size leaves out its own eight bytes of tag and length.
    if (Little(b, 4, 4) != b.size() - 8) return testing::AssertionFailure() << "RIFF size " << Little(b, 4, 4);
    if (Little(b, 20, 2) != 1 || Little(b, 22, 2) != 1 || Little(b, 34, 2) != 16)
        return testing::AssertionFailure() << "not 16-bit mono PCM";
    wave.rate = Little(b, 24, 4);
    // One channel of 16 bits makes two bytes a frame, so the byte rate is twice the sample rate.
    if (Little(b, 28, 4) != wave.rate * 2 || Little(b, 32, 2) != 2) return testing::AssertionFailure() << "byte rate";
    if (std::string(b.begin() + 36, b.begin() + 40) != "data" || Little(b, 40, 4) != b.size() - 44)
        return testing::AssertionFailure() << "data chunk";
    // The cast to int16_t brings back the sign: FF FF becomes -1.
    for (size_t at = 44; at + 1 < b.size(); at += 2) wave.samples.push_back(int16_t(Little(b, at, 2)));
    return testing::AssertionSuccess();
}

// Upward zero crossings over [from, to) samples, as hertz.
double Pitch(const Wave& w, size_t from, size_t to) {
    // Counts one crossing a cycle: 88 of them in 4410 samples at 22050 Hz give 440. The range must
    // not be empty, since its length is the divisor, and must end within the samples.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (w.samples[i - 1] < 0 && w.samples[i] >= 0) ++crossings;
    return crossings * double(w.rate) / double(to - from);
}

TEST(ResourceSoundTest, AToneHasItsPitchLengthAndQuietEnds) {
    rescomp::Compiler c;
    // The fields are id, hertz and milliseconds, with an optional second pitch that takes over
    // halfway.
    c.CompileSource("s.txt", "TONE 7 440 200\nTONE 8 500 100 1000\n");
    ASSERT_FALSE(c.Failed()) << c.Errors().front();
    const ResourceEntry* plain = c.Map().Find(FourCC("snd "), 7);
    ASSERT_NE(plain, nullptr);
    Wave w;
    ASSERT_TRUE(ReadWave(plain->data, w));
    // 200 milliseconds are a fifth of a second, 4410 samples at 22050 Hz.
    EXPECT_EQ(w.samples.size(), w.rate / 5);
    // In a fifth of a second one crossing counts for 5 Hz, so the tolerance allows for one lost at
    // the edges.
    EXPECT_NEAR(Pitch(w, 0, w.samples.size()), 440.0, 10.0);
    // A tone that began or stopped at a loud sample would click.
    EXPECT_LT(std::abs(w.samples.front()), 200);
    EXPECT_LT(std::abs(w.samples.back()), 200);
    int loudest = 0;
    for (int16_t s : w.samples) loudest = std::max(loudest, std::abs(int(s)));
    EXPECT_GT(loudest, 5000);
    EXPECT_LT(loudest, 32000);

    Wave stepped;
    ASSERT_TRUE(ReadWave(c.Map().Find(FourCC("snd "), 8)->data, stepped));
    const size_t half = stepped.samples.size() / 2;
    // Each half lasts 50 milliseconds, where a single crossing is worth 20 Hz, hence the wider
    // tolerance.
    EXPECT_NEAR(Pitch(stepped, 0, half), 500.0, 25.0);
    EXPECT_NEAR(Pitch(stepped, half, stepped.samples.size()), 1000.0, 25.0);
}

TEST(ResourceSoundTest, BadTonesAreRefused) {
    // In turn: no length, a pitch of 5 Hz, a word as second pitch, a word as id, a field too many,
    // and a length of 99999.
    for (const char* source : {"TONE 7 440\n", "TONE 7 5 100\n", "TONE 7 440 100 x\n", "TONE x 440 100\n",
                               "TONE 7 440 100 500 9\n", "TONE 7 440 99999\n"}) {
        // A new compiler for each source, so that an earlier failure cannot make a later one pass.
        rescomp::Compiler c;
        c.CompileSource("s.txt", source);
        EXPECT_TRUE(c.Failed()) << source;
    }
    // Both lines are good by themselves; the repeated id is what must fail.
    rescomp::Compiler twice;
    twice.CompileSource("s.txt", "TONE 7 440 100\nTONE 7 880 100\n");
    EXPECT_TRUE(twice.Failed());
}

// A PCM wave of 16 bits, header and data chunk whole: its sample rate, 0 when it is none.
uint32_t RecordedRate(std::span<const uint8_t> b) {
    // Looser than ReadWave: any channel count will do, and other chunks may stand between format
    // and data. The format chunk must still come first, as its fields are read at fixed places.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
        return 0;
    if (Little(b, 20, 2) != 1 || Little(b, 34, 2) != 16) return 0;
    // Steps from chunk to chunk by the stated length. A 16-byte format chunk leads from 12 to 12 +
    // 8 + 16 = 36.
    for (size_t at = 12; at + 8 <= b.size(); at += 8 + Little(b, at + 4, 4)) {
        // A data chunk that claims more bytes than the file has gives 0, as does a file without
        // one.
        if (std::string(b.begin() + at, b.begin() + at + 4) == "data")
            return at + 8 + Little(b, at + 4, 4) <= b.size() ? Little(b, 24, 4) : 0;
    }
    return 0;
}

// Builds a stereo wave at 44100 Hz. dataBytes is what really follows the header and dataClaimed
// what the header says, so a cut file can be made by letting them differ.
std::vector<uint8_t> Wave16(uint16_t format, uint16_t bits, uint32_t dataBytes, uint32_t dataClaimed) {
    std::vector<uint8_t> w;
    // Low byte first, the order Little reads.
    auto put = [&](uint32_t v, int n) { for (int i = 0; i < n; ++i) w.push_back(uint8_t(v >> (8 * i))); };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    // 36 is the 44-byte header less the eight bytes the RIFF size leaves out.
    tag("RIFF"); put(36 + dataBytes, 4); tag("WAVE"); tag("fmt "); put(16, 4);
    put(format, 2); put(2, 2); put(44100, 4); put(44100 * 4, 4); put(4, 2); put(bits, 2);
    tag("data"); put(dataClaimed, 4);
    w.resize(w.size() + dataBytes, 0);
    return w;
}

TEST(ResourceSoundTest, AWaveFileIsTakenWholeAndOneThatCannotPlayIsRefused) {
    const std::string folder = caelix_test::MakeScratchFolder("waves");
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a compiler opens it. The name is joined straight on, so folder must end in a
        // separator.
        std::ofstream(folder + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    const std::vector<uint8_t> good = Wave16(1, 16, 400, 400);
    write("good.wav", good);
    write("adpcm.wav", Wave16(2, 4, 400, 400));
    // 100 bytes stand where the header promises 400.
    write("short.wav", Wave16(1, 16, 100, 400));
    write("text.wav", {'h', 'e', 'l', 'l', 'o'});
    rescomp::Compiler c;
    // s.txt is never written: its text is the second argument, and its path says which folder
    // good.wav is in.
    c.CompileSource(folder + "s.txt", "WAVE 9001 good.wav\n");
    ASSERT_FALSE(c.Failed()) << c.Errors().front();
    const ResourceEntry* taken = c.Map().Find(FourCC("snd "), 9001);
    ASSERT_NE(taken, nullptr);
    // Equal to the last byte, header included: the file is neither converted nor trimmed.
    EXPECT_EQ(taken->data, good);
    for (const char* line : {"WAVE 9001 adpcm.wav\n", "WAVE 9001 short.wav\n", "WAVE 9001 text.wav\n",
                             "WAVE 9001 missing.wav\n", "WAVE 9001 ../good.wav\n", "WAVE x good.wav\n",
                             "WAVE 9001 good.wav\nWAVE 9001 good.wav\n"}) {
        rescomp::Compiler refused;
        refused.CompileSource(folder + "s.txt", line);
        EXPECT_TRUE(refused.Failed()) << line;
    }
}

// Every sound the program plays, recorded (the tones are made at 22050 Hz, the recordings
// at 44100 Hz).
constexpr int16_t kProgramSounds[] = {9000, 9001, 9002, 9003, 9006, 9007, 9008, 9009, 9010, 9011, 9012,
                                      9013, 9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9022, 9023,
                                      9025, 9026, 9027, 9031, 9033, 9052, 9053, 9065, 9090};

TEST(ResourceSoundTest, TheProgramFileHoldsARecordedSoundForEverySoundItPlays) {
    for (int16_t id : kProgramSounds) {
        Handle h = GetResourceFromFile(ProgramResourceFile(), FourCC("snd "), id);
        ASSERT_NE(h, nullptr) << id;
        // A malformed wave gives a rate of 0 and fails here too.
        EXPECT_EQ(RecordedRate({reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))}), 44100u) << id;
    }
}

TEST(ResourceSoundTest, TheSoundSetThatShipsHoldsEverySoundAndDiffersFromTheProgramsOwn) {
    FSSpec spec;
    ASSERT_EQ(MakeFileSpecFromPath((caelix_test::ProgramFolder() + "Sound Sets/Borealis.sss").c_str(), &spec), noErr);
    const ResFileRefNum set = OpenResourceFile(spec, kReadPermission);
    ASSERT_GT(set, 0);
    int differing = 0;
    for (int16_t id : kProgramSounds) {
        Handle h = GetResourceFromFile(set, FourCC("snd "), id);
        ASSERT_NE(h, nullptr) << id;
        EXPECT_EQ(RecordedRate({reinterpret_cast<const uint8_t*>(*h), size_t(GetMemoryHandleSize(h))}), 44100u) << id;
        Handle own = GetResourceFromFile(ProgramResourceFile(), FourCC("snd "), id);
        // Compares sizes only, so two different sounds of equal length are not counted, nor is an
        // id the program's file lacks.
        if (own != nullptr && GetMemoryHandleSize(own) != GetMemoryHandleSize(h)) ++differing;
    }
    CloseResourceFile(set);
    // With 31 ids the half is 15, so at least 16 must differ.
    EXPECT_GT(differing, int(std::size(kProgramSounds)) / 2);
}

}  // namespace
