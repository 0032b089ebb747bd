/*
 * Turns the words of a layout source line into the big-endian bytes of a resource record.
 * SplitWords cuts a line into key/value words without interpreting the values. WriteFields then
 * walks a class's field table and, for each field, takes the matching word or the fallback, splits
 * it on commas, range-checks the elements and appends them to the output. The table, not the
 * source line, sets the byte order. Errors go to the compiler with the line they came from, and a
 * failing call can leave part of a record in the output, so its result must be checked before the
 * bytes are used.
 */
#include "tools/rescomp/layout_fields.h"
#include "tools/rescomp/text_codec.h"
#include <charconv>
#include <climits>
#include <map>

namespace rescomp {

bool SplitWords(std::string_view text, std::vector<Word>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        // Quotes may open in the middle of a word, so title="a b" stays one word although it holds
        // a blank. The quotes are kept because the value parsers use them to tell texts and codes
        // from numbers.
        std::string word;
        char quote = 0;
        for (; i < text.size(); ++i) {
            char c = text[i];
            if (!quote && (c == ' ' || c == '\t')) break;
            // Both characters of an escape are copied together, so \" does not close the text.
            // Single-quoted codes have no escapes.
            if (quote == '"' && c == '\\' && i + 1 < text.size()) {
                word += c;
                word += text[++i];
                continue;
            }
            if (c == '"' || c == '\'') {
                if (!quote)
                    quote = c;
                else if (quote == c)
                    quote = 0;
            }
            word += c;
        }
        if (quote) {
            error = "unclosed quote";
            return false;
        }
        // Only the first '=' splits, so title="x=y" gives the key title and the value "x=y". A
        // word that starts with a quote or with '=' stays bare, with an empty key.
        size_t eq = word.find('=');
        if (eq != std::string::npos && eq > 0 && word[0] != '"' && word[0] != '\'')
            words.push_back({word.substr(0, eq), word.substr(eq + 1)});
        else
            words.push_back({{}, word});
    }
    return true;
}

bool ParseNumber(std::string_view value, long long min, long long max, long long& out) {
    long long v = 0;
    if (value.size() == 6 && value.front() == '\'' && value.back() == '\'') {
        // The four characters are packed first to highest: 'MSG ' becomes 0x4D534720. The uint8_t
        // cast keeps characters above 127 from sign-extending over the earlier ones.
        for (size_t i = 1; i < 5; ++i) v = (v << 8) | uint8_t(value[i]);
        // A code whose first byte is 0x80 or more exceeds INT32_MAX. Subtracting 2^32 gives the
        // negative number with the same 32 bits, so 0xFFFFFFFF becomes -1.
        if (v > max && v - 0x100000000LL >= min) v -= 0x100000000LL;   // as a signed 32-bit field
    } else {
        // One optional minus, one optional base prefix, then digits only: the magnitude is
        // read unsigned (which takes no sign of its own) and checked before it is negated.
        std::string_view digits = value;
        const bool negative = digits.starts_with('-');
        if (negative) digits.remove_prefix(1);
        int base = 10;
        if (digits.starts_with("0x") || digits.starts_with("0X")) {
            base = 16;
            digits.remove_prefix(2);
        }
        if (digits.empty()) return false;
        unsigned long long magnitude = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
        // The whole string must be consumed, so "12x" and "--5" fail, while "-0x10" gives -16.
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
        constexpr unsigned long long kLargest = LLONG_MAX;
        // A negative magnitude may be one larger, 2^63. That value has no positive long long, so
        // it maps straight to LLONG_MIN instead of being negated.
        if (magnitude > kLargest + (negative ? 1 : 0)) return false;
        if (!negative) v = static_cast<long long>(magnitude);
        else v = magnitude == kLargest + 1 ? LLONG_MIN : -static_cast<long long>(magnitude);
    }
    if (v < min || v > max) return false;
    out = v;
    return true;
}

bool ParseQuotedText(std::string_view value, std::vector<uint8_t>& bytes, std::string& error) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        error = "a text goes in double quotes";
        return false;
    }
    std::string plain;
    std::string_view inner = value.substr(1, value.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\' && i + 1 < inner.size() && inner[i + 1] == '"') {
            plain += '"';
            ++i;
        } else if (inner[i] == '\\' && i + 1 < inner.size()) {
            plain += inner[i];
            plain += inner[++i];
        } else {
            plain += inner[i];
        }
    }
    // DecodeText drops trailing blanks; a quoted text keeps them.
    size_t kept = plain.find_last_not_of(" \t");
    // Trailing blanks are rewritten as escapes, so "ab" followed by two spaces reaches DecodeText
    // as ab\s\s. A text of blanks alone is treated as trailing from its start.
    std::string trailing = kept == std::string::npos ? plain : plain.substr(kept + 1);
    plain.resize(plain.size() - trailing.size());
    for (char c : trailing) plain += c == ' ' ? "\\s" : "\\t";
    return DecodeText(plain, bytes, error);
}

// High byte first: -2 is written as FF FE.
void PutShort(std::vector<uint8_t>& out, int32_t v) {
    out.push_back(uint8_t(uint32_t(v) >> 8));
    out.push_back(uint8_t(v));
}

void PutLong(std::vector<uint8_t>& out, int64_t v) {
    uint32_t u = uint32_t(v);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(u >> shift));
}

namespace {

// The accepted limits of one element and its width in the output; for lists, the width excludes
// the leading count.
struct Range {
    long long min, max;
    int bytes;
};

Range RangeOf(FieldType type) {
    switch (type) {
        case FieldType::i8: return {-128, 127, 1};
        case FieldType::u8: return {0, 255, 1};
        case FieldType::i16: case FieldType::layer: case FieldType::shortList: return {-32768, 32767, 2};
        case FieldType::u16: return {0, 65535, 2};
        case FieldType::i32: case FieldType::idList: return {INT32_MIN, INT32_MAX, 4};
        default: return {0, UINT32_MAX, 4};
    }
}

void PutNumber(std::vector<uint8_t>& out, long long v, int bytes) {
    if (bytes == 1) out.push_back(uint8_t(v));
    else if (bytes == 2) PutShort(out, int32_t(v));
    else PutLong(out, v);
}

struct NamedValue {
    std::string_view name;
    uint32_t value;
};

constexpr NamedValue kAttributeNames[] = {
    {"close-box", 0x10000000},     {"resizable", 0x04000000},       {"size-box", 0x02000000},
    {"zoomable", 0x01000000},      {"show-at-start", 0x00800000},   {"enabled", 0x00400000},
    {"targetable", 0x00200000},    {"select-click", 0x00100000},    {"hide-on-suspend", 0x00080000},
    {"delay-select", 0x00040000},  {"erase", 0x00020000},
};
constexpr NamedValue kLayerNames[] = {{"modal", 0}, {"floating", 1}, {"regular", 2}};

// Names are tried first, then the element is read as a number, so "floating" and "1" give the same
// layer.
bool ParseElement(FieldType type, std::string_view item, long long& v) {
    Range r = RangeOf(type);
    if (type == FieldType::attributes) {
        for (const NamedValue& n : kAttributeNames)
            if (item == n.name) return v = n.value, true;
    }
    if (type == FieldType::layer) {
        for (const NamedValue& n : kLayerNames)
            if (item == n.name) return v = n.value, true;
    }
    return ParseNumber(item, r.min, r.max, v);
}

// One field's value into out; false with the message in error.
bool WriteField(const FieldSpec& f, std::string_view value, std::vector<uint8_t>& out, std::string& error) {
    if (f.type == FieldType::text) {
        std::vector<uint8_t> bytes;
        if (!ParseQuotedText(value, bytes, error)) return false;
        out.push_back(uint8_t(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    }
    // SplitList returns one empty element for an empty value, which would fail as a number. The
    // guard makes an empty list valid: a count of zero, or no attribute bits.
    std::vector<std::string_view> items = value.empty() ? std::vector<std::string_view>{} : SplitList(value);
    std::vector<long long> numbers;
    for (std::string_view item : items) {
        long long v = 0;
        if (!ParseElement(f.type, item, v)) {
            error = "'" + std::string(item) + "' does not fit " + f.key;
            return false;
        }
        numbers.push_back(v);
    }
    Range r = RangeOf(f.type);
    if (f.type == FieldType::idList || f.type == FieldType::shortList) {
        // The count is written as a 16-bit value, which caps the list at 32767 items.
        if (numbers.size() > 32767) return error = std::string(f.key) + " has too many items", false;
        PutShort(out, int32_t(numbers.size()));
        for (long long v : numbers) PutNumber(out, v, r.bytes);
        return true;
    }
    if (f.type == FieldType::attributes) {
        uint32_t bits = 0;
        // Bits are combined with OR, so order and repeats do not matter: close-box,resizable gives
        // 0x14000000.
        for (long long v : numbers) bits |= uint32_t(v);
        PutLong(out, bits);
        return true;
    }
    // Plain fields need exactly count elements. With an i16 field of count 2, 120,20 writes 00 78
    // 00 14, while 120 alone is an error.
    if (int(numbers.size()) != f.count) {
        error = std::string(f.key) + " takes " + std::to_string(f.count) + (f.count == 1 ? " value" : " values") +
                ", not " + std::to_string(numbers.size());
        return false;
    }
    for (long long v : numbers) PutNumber(out, v, r.bytes);
    return true;
}

}  // namespace

bool WriteFields(const std::vector<FieldSpec>& fields, const std::vector<Word>& words, const SourceLine& where,
                 Compiler& compiler, std::vector<uint8_t>& out) {
    // The values are views into words, which must stay unchanged during the call.
    std::map<std::string, std::string_view> given;
    bool good = true;
    for (const Word& w : words) {
        bool known = false;
        // Zeros fields have a null key, which must not be compared with a string.
        for (const FieldSpec& f : fields) known = known || (f.key && w.key == f.key);
        if (w.key.empty()) {
            compiler.Error(where, "'" + w.value + "' is not a key=value pair");
            good = false;
        } else if (!known) {
            compiler.Error(where, "unknown key '" + w.key + "'");
            good = false;
        } else if (!given.emplace(w.key, w.value).second) {
            compiler.Error(where, "key '" + w.key + "' given twice");
            good = false;
        }
    }
    // The loop goes on after an error so that one run reports every bad field.
    for (const FieldSpec& f : fields) {
        if (f.type == FieldType::zeros) {
            out.insert(out.end(), size_t(f.count), uint8_t(0));
            continue;
        }
        auto it = given.find(f.key);
        std::string_view value = it != given.end() ? it->second : std::string_view(f.fallback ? f.fallback : "");
        if (it == given.end() && !f.fallback) {
            compiler.Error(where, std::string("missing key '") + f.key + "'");
            good = false;
            continue;
        }
        std::string error;
        if (!WriteField(f, value, out, error)) {
            compiler.Error(where, error);
            good = false;
        }
    }
    return good;
}

std::vector<std::string_view> SplitList(std::string_view value) {
    std::vector<std::string_view> items;
    size_t start = 0;
    char quote = 0;   // the quote we are inside, 0 outside
    for (size_t i = 0; i <= value.size(); ++i) {
        // A virtual comma after the end closes the last element, so "120,20" gives two elements
        // and "a," gives "a" and an empty one.
        const char c = i < value.size() ? value[i] : ',';
        if (quote == '"' && c == '\\') {
            ++i;   // an escaped character never ends the text
        } else if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ',') {
            items.push_back(value.substr(start, i - start));
            start = i + 1;
        }
    }
    return items;
}

bool StartResource(const SourceLine& where, std::string_view arguments, const char* kind, ResType type,
                   Compiler& compiler, int16_t& id, std::vector<Word>& words) {
    Split split = SplitFirst(arguments);
    long value = 0;
    if (!ParseInteger(split.first, INT16_MIN, INT16_MAX, value)) {
        compiler.Error(where, std::string("'") + kind + "' needs an id from -32768 to 32767");
        return false;
    }
    id = int16_t(value);
    std::string error;
    if (!SplitWords(split.rest, words, error)) {
        compiler.Error(where, error);
        return false;
    }
    // The id is claimed last, so a line rejected for its id or quotes does not occupy it.
    return compiler.Claim(where, type, id);
}

}  // namespace rescomp
