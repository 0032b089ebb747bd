// "TONE <id> <hertz> <milliseconds> [<second hertz>]": an interface sound ('snd ') made
// here as a wave file (16-bit mono PCM). With a second pitch the tone steps to it halfway.
// The ends are faded so the sound starts and stops without a click.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {
namespace {

constexpr uint32_t kToneRate = 22050;
constexpr double kToneLevel = 0.3 * 32767.0;
constexpr uint32_t kFadeSamples = kToneRate / 200;   // 5 ms

void PutLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<uint8_t> SynthesiseTone(long hertz, long milliseconds, long secondHertz) {
    const uint32_t samples = uint32_t(uint64_t(kToneRate) * uint64_t(milliseconds) / 1000);
    const uint32_t dataSize = samples * 2;
    std::vector<uint8_t> wave;
    wave.reserve(44 + dataSize);
    PutTag(wave, "RIFF");
    PutLittle(wave, 36 + dataSize, 4);
    PutTag(wave, "WAVE");
    PutTag(wave, "fmt ");
    PutLittle(wave, 16, 4);
    PutLittle(wave, 1, 2);   // PCM
    PutLittle(wave, 1, 2);   // mono
    PutLittle(wave, kToneRate, 4);
    PutLittle(wave, kToneRate * 2, 4);
    PutLittle(wave, 2, 2);
    PutLittle(wave, 16, 2);
    PutTag(wave, "data");
    PutLittle(wave, dataSize, 4);
    double phase = 0.0;
    for (uint32_t i = 0; i < samples; ++i) {
        const long pitch = (secondHertz > 0 && i >= samples / 2) ? secondHertz : hertz;
        phase += 2.0 * std::numbers::pi * double(pitch) / kToneRate;   // continuous at the step
        const uint32_t edge = std::min(i, samples - 1 - i);
        const double fade = edge < kFadeSamples ? double(edge) / kFadeSamples : 1.0;
        PutLittle(wave, uint32_t(uint16_t(int16_t(std::lround(kToneLevel * fade * std::sin(phase))))), 2);
    }
    return wave;
}

}  // namespace

std::unique_ptr<KindBlock> BeginTone(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split id = SplitFirst(arguments);
    Split hertz = SplitFirst(id.rest);
    Split length = SplitFirst(hertz.rest);
    Split second = SplitFirst(length.rest);
    long number = 0, pitch = 0, milliseconds = 0, secondPitch = 0;
    const bool ok = ParseInteger(id.first, INT16_MIN, INT16_MAX, number) && ParseInteger(hertz.first, 20, 10000, pitch) &&
                    ParseInteger(length.first, 10, 5000, milliseconds) && second.rest.empty() &&
                    (second.first.empty() || ParseInteger(second.first, 20, 10000, secondPitch));
    if (!ok) {
        compiler.Error(where, "'TONE' needs an id, a pitch of 20 to 10000 Hz, a length of 10 to 5000 ms and "
                              "perhaps a second pitch");
        return nullptr;
    }
    const ResType sound = FourCC("snd ");
    if (!compiler.Claim(where, sound, int16_t(number))) return nullptr;
    compiler.Put(where, sound, int16_t(number), SynthesiseTone(pitch, milliseconds, secondPitch));
    return nullptr;
}

}  // namespace rescomp
