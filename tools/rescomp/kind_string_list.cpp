// 'STR#': "STR# <id>" then "<index> <text>" lines in any order; indices missing below
// the highest become empty items.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

namespace {

constexpr ResType kStringList = FourCC("STR#");

// Gathers the items by index and writes nothing until Finish, because the count stands before the
// items and is known only when the block ends.
class StringListBlock : public KindBlock {
public:
    // Only a view of the file name is kept, so the name's storage must outlive the block.
    StringListBlock(const SourceLine& where, int16_t id, bool claimed)
        : file_(where.file), number_(where.number), id_(id), claimed_(claimed) {}

    // Signs are taken too, so that a line such as "-1 text" reaches Line and gets its index error
    // instead of being read as a directive.
    bool TakesLine(std::string_view text) const override {
        return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+');
    }

    void Line(const SourceLine& line, Compiler& compiler) override {
        Split split = SplitFirst(line.text);
        long index = 0;
        if (!ParseInteger(split.first, 1, INT16_MAX, index)) {
            compiler.Error(line, "item index '" + std::string(split.first) + "' is not a number from 1 to 32767");
            return;
        }
        std::vector<uint8_t> bytes;
        std::string error;
        if (!DecodeText(split.rest, bytes, error)) {
            compiler.Error(line, error);
            return;
        }
        // The first text for an index wins. On a duplicate, it points to the earlier entry, which
        // supplies the line number for the message.
        auto [it, added] = items_.try_emplace(int(index), std::move(bytes), line.number);
        if (!added)
            compiler.Error(line, "duplicate item " + std::to_string(index) + " of 'STR#' " + std::to_string(id_) +
                                     " (first at line " + std::to_string(it->second.second) + ")");
    }

    void Finish(Compiler& compiler) override {
        // Without a claim the lines were still checked, but nothing is stored.
        if (!claimed_) return;
        // The map is ordered, so its last key is the count. Items 1 and 3 give a count of 3, with
        // a lone zero length byte for item 2; no items give just a zero count.
        int count = items_.empty() ? 0 : items_.rbegin()->first;
        std::vector<uint8_t> data{uint8_t(count >> 8), uint8_t(count)};
        for (int i = 1; i <= count; ++i) {
            auto it = items_.find(i);
            const std::vector<uint8_t>* text = it == items_.end() ? nullptr : &it->second.first;
            data.push_back(uint8_t(text ? text->size() : 0));
            if (text) data.insert(data.end(), text->begin(), text->end());
        }
        // Rebuilt from the saved position, so the resource is put under its directive's line, not
        // its last item's.
        compiler.Put(SourceLine{file_, number_, {}}, kStringList, id_, std::move(data));
    }

private:
    std::string_view file_;
    int number_;
    int16_t id_;
    bool claimed_;
    std::map<int, std::pair<std::vector<uint8_t>, int>> items_;   // index -> text, line
};

}  // namespace

std::unique_ptr<KindBlock> BeginStringList(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    long id = 0;
    bool valid = ParseInteger(arguments, INT16_MIN, INT16_MAX, id);
    if (!valid) compiler.Error(where, "'STR#' needs an id from -32768 to 32767");
    // The items are read even when the id is bad, so that their own errors show too.
    bool claimed = valid && compiler.Claim(where, kStringList, int16_t(id));
    return std::make_unique<StringListBlock>(where, int16_t(id), claimed);
}

}  // namespace rescomp
