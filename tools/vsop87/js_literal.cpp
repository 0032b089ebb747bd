/*
 * Reads JavaScript literals out of a larger source text by recursive descent, without running any
 * script. ParseJsConstant scans for the declaration of a name and hands the position of its value
 * to ParseJsLiteral, which runs a Parser from there and returns a tree of JsValue. Within the
 * Parser, Value picks a branch by the first character, and Sequence and Object call Value again
 * for what they contain. The methods share the cursor pos_ and leave it just behind the text they
 * have read. Errors leave as exceptions, so no partial tree is returned.
 */
#include "tools/vsop87/js_literal.h"
#include <charconv>
#include <limits>

namespace vsop87 {

namespace {

// Bounds the recursion of Value, so that deeply nested input ends in an error rather than a stack
// overflow. The outermost value has depth 0; depth 32 is still read and 33 fails.
constexpr int kMaxDepth = 32;

bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    Parser(std::string_view source, size_t pos) : s_(source), pos_(pos) {}

    JsValue Value(int depth) {
        if (depth > kMaxDepth) Fail("nesting too deep");
        SkipBlanks();
        if (pos_ >= s_.size()) Fail("value expected, end of text found");
        char c = s_[pos_];
        if (c == '[') return Sequence(']', JsValue::Kind::Array, depth);
        if (c == '{') return Object(depth);
        if (c == '"' || c == '\'') {
            JsValue v;
            v.kind = JsValue::Kind::String;
            v.text = String();
            return v;
        }
        if (c == '-' || c == '+') {
            // The sign is handled here because Number takes none. It counts as a nesting level, so
            // a long run of signs hits the depth limit too. Blanks may follow it, and - -5 gives
            // 5.
            ++pos_;
            JsValue v = Value(depth + 1);
            if (v.kind != JsValue::Kind::Number) Fail("sign before a non-number");
            if (c == '-') v.number = -v.number;
            return v;
        }
        if (IsDigit(c) || c == '.') return Number();
        if (IsIdentifierStart(c)) return Word(depth);
        Fail(std::string("unexpected character '") + c + "'");
    }

    size_t Position() const { return pos_; }

    // Counts line breaks from the start of the whole source, so the line is right even when
    // parsing began in the middle of the text.
    [[noreturn]] void Fail(const std::string& message) const {
        size_t line = 1;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
        throw JsSyntaxError("line " + std::to_string(line) + ": " + message);
    }

    void SkipBlanks() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (s_.substr(pos_, 2) == "//") {
                size_t end = s_.find('\n', pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end;
            } else if (s_.substr(pos_, 2) == "/*") {
                size_t end = s_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) Fail("unterminated comment");
                pos_ = end + 2;
            } else {
                break;
            }
        }
    }

    // Accepts a digit at the start as well, which lets Object use it for unquoted keys such as 0.
    std::string Identifier() {
        size_t start = pos_;
        while (pos_ < s_.size() && IsIdentifierChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

private:
    // Elements up to the closing character, separated by commas; a trailing comma is allowed.
    JsValue Sequence(char close, JsValue::Kind kind, int depth) {
        JsValue v;
        v.kind = kind;
        ++pos_;
        for (;;) {
            SkipBlanks();
            if (pos_ < s_.size() && s_[pos_] == close) {
                ++pos_;
                return v;
            }
            // A closing character has been ruled out by now, so [1,] gives one item, while [,]
            // fails in Value because a hole is not a value.
            v.items.push_back(Value(depth + 1));
            SkipBlanks();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
            } else if (pos_ >= s_.size() || s_[pos_] != close) {
                Fail(std::string("',' or '") + close + "' expected");
            }
        }
    }

    JsValue Object(int depth) {
        JsValue v;
        v.kind = JsValue::Kind::Object;
        ++pos_;
        for (;;) {
            SkipBlanks();
            if (pos_ >= s_.size()) Fail("unterminated object");
            if (s_[pos_] == '}') {
                ++pos_;
                return v;
            }
            char c = s_[pos_];
            std::string key;
            if (c == '"' || c == '\'') key = String();
            else if (IsIdentifierStart(c) || IsDigit(c)) key = Identifier();
            else Fail("object key expected");
            // A repeated key would leave an entry that Find never returns, so it is an error.
            for (const std::string& k : v.keys)
                if (k == key) Fail("duplicate key '" + key + "'");
            SkipBlanks();
            if (pos_ >= s_.size() || s_[pos_] != ':') Fail("':' expected after key '" + key + "'");
            ++pos_;
            v.keys.push_back(key);
            v.items.push_back(Value(depth + 1));
            SkipBlanks();
            if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
            else if (pos_ >= s_.size() || s_[pos_] != '}') Fail("',' or '}' expected");
        }
    }

    // Expects the cursor on the opening quote. The other kind of quote is ordinary text inside the
    // string.
    std::string String() {
        char quote = s_[pos_++];
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != quote) {
            char c = s_[pos_++];
            if (c == '\n') Fail("line break in a string");
            if (c == '\\') {
                if (pos_ >= s_.size()) break;
                char e = s_[pos_++];
                if (e != '\\' && e != '\'' && e != '"') Fail(std::string("unsupported escape \\") + e);
                c = e;
            }
            out += c;
        }
        if (pos_ >= s_.size()) Fail("unterminated string");
        ++pos_;
        return out;
    }

    // Collects the token loosely and leaves the grammar to from_chars, which must consume all of
    // it: 1.2.3 stops after 1.2 and 1e stops after 1, so both fail, as does a value outside the
    // range of double.
    JsValue Number() {
        size_t start = pos_;
        if (s_.substr(pos_, 2) == "0x" || s_.substr(pos_, 2) == "0X") Fail("hexadecimal numbers are not supported");
        while (pos_ < s_.size() && (IsDigit(s_[pos_]) || s_[pos_] == '.')) ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && IsIdentifierChar(s_[pos_])) Fail("malformed number");
        std::string_view token = s_.substr(start, pos_ - start);
        JsValue v;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v.number);
        if (ec != std::errc() || end != token.data() + token.size())
            Fail("malformed number '" + std::string(token) + "'");
        return v;
    }

    JsValue Word(int depth) {
        std::string word = Identifier();
        JsValue v;
        if (word == "NaN") {
            v.number = std::numeric_limits<double>::quiet_NaN();
            return v;
        }
        if (word == "Infinity") {
            v.number = std::numeric_limits<double>::infinity();
            return v;
        }
        if (word == "null") {
            v.kind = JsValue::Kind::Null;
            return v;
        }
        // The word new is dropped: new Pt(1, 2) and Pt(1, 2) give the same Call value with the
        // text Pt.
        if (word == "new") {
            SkipBlanks();
            if (pos_ >= s_.size() || !IsIdentifierStart(s_[pos_])) Fail("constructor name expected");
            word = Identifier();
        }
        SkipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != '(') Fail("unsupported word '" + word + "'");
        v = Sequence(')', JsValue::Kind::Call, depth);
        // Set after Sequence, whose result replaces the whole of v.
        v.text = word;
        return v;
    }

    // A view, not a copy: the source text must outlive the Parser. The values returned own their
    // strings.
    std::string_view s_;
    size_t pos_;
};

}  // namespace

// The pointer refers into items, so it lasts no longer than this value stays alive and unchanged.
const JsValue* JsValue::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

// When an exception is thrown, pos keeps its old value. Text behind the literal is not looked at.
JsValue ParseJsLiteral(std::string_view source, size_t& pos) {
    Parser parser(source, pos);
    JsValue v = parser.Value(0);
    pos = parser.Position();
    return v;
}

JsValue ParseJsConstant(std::string_view source, std::string_view name) {
    const std::string keyword = "const";
    JsValue found;
    int count = 0;
    for (size_t at = source.find(keyword); at != std::string_view::npos; at = source.find(keyword, at + 1)) {
        if (at > 0 && IsIdentifierChar(source[at - 1])) continue;
        Parser p(source, at + keyword.size());
        p.SkipBlanks();
        size_t nameAt = p.Position();
        // Equal positions mean that nothing separates the keyword from what follows, as in
        // constant, where the name read would be ant.
        if (p.Identifier() != name || nameAt == at + keyword.size()) continue;
        p.SkipBlanks();
        size_t eq = p.Position();
        if (eq >= source.size() || source[eq] != '=') continue;
        size_t valueAt = eq + 1;
        Parser q(source, valueAt);
        q.SkipBlanks();
        valueAt = q.Position();
        // Passing over other values before parsing keeps them from raising a syntax error or
        // adding to the count.
        if (valueAt >= source.size() || (source[valueAt] != '[' && source[valueAt] != '{')) continue;
        found = ParseJsLiteral(source, valueAt);
        ++count;
    }
    if (count != 1)
        throw JsSyntaxError("expected one literal constant '" + std::string(name) + "', found " +
                            std::to_string(count));
    return found;
}

}  // namespace vsop87
