// 'crsr': "crsr <id> <v>,<h> palette=A:RRGGBB,B:RRGGBB..." (the hot spot, then up to 16
// one-letter colours) and 16 picture lines "|" + 16 cells: a palette letter, or ' ' or '.'
// for a clear cell. The resource is the black-and-white 'CURS' form of the same cursor (68
// bytes: image bits, where a cell is dark, mask bits, where it is set, the hot spot) and
// then the 256 cells' colours as red, green, blue bytes, row by row.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

#include <array>
#include <map>

namespace rescomp {

namespace {

constexpr ResType kColourCursor = FourCC("crsr");
constexpr int kSide = 16;
constexpr size_t kMostColours = 16;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool Dark() const { return 299 * r + 587 * g + 114 * b < 128 * 1000; }
};

bool HexByte(std::string_view two, uint8_t& out) {
    long value = 0;
    for (char c : two) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    out = uint8_t(value);
    return two.size() == 2;
}

// "A:RRGGBB,B:RRGGBB"; false for anything else.
bool ParsePalette(std::string_view text, std::map<char, Rgb>& palette) {
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        Rgb colour;
        if (entry.size() != 8 || entry[1] != ':' || entry[0] == ' ' || entry[0] == '.' ||
            !HexByte(entry.substr(2, 2), colour.r) || !HexByte(entry.substr(4, 2), colour.g) ||
            !HexByte(entry.substr(6, 2), colour.b) || !palette.emplace(entry[0], colour).second)
            return false;
    }
    return !palette.empty() && palette.size() <= kMostColours;
}

class ColourCursorBlock : public KindBlock {
public:
    ColourCursorBlock(const SourceLine& where, int16_t id, long v, long h, std::map<char, Rgb> palette)
        : file_(where.file), number_(where.number), id_(id), v_(v), h_(h), palette_(std::move(palette)) {}

    bool TakesLine(std::string_view text) const override { return !text.empty() && text[0] == '|'; }

    void Line(const SourceLine& line, Compiler& compiler) override {
        std::string_view cells = line.text.substr(1);
        while (!cells.empty() && cells.back() == ' ') cells.remove_suffix(1);
        if (rows_ >= kSide || cells.size() > size_t(kSide)) {
            compiler.Error(line, "a colour cursor has 16 rows of at most 16 cells");
            return;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == ' ' || cells[i] == '.') continue;
            const auto found = palette_.find(cells[i]);
            if (found == palette_.end()) {
                compiler.Error(line, std::string("'") + cells[i] + "' is not in the palette");
                return;
            }
            const uint16_t bit = uint16_t(0x8000u >> i);
            mask_[rows_] |= bit;
            if (found->second.Dark()) image_[rows_] |= bit;
            colours_[size_t(rows_ * kSide) + i] = found->second;
        }
        ++rows_;
    }

    void Finish(Compiler& compiler) override {
        const SourceLine where{file_, number_, {}};
        if (rows_ != kSide) {
            compiler.Error(where, "'crsr' " + std::to_string(id_) + " needs 16 picture lines");
            return;
        }
        if (!compiler.Claim(where, kColourCursor, id_)) return;
        std::vector<uint8_t> data;
        for (uint16_t row : image_) data.insert(data.end(), {uint8_t(row >> 8), uint8_t(row)});
        for (uint16_t row : mask_) data.insert(data.end(), {uint8_t(row >> 8), uint8_t(row)});
        data.insert(data.end(), {uint8_t(v_ >> 8), uint8_t(v_), uint8_t(h_ >> 8), uint8_t(h_)});
        for (const Rgb& c : colours_) data.insert(data.end(), {c.r, c.g, c.b});
        compiler.Put(where, kColourCursor, id_, std::move(data));
    }

private:
    std::string_view file_;
    int number_;
    int16_t id_;
    long v_, h_;
    std::map<char, Rgb> palette_;
    int rows_ = 0;
    uint16_t image_[kSide] = {};
    uint16_t mask_[kSide] = {};
    std::array<Rgb, kSide * kSide> colours_{};
};

}  // namespace

std::unique_ptr<KindBlock> BeginColourCursor(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split id = SplitFirst(arguments);
    Split hot = SplitFirst(id.rest);
    Split palette = SplitFirst(hot.rest);
    long number = 0, v = -1, h = -1;
    const size_t comma = hot.first.find(',');
    if (!ParseInteger(id.first, INT16_MIN, INT16_MAX, number) || comma == std::string_view::npos ||
        !ParseInteger(hot.first.substr(0, comma), 0, 15, v) || !ParseInteger(hot.first.substr(comma + 1), 0, 15, h)) {
        compiler.Error(where, "'crsr' needs an id and a hot spot v,h from 0 to 15");
        return nullptr;
    }
    std::map<char, Rgb> colours;
    constexpr std::string_view kPaletteWord = "palette=";
    if (palette.first.substr(0, kPaletteWord.size()) != kPaletteWord || !palette.rest.empty() ||
        !ParsePalette(palette.first.substr(kPaletteWord.size()), colours)) {
        compiler.Error(where, "'crsr' needs palette=A:RRGGBB,... with 1 to 16 distinct letters");
        return nullptr;
    }
    return std::make_unique<ColourCursorBlock>(where, int16_t(number), v, h, std::move(colours));
}

}  // namespace rescomp
