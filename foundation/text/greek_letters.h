#pragma once
// Greek letters in a typed or pasted text. The system code page has none of them, so each one
// is spelled out ("α Cen" reads as "Alpha Cen"), the form the star searches recognise.
#include <cstdint>
#include <string>
#include <string_view>

// The Greek letters' spelled names, in the alphabet's order (items 1 to 24).
inline constexpr int16_t kGreekNamesListID = 10051;

// The item (1 to 24, in the alphabet's order) of the Greek letter c, lower or upper case or
// one of its symbol variants; 0 when c is no Greek letter.
int GreekLetterIndex(wchar_t c);

// The text with every Greek letter replaced by its spelled name, as the star searches use it.
// Other characters stay as they are.
std::wstring SpellGreekLetters(std::wstring_view text);
