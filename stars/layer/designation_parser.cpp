// Greek letter and constellation names taken out of a star search text.
#include <cctype>
#include <string>

#include "foundation/text/greek_letters.h"
#include "stars/chunks/stellar_di.h"

namespace {

constexpr int16_t kGreekSymbolsListID = 10050;
constexpr int16_t kConstellationListIDs[3] = {10056, 10055, 10058};
constexpr int kGreekLetters = 24;
constexpr int kConstellations = 88;

std::string UpperItem(int16_t list, int16_t item) {
    LStr255 text;
    text.AssignStringListItem(list, item);
    std::string word(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    for (char& c : word) c = char(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

bool StartsWord(const std::string& text, size_t p) { return p == 0 || text[p - 1] == ' '; }

}  // namespace

// Takes the Greek letter out first, then the constellation, and leaves the trimmed rest in
// searchText. The list words are made upper case but the text is not, so it must arrive in upper
// case to match. If CEN is a listed word, "ALPHA2 CEN" gives the letter's symbol followed by 2,
// that constellation's code and an empty rest.
void TStellarDIMixIn::ParseDesignation(LString& searchText, LString& designation, uint8_t& constellationCode) {
    std::string text(reinterpret_cast<const char*>(searchText.TextPtr()), searchText.Length());
    std::string letter;
    for (int i = 1; i <= kGreekLetters; ++i) {
        const std::string word = UpperItem(kGreekNamesListID, int16_t(i));
        const size_t p = word.empty() ? std::string::npos : text.find(word);
        if (p == std::string::npos) continue;
        const size_t end = p + word.size();
        // Only the first occurrence is weighed: "ETA" inside "BETA" does not count.
        const bool endsWell = end == text.size() || text[end] == ' ' || std::isdigit(static_cast<unsigned char>(text[end]));
        if (!StartsWord(text, p) || !endsWell) continue;
        text.erase(p, word.size());
        LStr255 symbol;
        symbol.AssignStringListItem(kGreekSymbolsListID, int16_t(i));
        if (symbol.Length() == 0) break;
        // Whatever stood directly after the name, up to the next blank, belongs to the
        // designation: "ALPHA2 CEN" is "2 CEN" by now, so the 2 is taken and " CEN" stays.
        size_t blank = text.find(' ', p);
        if (blank == std::string::npos) blank = text.size();
        letter = char(symbol[1]) + text.substr(p, blank - p);
        text.erase(p, blank - p);
        break;
    }
    constellationCode = 0;
    for (int k = 1; k <= kConstellations && constellationCode == 0; ++k) {
        // All three lists are tried for one constellation before the next, and the first hit ends
        // both loops.
        for (int16_t list : kConstellationListIDs) {
            const std::string word = UpperItem(list, int16_t(k));
            const size_t p = word.empty() ? std::string::npos : text.find(word);
            if (p == std::string::npos) continue;
            const size_t end = p + word.size();
            if (!StartsWord(text, p) || !(end == text.size() || text[end] == ' ')) continue;
            // The codes run from 100 to 187, which fits the byte, and 0 is left to mean none.
            constellationCode = uint8_t(99 + k);
            text.erase(p, word.size());
            break;
        }
    }
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // Only the outer blanks go; a word taken from the middle leaves its two blanks side by side.
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    searchText.AssignRaw(text.data(), text.size());
    designation.AssignRaw(letter.data(), letter.size());
}
