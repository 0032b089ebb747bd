// Interface sounds ('snd ', each a wave file the system plays as it is):
// "WAVE <id> <file>": a recorded PCM wave file beside the source, taken whole once its header
// says it is one.
// "TONE <id> <hertz> <milliseconds> [<second hertz>]": a tone made here as a wave file (16-bit
// mono PCM), for tests. With a second pitch the tone steps to it halfway. The ends are faded
// so the sound starts and stops without a click.
#include <algorithm>
#include <cmath>
#include <cstring>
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

// One byte at a time: GCC 12 takes a four-byte insert for an overflow.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

uint32_t Little(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | in[at + size_t(i)];
    return value;
}

// A RIFF WAVE file whose first chunks are a PCM format of 8 or 16 bits and its data, whole.
bool IsPlayablePcmWave(const std::vector<uint8_t>& wave) {
    if (wave.size() < 44 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return false;
    if (uint64_t(Little(wave, 4, 4)) + 8 > wave.size()) return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= wave.size();) {
        const uint32_t size = Little(wave, at + 4, 4);
        if (uint64_t(at) + 8 + size > wave.size()) return false;
        if (std::memcmp(wave.data() + at, "fmt ", 4) == 0) {
            if (size < 16) return false;
            const uint32_t tag = Little(wave, at + 8, 2), channels = Little(wave, at + 10, 2);
            const uint32_t rate = Little(wave, at + 12, 4), bits = Little(wave, at + 22, 2);
            format = tag == 1 && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 96000 &&
                     (bits == 8 || bits == 16);
            if (!format) return false;
        } else if (std::memcmp(wave.data() + at, "data", 4) == 0) {
            return format && size > 0;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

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

std::unique_ptr<KindBlock> BeginWave(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split id = SplitFirst(arguments);
    long number = 0;
    if (!ParseInteger(id.first, INT16_MIN, INT16_MAX, number)) {
        compiler.Error(where, "'WAVE' needs an id from -32768 to 32767 and a wave file beside the source");
        return nullptr;
    }
    std::vector<uint8_t> wave;
    if (!ReadFileBesideSource(where, id.rest, compiler, wave)) return nullptr;
    if (!IsPlayablePcmWave(wave)) {
        compiler.Error(where, std::string(id.rest) + " is not a PCM wave file of 8 or 16 bits");
        return nullptr;
    }
    const ResType sound = FourCC("snd ");
    if (!compiler.Claim(where, sound, int16_t(number))) return nullptr;
    compiler.Put(where, sound, int16_t(number), std::move(wave));
    return nullptr;
}

}  // namespace rescomp
