// 'CURS': "CURS <id> <v>,<h>" (the hot spot) then 16 picture lines "|" + 16 cells:
// '#' black, 'o' white, any other cell clear. The resource is the toolbox's 68 bytes:
// 16 rows of image bits, 16 rows of mask bits, the hot spot (v, h).
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

namespace {

constexpr ResType kCursor = FourCC("CURS");
constexpr int kRows = 16;

class CursorBlock : public KindBlock {
public:
    CursorBlock(const SourceLine& where, int16_t id, long v, long h)
        : file_(where.file), number_(where.number), id_(id), v_(v), h_(h) {}

    bool TakesLine(std::string_view text) const override { return !text.empty() && text[0] == '|'; }

    void Line(const SourceLine& line, Compiler& compiler) override {
        std::string_view cells = line.text.substr(1);
        while (!cells.empty() && cells.back() == ' ') cells.remove_suffix(1);
        if (rows_ >= kRows || cells.size() > 16) {
            compiler.Error(line, "a cursor has 16 rows of at most 16 cells");
            return;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            const uint16_t bit = uint16_t(0x8000u >> i);
            if (cells[i] == '#') {
                image_[rows_] |= bit;
                mask_[rows_] |= bit;
            } else if (cells[i] == 'o') {
                mask_[rows_] |= bit;
            }
        }
        ++rows_;
    }

    void Finish(Compiler& compiler) override {
        const SourceLine where{file_, number_, {}};
        if (rows_ != kRows) {
            compiler.Error(where, "'CURS' " + std::to_string(id_) + " needs 16 picture lines");
            return;
        }
        if (!compiler.Claim(where, kCursor, id_)) return;
        std::vector<uint8_t> data;
        for (uint16_t row : image_) data.insert(data.end(), {uint8_t(row >> 8), uint8_t(row)});
        for (uint16_t row : mask_) data.insert(data.end(), {uint8_t(row >> 8), uint8_t(row)});
        data.insert(data.end(), {uint8_t(v_ >> 8), uint8_t(v_), uint8_t(h_ >> 8), uint8_t(h_)});
        compiler.Put(where, kCursor, id_, std::move(data));
    }

private:
    std::string_view file_;
    int number_;
    int16_t id_;
    long v_, h_;
    int rows_ = 0;
    uint16_t image_[kRows] = {};
    uint16_t mask_[kRows] = {};
};

}  // namespace

std::unique_ptr<KindBlock> BeginCursor(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split id = SplitFirst(arguments);
    Split hot = SplitFirst(id.rest);
    long number = 0, v = -1, h = -1;
    const size_t comma = hot.first.find(',');
    if (!ParseInteger(id.first, INT16_MIN, INT16_MAX, number) || comma == std::string_view::npos ||
        !ParseInteger(hot.first.substr(0, comma), 0, 15, v) || !ParseInteger(hot.first.substr(comma + 1), 0, 15, h)) {
        compiler.Error(where, "'CURS' needs an id and a hot spot v,h from 0 to 15");
        return nullptr;
    }
    return std::make_unique<CursorBlock>(where, int16_t(number), v, h);
}

}  // namespace rescomp
