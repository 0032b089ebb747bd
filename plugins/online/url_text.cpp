#include "plugins/online/url_text.h"

#include <cctype>
#include <cstring>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

std::string Escaped(const std::string& text, const char* set) {
    std::string out;
    out.reserve(text.size());
    for (const unsigned char c : text) {
        if (c >= 0x80 || (c != 0 && std::strchr(set, c) != nullptr)) AppendEscaped(out, c);
        else out += char(c);
    }
    return out;
}

constexpr char kUnsafe[] = " <>#{}|\\^~[]`";

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool LooksLikeURLText(const std::string& text) {
    std::string head = text.substr(0, 10);
    if (head.find("://") != std::string::npos) return true;
    for (char& c : head) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char* word : {"WWW", "MAILTO", "NEWS", "TELNET", "HTTP", "FTP", "FILE"})
        if (head.find(word) != std::string::npos) return true;
    return false;
}

bool IsWebAddress(const std::string& address) {
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

bool IsOpenableURL(const std::string& address) {
    for (const unsigned char c : address)
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\'') return false;
    size_t rest = 0;
    if (StartsWithNoCase(address, "http://")) rest = 7;
    else if (StartsWithNoCase(address, "https://")) rest = 8;
    else if (StartsWithNoCase(address, "mailto:")) return address.size() > 7;
    else return false;
    // A host must follow: "http:///x" or "http://" alone names none.
    return address.size() > rest && address[rest] != '/' && address[rest] != '\\';
}

std::string EscapeAddress(const std::string& address) { return Escaped(address, kUnsafe); }

std::string EscapeAddressValue(const std::string& value) { return Escaped(value, " <>#{}|\\^~[]`%;/?:@=&"); }

std::string EscapeURLValue(const unsigned char* bytes, size_t length) {
    std::string out;
    out.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        if ((std::isalnum(c) != 0 && c < 0x80) || c == '-' || c == '.' || c == '_') out += char(c);
        else AppendEscaped(out, c);
    }
    return out;
}

bool ReplaceToken(const std::string& token, const std::string& value, std::string& text) {
    const size_t at = token.empty() ? std::string::npos : text.find(token);
    if (at == std::string::npos) return false;
    text.replace(at, token.size(), EscapeAddressValue(value));
    return true;
}
