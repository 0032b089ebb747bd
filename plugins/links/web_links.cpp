#include "plugins/links/web_links.h"

#include <cctype>
#include <cstring>

namespace {

TInternetConnector* gConnector = nullptr;
TFileUploader* gUploader = nullptr;

constexpr char kHex[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

bool MayNotStandInAddress(unsigned char c) {
    return c <= ' ' || c >= 0x7F || std::strchr("<>#{}|\\^~[]`\"", c) != nullptr;
}

std::string Trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    return text.substr(first, last - first);
}

}  // namespace

TInternetConnector* UNetscape::GetConnector() { return gConnector; }
void UNetscape::SetConnector(TInternetConnector* connector) { gConnector = connector; }

TFileUploader* UNetscape::GetUploader() { return gUploader; }
void UNetscape::SetUploader(TFileUploader* uploader) { gUploader = uploader; }

bool UNetscape::FtpUpload(const char* url, const FSSpec& file) {
    if (gUploader == nullptr || url == nullptr || *url == 0) return false;
    return gUploader->Upload(url, file);
}

bool UNetscape::OpenURL(const std::string& address) {
    if (gConnector == nullptr) return false;
    const std::string trimmed = Trimmed(address);
    if (!IsWebAddress(trimmed)) return false;
    std::string url;
    url.reserve(trimmed.size());
    for (unsigned char c : trimmed) {
        if (MayNotStandInAddress(c))
            AppendEscaped(url, c);
        else
            url += char(c);
    }
    return gConnector->OpenURL(url.c_str());
}

bool UNetscape::OpenURL(const LString& address) {
    return OpenURL(std::string(reinterpret_cast<const char*>(address.TextPtr()), address.Length()));
}

std::string EscapeURLValue(const unsigned char* bytes, size_t length) {
    std::string out;
    out.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        if (std::isalnum(c) != 0 && c < 0x80)
            out += char(c);
        else if (c == '-' || c == '.' || c == '_')
            out += char(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

bool IsWebAddress(const std::string& address) {
    auto startsWith = [&](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (address.size() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void ExpandProgramURLPlaceholders(std::string&) {}

TLinksPosition& LinksPositionRecord() {
    static TLinksPosition record;
    return record;
}
