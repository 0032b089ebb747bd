#include "foundation/text/greek_letters.h"
#include "foundation/core/lstring.h"

namespace {

// The upper and lower case letters run in the alphabet's order from alpha; the lower case
// final sigma sits in the place that the upper case row leaves empty.
int IndexInRow(wchar_t c, wchar_t alpha) {
    const int offset = int(c) - int(alpha);
    if (offset < 0 || offset > 24) return 0;
    return offset <= 17 ? offset + 1 : offset;
}

}  // namespace

int GreekLetterIndex(wchar_t c) {
    switch (c) {
    case L'\x03D0': return 2;    // curled beta
    case L'\x03F5': return 5;    // lunate epsilon
    case L'\x03D1': return 8;    // script theta
    case L'\x03D6': return 16;   // omega pi
    case L'\x03F1': return 17;   // tailed rho
    case L'\x03D5': return 21;   // straight phi
    case L'\x03A2': return 0;    // no upper case final sigma
    default: break;
    }
    if (c >= L'\x0391' && c <= L'\x03A9') return IndexInRow(c, L'\x0391');
    if (c >= L'\x03B1' && c <= L'\x03C9') return IndexInRow(c, L'\x03B1');
    return 0;
}

std::wstring SpellGreekLetters(std::wstring_view text) {
    std::wstring spelled;
    spelled.reserve(text.size());
    for (wchar_t c : text) {
        const int index = GreekLetterIndex(c);
        LStr255 name;
        if (index != 0) name.AssignStringListItem(kGreekNamesListID, int16_t(index));
        if (name.Length() == 0) {
            spelled.push_back(c);
            continue;
        }
        // The names are plain ASCII words.
        for (int32_t i = 1; i <= int32_t(name.Length()); ++i) spelled.push_back(wchar_t(name[i]));
    }
    return spelled;
}
