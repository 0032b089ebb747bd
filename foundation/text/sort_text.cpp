/*
 * Folds Windows-1252 text to plain capitals and orders texts by the folded bytes. The in-place
 * form and the comparison both go through FoldedForSorting, so they agree on which letters count
 * as equal.
 */
#include "foundation/text/sort_text.h"

#include <algorithm>

#include "foundation/core/lstring.h"

namespace {

// The plain capital letters of a byte of Windows-1252, or null when the byte is no letter
// that folds; the letters are their upper-case forms.
const char* FoldedLetters(unsigned char c) {
    static const char* const kHigh[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0-CF
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "SS",   // D0-DF
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // E0-EF
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "Y",   // F0-FF
    };
    switch (c) {
    case 0x8A: case 0x9A: return "S";
    case 0x8C: case 0x9C: return "OE";
    case 0x8E: case 0x9E: return "Z";
    case 0x9F: return "Y";
    default: break;
    }
    // The table starts at 0xC0: byte 0xE9 reads entry 41, "E". The multiplication and division
    // signs, 0xD7 and 0xF7, are null and so stay as they are.
    return c >= 0xC0 ? kHigh[c - 0xC0] : nullptr;
}

}  // namespace

std::string FoldedForSorting(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 'a' && c <= 'z') {
            out += char(c - 'a' + 'A');
        } else if (const char* letters = FoldedLetters(c)) {
            // One byte may become two letters, so the result can outgrow the reserved size:
            // "Straße" gives "STRASSE".
            out += letters;
        } else {
            out += byte;
        }
    }
    return out;
}

void FoldForSorting(LString& text) {
    const std::string folded =
        FoldedForSorting(std::string_view(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
    text.AssignRaw(folded.data(), std::min<size_t>(folded.size(), text.GetMaxLength()));
}

int CompareFolded(std::string_view a, std::string_view b) {
    // std::string compares bytes as unsigned, so unfolded bytes from 0x80 up sort after the
    // capitals. A result of 0 does not mean identical texts.
    const int c = FoldedForSorting(a).compare(FoldedForSorting(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
