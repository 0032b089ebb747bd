// 'PPob': "PPob <id>" then indented lines, one object or tag a line:
//   <class> key=value ...   an object of a known class ('objd')
//   begs / ends             the block of the object just before: a view's panes, a
//                           pane's attachments, a tab group's fields
//   dopl '<class>'          the next object is made by another class's creator
//   user <number>           a value the reader drops
//   comm "<text>"           a comment kept in the stream
// 'end.' closes the stream. Only the tags above are ever written.
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/layout_classes.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

namespace {

constexpr ResType kLayout = FourCC("PPob");
constexpr int16_t kLayoutFormatVersion = 2;

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { PutLong(out, FourCC(tag)); }

OSType CodeOf(std::string_view four) {
    OSType code = 0;
    for (char c : four) code = (code << 8) | uint8_t(c);
    return code;
}

class LayoutBlock : public KindBlock {
public:
    LayoutBlock(const SourceLine& where, int16_t id, bool claimed)
        : file_(where.file), number_(where.number), id_(id), claimed_(claimed) {
        PutShort(data_, kLayoutFormatVersion);
    }

    bool TakesLine(std::string_view text) const override { return text[0] == ' ' || text[0] == '\t'; }

    void Line(const SourceLine& line, Compiler& compiler) override {
        std::vector<Word> words;
        std::string error;
        if (!SplitWords(line.text, words, error)) return Fail(line, compiler, error);
        const Word head = words.front();
        words.erase(words.begin());
        if (!head.key.empty()) return Fail(line, compiler, "a line starts with a class or a tag");
        if (head.value == "begs") return Begin(line, compiler, words);
        if (head.value == "ends") return End(line, compiler, words);
        if (head.value == "dopl" || head.value == "user" || head.value == "comm")
            return Tag(line, compiler, head.value, words);
        if (head.value.size() != 4) return Fail(line, compiler, "unknown class or tag '" + head.value + "'");
        OSType id = CodeOf(head.value);
        const LayoutClass* cls = FindLayoutClass(id);
        if (!cls) return Fail(line, compiler, "unknown class '" + head.value + "'");
        Object(line, compiler, *cls, words);
    }

    void Finish(Compiler& compiler) override {
        SourceLine where{file_, number_, {}};
        if (!open_.empty()) Fail(where, compiler, "'begs' without 'ends' (line " + std::to_string(open_.back().line) + ")");
        if (objects_ == 0 && !damaged_) Fail(where, compiler, "a layout needs at least one object");
        if (pendingAlias_) Fail(where, compiler, "'dopl' with no object after it");
        if (!claimed_ || damaged_) return;
        PutTag(data_, "end.");
        compiler.Put(where, kLayout, id_, std::move(data_));
    }

private:
    struct Level {
        LayoutRole role;
        int line;
    };

    void Fail(const SourceLine& where, Compiler& compiler, std::string_view message) {
        compiler.Error(where, message);
        damaged_ = true;
    }

    void Object(const SourceLine& line, Compiler& compiler, const LayoutClass& cls, const std::vector<Word>& words) {
        if (!open_.empty()) {
            LayoutRole host = open_.back().role;
            bool fits = cls.role == LayoutRole::attachment ? host != LayoutRole::other
                                                           : host == LayoutRole::view || host == LayoutRole::commander;
            if (!fits) return Fail(line, compiler, "a '" + std::string(TypeText(cls.id), 1, 4) + "' cannot go in this block");
        } else if (cls.role == LayoutRole::attachment) {
            return Fail(line, compiler, "an attachment goes in the block of its pane");
        }
        std::vector<uint8_t> record;
        if (!WriteFields(cls.fields, words, line, compiler, record)) {
            damaged_ = true;
            return;
        }
        PutTag(data_, "objd");
        PutLong(data_, int64_t(record.size()) + 4);
        PutLong(data_, cls.id);
        data_.insert(data_.end(), record.begin(), record.end());
        last_ = cls.role;
        lastLine_ = line.number;
        pendingAlias_ = false;
        ++objects_;
    }

    void Begin(const SourceLine& line, Compiler& compiler, const std::vector<Word>& words) {
        if (!words.empty()) return Fail(line, compiler, "'begs' takes nothing");
        if (lastLine_ == 0 || last_ == LayoutRole::attachment || last_ == LayoutRole::other)
            return Fail(line, compiler, "'begs' must follow a pane, a view or a tab group");
        open_.push_back({last_, line.number});
        lastLine_ = 0;
        PutTag(data_, "begs");
    }

    void End(const SourceLine& line, Compiler& compiler, const std::vector<Word>& words) {
        if (!words.empty()) return Fail(line, compiler, "'ends' takes nothing");
        if (open_.empty()) return Fail(line, compiler, "'ends' without 'begs'");
        open_.pop_back();
        lastLine_ = 0;   // a block follows an object, not another block
        PutTag(data_, "ends");
    }

    void Tag(const SourceLine& line, Compiler& compiler, const std::string& tag, const std::vector<Word>& words) {
        if (words.size() != 1 || !words[0].key.empty()) return Fail(line, compiler, "'" + tag + "' takes one value");
        const std::string& value = words[0].value;
        if (tag == "comm") {
            std::vector<uint8_t> text;
            std::string error;
            if (!ParseQuotedText(value, text, error)) return Fail(line, compiler, error);
            PutTag(data_, "comm");
            PutLong(data_, int64_t(text.size()));
            data_.insert(data_.end(), text.begin(), text.end());
            return;
        }
        long long number = 0;
        if (tag == "dopl") {
            if (value.size() != 6 || !ParseNumber(value, 0, UINT32_MAX, number) || !FindLayoutClass(OSType(number)))
                return Fail(line, compiler, "'dopl' takes a known class in quotes");
            PutTag(data_, "dopl");
            pendingAlias_ = true;
        } else {
            if (!ParseNumber(value, INT32_MIN, INT32_MAX, number)) return Fail(line, compiler, "'user' takes a 32-bit number");
            PutTag(data_, "user");
        }
        PutLong(data_, number);
    }

    std::string_view file_;
    int number_;
    int16_t id_;
    bool claimed_;
    bool damaged_ = false;
    bool pendingAlias_ = false;
    int objects_ = 0;
    LayoutRole last_ = LayoutRole::other;
    int lastLine_ = 0;   // line of the object a 'begs' may follow; 0 when none
    std::vector<Level> open_;
    std::vector<uint8_t> data_;
};

}  // namespace

std::unique_ptr<KindBlock> BeginLayout(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    long id = 0;
    bool valid = ParseInteger(arguments, INT16_MIN, INT16_MAX, id);
    if (!valid) compiler.Error(where, "'PPob' needs an id from -32768 to 32767");
    bool claimed = valid && compiler.Claim(where, kLayout, int16_t(id));
    return std::make_unique<LayoutBlock>(where, int16_t(id), claimed);
}

}  // namespace rescomp
