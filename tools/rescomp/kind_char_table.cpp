// 'TrAn': a 256-byte character table, "TrAn <id> identity" or "TrAn <id>" followed by
// rows of two-digit hex bytes, 256 in all.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

namespace {

constexpr ResType kCharTable = FourCC("TrAn");

bool IsHexByte(std::string_view token) {
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    return token.size() == 2 && hex(token[0]) && hex(token[1]);
}

class CharTableBlock : public KindBlock {
public:
    CharTableBlock(const SourceLine& where, int16_t id, bool claimed)
        : file_(where.file), number_(where.number), id_(id), claimed_(claimed) {}

    bool TakesLine(std::string_view text) const override { return IsHexByte(SplitFirst(text).first); }

    void Line(const SourceLine& line, Compiler& compiler) override {
        std::string_view rest = line.text;
        while (!rest.empty()) {
            Split split = SplitFirst(rest);
            rest = split.rest;
            if (split.first.empty()) continue;   // runs of blanks
            if (!IsHexByte(split.first)) {
                compiler.Error(line, "'" + std::string(split.first) + "' is not a two-digit hex byte");
                damaged_ = true;
                return;
            }
            bytes_.push_back(uint8_t(std::stoi(std::string(split.first), nullptr, 16)));
        }
    }

    void Finish(Compiler& compiler) override {
        SourceLine where{file_, number_, {}};
        if (!claimed_ || damaged_) return;   // a bad row has been reported already
        if (bytes_.size() != 256)
            compiler.Error(where, "'TrAn' " + std::to_string(id_) + " has " + std::to_string(bytes_.size()) +
                                      " bytes, not 256");
        else
            compiler.Put(where, kCharTable, id_, std::move(bytes_));
    }

private:
    std::string_view file_;
    int number_;
    int16_t id_;
    bool claimed_;
    bool damaged_ = false;
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<KindBlock> BeginCharTable(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    Split split = SplitFirst(arguments);
    long id = 0;
    bool valid = ParseInteger(split.first, INT16_MIN, INT16_MAX, id);
    if (!valid) compiler.Error(where, "'TrAn' needs an id from -32768 to 32767");
    if (!split.rest.empty() && split.rest != "identity") {
        compiler.Error(where, "'TrAn' takes 'identity' or hex rows on the following lines");
        return nullptr;
    }
    bool claimed = valid && compiler.Claim(where, kCharTable, int16_t(id));
    // Rows are still taken after a bad id, so that they do not read as directives.
    if (split.rest.empty()) return std::make_unique<CharTableBlock>(where, int16_t(id), claimed);
    if (!claimed) return nullptr;
    std::vector<uint8_t> table(256);
    for (int i = 0; i < 256; ++i) table[size_t(i)] = uint8_t(i);
    compiler.Put(where, kCharTable, int16_t(id), std::move(table));
    return nullptr;
}

}  // namespace rescomp
