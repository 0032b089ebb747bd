#pragma once
// The string lists of the rise, transit and set texts (TSelection::FormatRiseTransitSet).
#include <cstdint>

class LString;
class LStr255;
class TSituation;

// Items 37 to 39 (rise, transit, set) hold "@1" for the date and "@2" for the time.
constexpr int16_t kRiseTextItem = 37;
constexpr int16_t kTransitTextItem = 38;
constexpr int16_t kSetTextItem = 39;

// The texts of events that do not exist.
constexpr int16_t kEventAlwaysUpItem = 16;
constexpr int16_t kEventNeverUpItem = 17;
constexpr int16_t kEventNoSolutionItem = 22;
constexpr int16_t kEventNotFoundItem = 28;

// The date (yesterday, today or tomorrow by name, with the part of the day when asked) and
// the time of an event, in the place's civil time on the Earth, else universal time.
// True when the date is a day's name.
bool FormatEventTexts(TSituation* situation, double julianDay, bool partOfDay, LStr255& date, LStr255& time);

// Puts the day text in place of the first token; a day's name (named) inside a sentence
// starts in lower case.
void ReplaceDayToken(LString& text, const char* token, const LStr255& day, bool named);
