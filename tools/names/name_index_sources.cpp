/*
 * Converts two name lists into delimited single-byte index lines. CollectNames parses both texts
 * and gathers the pairs, stars first, while ToCodePage1252 decides whether a name can be kept;
 * IndexLines then filters and joins the pairs. The count of names left out travels in Collected
 * and grows in both steps, so it is complete after IndexLines has run. The lines keep the order of
 * the sources, and sorting is left to the caller.
 */
#include "tools/names/name_index_sources.h"

#include <cstdint>

#include "tools/vsop87/js_literal.h"

namespace names {

namespace {

// Code page 1252's characters at 0x80..0x9F; 0 marks the unused places.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Expects at to be inside the text. It moves past the character on success and stays where it was
// on failure.
bool NextCodePoint(std::string_view text, size_t& at, uint32_t& code) {
    const uint8_t lead = uint8_t(text[at]);
    int extra = 0;
    if (lead < 0x80)
        extra = 0;
    else if ((lead & 0xE0) == 0xC0)
        extra = 1;
    else if ((lead & 0xF0) == 0xE0)
        extra = 2;
    else if ((lead & 0xF8) == 0xF0)
        extra = 3;
    else
        return false;
    // A sequence that runs past the end of the text is refused before its following bytes are
    // read.
    if (at + size_t(extra) >= text.size() + (extra == 0 ? 1 : 0)) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC thus starts with 2, becomes 0x82 and ends as 0x20AC.
    code = extra == 0 ? lead : uint32_t(lead & (0x7F >> (extra + 1)));
    for (int i = 1; i <= extra; ++i) {
        const uint8_t next = uint8_t(text[at + size_t(i)]);
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    at += size_t(extra) + 1;
    return true;
}

void AddNames(const vsop87::JsValue& list, const std::string& prefix, Collected& out) {
    if (list.kind != vsop87::JsValue::Kind::Object) throw SourceError("a name list is not an object");
    for (size_t i = 0; i < list.items.size(); ++i) {
        const vsop87::JsValue* name = list.items[i].Find("name");
        if (name == nullptr || name->kind != vsop87::JsValue::Kind::String || name->text.empty()) continue;
        Pair pair;
        if (!ToCodePage1252(name->text, pair.name)) {
            ++out.leftOut;
            continue;
        }
        // keys and items run in parallel, so the same index gives the entry's own key.
        pair.identifier = prefix + list.keys[i];
        out.pairs.push_back(std::move(pair));
    }
}

}  // namespace

bool ToCodePage1252(std::string_view utf8, std::string& out) {
    out.clear();
    for (size_t at = 0; at < utf8.size();) {
        uint32_t code = 0;
        if (!NextCodePoint(utf8, at, code)) return false;
        if (code == 0x200E || code == 0x200F) continue;   // direction marks carry no letter
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += char(code);
            continue;
        }
        // Code points 0x80 to 0x9F also arrive here and fail, as the table holds none of them. The
        // euro sign, 0x20AC, is found at 0 and written as byte 0x80.
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHighControls[i] != 0 && kHighControls[i] == code) found = i;
        if (found < 0) return false;
        out += char(0x80 + found);
    }
    return true;
}

Collected CollectNames(std::string_view starsJson, std::string_view deepSkyJson, const std::string& hipPrefix) {
    Collected out;
    try {
        size_t pos = 0;
        AddNames(vsop87::ParseJsLiteral(starsJson, pos), hipPrefix, out);
        // The second text is parsed from its own beginning.
        pos = 0;
        AddNames(vsop87::ParseJsLiteral(deepSkyJson, pos), "", out);
    } catch (const vsop87::JsSyntaxError& e) {
        throw SourceError(e.what());
    }
    return out;
}

std::vector<std::string> IndexLines(Collected& collected, char delimiter) {
    std::vector<std::string> lines;
    for (const Pair& pair : collected.pairs) {
        // The 255-byte limit covers the name, delimiter and identifier, but not a line ending.
        const std::string line = pair.name + delimiter + pair.identifier;
        if (pair.name.find(delimiter) != std::string::npos || pair.identifier.find(delimiter) != std::string::npos ||
            line.size() > 255) {
            ++collected.leftOut;
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace names
