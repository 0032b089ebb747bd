// "pltt <id> cube": the program's palette for screens of 8 bits per pixel ('pltt', big-endian:
// the entry count, the rest of a 16-byte header, then 16-byte entries that begin with red,
// green and blue as 16-bit channels): the 216 colours of a cube of six levels a channel, then
// 20 greys between them, 236 colours in all, which with the system's 20 reserved ones fill
// the 256 entries of an 8-bit screen.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {
namespace {

void PutBig16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

void PutEntry(std::vector<uint8_t>& out, uint8_t red, uint8_t green, uint8_t blue) {
    PutBig16(out, red * 257u);
    PutBig16(out, green * 257u);
    PutBig16(out, blue * 257u);
    out.insert(out.end(), 10, 0);   // usage, tolerance and the private fields
}

std::vector<uint8_t> CubeAndGreys() {
    constexpr int kGreys = 20;
    std::vector<uint8_t> out;
    PutBig16(out, 216 + kGreys);
    out.insert(out.end(), 14, 0);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) PutEntry(out, uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51));
    // Greys that the cube's own six leave out, evenly between black and white.
    for (int i = 1; i <= kGreys; ++i) {
        const uint8_t level = uint8_t(i * 255 / (kGreys + 1));
        PutEntry(out, level, level, level);
    }
    return out;
}

}  // namespace

std::unique_ptr<KindBlock> BeginPalette(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split id = SplitFirst(arguments);
    long number = 0;
    if (!ParseInteger(id.first, INT16_MIN, INT16_MAX, number) || id.rest != "cube") {
        compiler.Error(where, "'pltt' needs an id from -32768 to 32767 and \"cube\"");
        return nullptr;
    }
    const ResType palette = FourCC("pltt");
    if (!compiler.Claim(where, palette, int16_t(number))) return nullptr;
    compiler.Put(where, palette, int16_t(number), CubeAndGreys());
    return nullptr;
}

}  // namespace rescomp
