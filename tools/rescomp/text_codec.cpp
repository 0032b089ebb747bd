#include "tools/rescomp/text_codec.h"
#include <charconv>
#include <cstdio>

namespace rescomp {

namespace {

// Windows-1252 bytes 0x80-0x9F that stand for characters other than U+0080-U+009F;
// 0 marks the five bytes the code page leaves undefined.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool ToCodePage(char32_t c, uint8_t& byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = uint8_t(c);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c) {
            byte = uint8_t(0x80 + i);
            return true;
        }
    return false;
}

// One UTF-8 sequence from text at i (moved past it); false when malformed, overlong,
// a surrogate or beyond U+10FFFF.
bool NextCodePoint(std::string_view text, size_t& i, char32_t& c) {
    uint8_t lead = uint8_t(text[i++]);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return false;
    c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= text.size() || (uint8_t(text[i]) & 0xC0) != 0x80) return false;
        c = (c << 6) | (uint8_t(text[i]) & 0x3F);
    }
    static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Escape(std::string_view text, size_t& i, std::vector<uint8_t>& bytes, std::string& error) {
    if (++i >= text.size()) {
        error = "a backslash ends the text (write \\\\ for a backslash)";
        return false;
    }
    char e = text[i++];
    switch (e) {
        case '\\': bytes.push_back('\\'); return true;
        case 's': bytes.push_back(' '); return true;
        case 't': bytes.push_back('\t'); return true;
        case 'r': bytes.push_back('\r'); return true;
        case 'n': bytes.push_back('\n'); return true;
        case 'x':
            if (i + 2 <= text.size() && HexDigit(text[i]) >= 0 && HexDigit(text[i + 1]) >= 0) {
                bytes.push_back(uint8_t(HexDigit(text[i]) * 16 + HexDigit(text[i + 1])));
                i += 2;
                return true;
            }
            error = "\\x needs two hex digits";
            return false;
        default:
            error = std::string("unknown escape \\") + e;
            return false;
    }
}

}  // namespace

bool DecodeText(std::string_view source, std::vector<uint8_t>& bytes, std::string& error) {
    size_t end = source.find_last_not_of(" \t");
    source = source.substr(0, end == std::string_view::npos ? 0 : end + 1);
    bytes.clear();
    for (size_t i = 0; i < source.size();) {
        if (source[i] == '\\') {
            if (!Escape(source, i, bytes, error)) return false;
            continue;
        }
        size_t at = i;
        char32_t c = 0;
        uint8_t byte = 0;
        if (!NextCodePoint(source, i, c)) {
            error = "invalid UTF-8 at byte " + std::to_string(at + 1) + " of the text";
            return false;
        }
        if (!ToCodePage(c, byte)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            error = std::string("character ") + code + " is not in Windows-1252";
            return false;
        }
        bytes.push_back(byte);
    }
    if (bytes.size() > 255) {
        error = "text of " + std::to_string(bytes.size()) + " bytes is longer than 255";
        return false;
    }
    return true;
}

bool ParseInteger(std::string_view token, long min, long max, long& value) {
    if (token.starts_with('+')) return false;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && ptr == token.data() + token.size() && !token.empty() && value >= min && value <= max;
}

Split SplitFirst(std::string_view text) {
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string TypeText(ResType type) {
    std::string s = "'";
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((type >> shift) & 0xFF));
    return s + "'";
}

}  // namespace rescomp
