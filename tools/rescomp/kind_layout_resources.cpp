// The small resources of layouts, one line each unless stated:
//   WIND <id> bounds=top,left,bottom,right kind=<n> title="..." [visible=0] [close-box=0]
//             [reference=0] [position=none|centre|alert|stagger]
//   RidL <id> <pane id> ...                 pane ids as numbers or 'four' codes
//   Txtr <id> size=<points> [style=0] [justification=0] [mode=0] [colour=r,g,b]
//             [font-number=-1] [font="name"]
//   tab# <id>   then indented lines: tab [icon=0] title="..."
//   clut <id>   then indented lines: <value> <red> <green> <blue>
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/layout_fields.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

namespace {

using F = FieldSpec;
using T = FieldType;

constexpr int16_t kPositionCodes[] = {0, 0x280A, 0x300A, 0x380A};   // none, centre, alert, stagger

}  // namespace

std::unique_ptr<KindBlock> BeginWindow(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    int16_t id = 0;
    std::vector<Word> words;
    if (!StartResource(where, arguments, "WIND", FourCC("WIND"), compiler, id, words)) return nullptr;
    // position is written after the title; pick it out first.
    int position = 0;
    for (auto it = words.begin(); it != words.end(); ++it) {
        if (it->key != "position") continue;
        static const char* kNames[] = {"none", "centre", "alert", "stagger"};
        position = -1;
        for (int i = 0; i < 4; ++i)
            if (it->value == kNames[i]) position = i;
        if (position < 0) {
            compiler.Error(where, "position is none, centre, alert or stagger");
            return nullptr;
        }
        words.erase(it);
        break;
    }
    static const std::vector<FieldSpec> kFields = {
        {"bounds", T::i16, 4, nullptr}, {"kind", T::i16, 1, nullptr},     {"visible", T::i16, 1, "0"},
        {"close-box", T::i16, 1, "0"},  {"reference", T::i32, 1, "0"},    {"title", T::text, 1, nullptr},
    };
    std::vector<uint8_t> data;
    if (!WriteFields(kFields, words, where, compiler, data)) return nullptr;
    size_t titleLength = data[18];
    if (titleLength % 2 == 0) data.push_back(0);   // the code starts at an even offset
    PutShort(data, kPositionCodes[position]);
    compiler.Put(where, FourCC("WIND"), id, std::move(data));
    return nullptr;
}

std::unique_ptr<KindBlock> BeginRidL(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    int16_t id = 0;
    std::vector<Word> words;
    if (!StartResource(where, arguments, "RidL", FourCC("RidL"), compiler, id, words)) return nullptr;
    // The count is a signed 16-bit field, which readers refuse when negative.
    if (words.size() > size_t(INT16_MAX)) {
        compiler.Error(where, "'RidL' takes at most 32767 pane ids, not " + std::to_string(words.size()));
        return nullptr;
    }
    std::vector<uint8_t> data;
    PutShort(data, int32_t(words.size()));
    for (const Word& w : words) {
        long long pane = 0;
        if (!w.key.empty() || !ParseNumber(w.value, INT32_MIN, INT32_MAX, pane)) {
            compiler.Error(where, "'" + (w.key.empty() ? w.value : w.key + "=" + w.value) + "' is not a pane id");
            return nullptr;
        }
        PutLong(data, pane);
    }
    compiler.Put(where, FourCC("RidL"), id, std::move(data));
    return nullptr;
}

std::unique_ptr<KindBlock> BeginTxtr(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    int16_t id = 0;
    std::vector<Word> words;
    if (!StartResource(where, arguments, "Txtr", FourCC("Txtr"), compiler, id, words)) return nullptr;
    static const std::vector<FieldSpec> kFields = {
        {"size", T::i16, 1, nullptr},         {"style", T::i16, 1, "0"},        {"justification", T::i16, 1, "0"},
        {"mode", T::i16, 1, "0"},             {"colour", T::u16, 3, "0,0,0"},   {"font-number", T::i16, 1, "-1"},
        {"font", T::text, 1, "\"\""},
    };
    std::vector<uint8_t> data;
    if (!WriteFields(kFields, words, where, compiler, data)) return nullptr;
    compiler.Put(where, FourCC("Txtr"), id, std::move(data));
    return nullptr;
}

namespace {

// tab# and clut: indented lines, each giving one entry.
class EntryBlock : public KindBlock {
public:
    EntryBlock(const SourceLine& where, ResType type, int16_t id, bool claimed)
        : file_(where.file), number_(where.number), type_(type), id_(id), claimed_(claimed) {}

    bool TakesLine(std::string_view text) const override { return text[0] == ' ' || text[0] == '\t'; }

    void Line(const SourceLine& line, Compiler& compiler) override {
        std::vector<Word> words;
        std::string error;
        bool good = SplitWords(line.text, words, error);
        if (!good) compiler.Error(line, error);
        else if (type_ == FourCC("tab#")) good = TabLine(line, compiler, words);
        else good = ColourLine(line, compiler, words);
        damaged_ = damaged_ || !good;
        ++count_;
    }

    void Finish(Compiler& compiler) override {
        SourceLine where{file_, number_, {}};
        if (count_ > (type_ == FourCC("clut") ? 32768 : 65535)) {
            compiler.Error(where, "too many entries");
            return;
        }
        if (!claimed_ || damaged_) return;
        std::vector<uint8_t> data;
        if (type_ == FourCC("tab#")) {
            PutShort(data, 0);   // version
            PutShort(data, count_);
        } else {
            PutLong(data, 0);    // seed
            PutShort(data, 0);   // flags
            PutShort(data, count_ - 1);
        }
        data.insert(data.end(), entries_.begin(), entries_.end());
        compiler.Put(where, type_, id_, std::move(data));
    }

private:
    bool TabLine(const SourceLine& line, Compiler& compiler, std::vector<Word> words) {
        if (words.empty() || !words[0].key.empty() || words[0].value != "tab") {
            compiler.Error(line, "a tab line starts with 'tab'");
            return false;
        }
        words.erase(words.begin());
        static const std::vector<FieldSpec> kFields = {
            {"icon", T::i16, 1, "0"}, {"title", T::text, 1, nullptr}, {nullptr, T::zeros, 6, nullptr}};
        return WriteFields(kFields, words, line, compiler, entries_);
    }

    bool ColourLine(const SourceLine& line, Compiler& compiler, const std::vector<Word>& words) {
        if (words.size() != 4) {
            compiler.Error(line, "a colour line is <value> <red> <green> <blue>");
            return false;
        }
        for (size_t i = 0; i < 4; ++i) {
            long long v = 0;
            bool ok = words[i].key.empty() && (i == 0 ? ParseNumber(words[i].value, -32768, 32767, v)
                                                      : ParseNumber(words[i].value, 0, 65535, v));
            if (!ok) {
                compiler.Error(line, "'" + words[i].value + "' does not fit " + (i == 0 ? "a value" : "a channel"));
                return false;
            }
            PutShort(entries_, int32_t(v));
        }
        return true;
    }

    std::string_view file_;
    int number_;
    ResType type_;
    int16_t id_;
    bool claimed_;
    bool damaged_ = false;
    int count_ = 0;
    std::vector<uint8_t> entries_;
};

std::unique_ptr<KindBlock> BeginEntries(const SourceLine& where, std::string_view arguments, const char* kind,
                                        ResType type, Compiler& compiler) {
    long id = 0;
    bool valid = ParseInteger(arguments, INT16_MIN, INT16_MAX, id);
    if (!valid) compiler.Error(where, std::string("'") + kind + "' needs an id from -32768 to 32767");
    bool claimed = valid && compiler.Claim(where, type, int16_t(id));
    // Entries are still taken after a bad id, so that they do not read as directives.
    return std::make_unique<EntryBlock>(where, type, int16_t(id), claimed);
}

}  // namespace

std::unique_ptr<KindBlock> BeginTabList(const SourceLine& w, std::string_view a, Compiler& c) {
    return BeginEntries(w, a, "tab#", FourCC("tab#"), c);
}
std::unique_ptr<KindBlock> BeginColourTable(const SourceLine& w, std::string_view a, Compiler& c) {
    return BeginEntries(w, a, "clut", FourCC("clut"), c);
}

}  // namespace rescomp
