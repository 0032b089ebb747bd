/*
 * Decides which template names are acceptable and turns a template's text into the reply.
 * FillTemplate walks the text once, copying plain stretches unchanged and passing looked-up values
 * through AppendHtmlEscaped. All output goes through AppendToReply, so a page larger than the
 * reply's capacity is cut there without an error.
 */
#include "app/server/server_pages.h"
#include "app/server/server_exchange.h"
#include "foundation/io/device_names.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include <algorithm>

namespace {

constexpr std::string_view kOpenTag = "<cx_var>";
constexpr std::string_view kCloseTag = "</cx_var>";

// Only the text is folded to lower case; the ending must already be in lower case.
bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char wanted, char c) {
        return (c >= 'A' && c <= 'Z' ? char(c + 32) : c) == wanted;
    });
}

}  // namespace

bool IsServerTemplateName(const LString& name) {
    if (!IsBareFileName(name)) return false;
    const std::string_view text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    if (text.find("..") != std::string_view::npos || IsDeviceFileName(text)) return false;
    const size_t dot = text.rfind('.');
    // Something must come before the ending.
    if (dot == 0 || dot == std::string_view::npos) return false;
    // The ending is tested on the whole name: "Sky.HTM" passes, "sky.htm.txt" does not.
    return EndsWithNoCase(text, ".htm") || EndsWithNoCase(text, ".html");
}

void AppendHtmlEscaped(ServerExchange& exchange, std::string_view text) {
    // Start of the stretch not yet copied. For A&B the loop appends A and the reference, and the
    // call after it appends B.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::string_view reference;
        switch (text[i]) {
            case '&': reference = "&amp;"; break;
            case '<': reference = "&lt;"; break;
            case '>': reference = "&gt;"; break;
            case '"': reference = "&quot;"; break;
            case '\'': reference = "&#39;"; break;
            default: continue;
        }
        AppendToReply(exchange, text.substr(run, i - run));
        AppendToReply(exchange, reference);
        run = i + 1;
    }
    AppendToReply(exchange, text.substr(run));
}

void FillTemplate(std::string_view text, const TValueList& values, ServerExchange& exchange) {
    while (!text.empty()) {
        const size_t open = text.find(kOpenTag);
        if (open == std::string_view::npos) break;
        const size_t nameStart = open + kOpenTag.size();
        const size_t close = text.find(kCloseTag, nameStart);
        // The text still begins before the opening tag here, so the final append copies the tag
        // too.
        if (close == std::string_view::npos) break;
        AppendToReply(exchange, text.substr(0, open));
        // Cut to the 255 bytes an LStr255 can hold; uncut, a length of 256 would become 0 in the
        // uint8_t cast below.
        const std::string_view name = text.substr(nameStart, std::min<size_t>(close - nameStart, 255));
        LStr255 key, value;
        key.AssignRaw(reinterpret_cast<const unsigned char*>(name.data()), uint8_t(name.size()));
        if (values.GetString(key, value))
            AppendHtmlEscaped(exchange, {reinterpret_cast<const char*>(value.TextPtr()), value.Length()});
        // Moves on in the template only: an inserted value is not searched, so a tag inside it is
        // not expanded.
        text.remove_prefix(close + kCloseTag.size());
    }
    AppendToReply(exchange, text);
}
