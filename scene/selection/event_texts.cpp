// The rise, transit and set texts an object's information shows, and the filling of an
// information text's event placeholders. Civil time is written only on the Earth; every
// other place gets universal time, marked as such.
#include <array>
#include <cctype>
#include <cstring>

#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/location_time.h"
#include "location/location.h"
#include "location/location_text.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/event_texts.h"
#include "scene/selection/selection.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/situation.h"

namespace {

struct TSolvedEvents {
    uint8_t status = kVisibilityNoSolution;
    bool civil = false;
    std::array<double, 3> days{0.0, 0.0, 0.0};   // rise, transit, set
};

TSolvedEvents Solve(const TSelection& object, TSituation* situation) {
    TSolvedEvents events;
    // Asked before the solve, which moves the situation's clock.
    TLocation* location = situation->GetLocation();
    events.civil = location != nullptr && location->UsesCivilTime(nullptr);
    events.status = object.SolveVisibilityTimes(situation, events.days[0], events.days[1], events.days[2]);
    return events;
}

// The date and time texts of an event; yesterday, today and tomorrow by name. True when the
// date is such a name. The day is named against the present moment in the zone the event is
// written in: the computer's own zone would call a rise later tonight at a place west of it
// "yesterday" once the computer's date has turned.
bool FormatEvent(TSituation* situation, double julianDay, bool civil, bool partOfDay, LStr255& date, LStr255& time) {
    double now = GetClockJulianDay();
    if (civil) {
        situation->GetLocation()->AddUTCOffset(julianDay);
        situation->GetLocation()->AddUTCOffset(now);
    }
    DateTimeRecord record;
    JulianDayToDate(julianDay, &record);
    FormatDateTime(record, date, time, true, civil ? 0 : 1);
    DescribeRelativeDay(julianDay, now, date, partOfDay, true);
    return IsNamedRelativeDay(julianDay, now);
}

// Whether the text at the one-based index begins a sentence: nothing but blanks before it,
// back to the start or to a full stop, question or exclamation mark.
bool BeginsSentence(const LString& text, uint8_t at) {
    for (uint8_t i = uint8_t(at - 1); i >= 1; --i) {
        const unsigned char c = text[i];
        if (c == ' ') continue;
        return c == '.' || c == '?' || c == '!';
    }
    return true;
}

// Which of the three events each status writes, and the fixed text of the others.
struct TStatusTexts {
    bool formatted[3];
    int16_t fixedItem;
    bool result;
};

TStatusTexts TextsOfStatus(uint8_t status) {
    switch (status) {
        case kVisibilityAllFound: return {{true, true, true}, 0, true};
        case kVisibilityNoSolution: return {{false, false, false}, kEventNoSolutionItem, false};
        case kVisibilityAlwaysUp: return {{false, true, false}, kEventAlwaysUpItem, true};
        case kVisibilityNeverUp: return {{false, false, false}, kEventNeverUpItem, false};
        case kVisibilityNoSet: return {{true, true, false}, kEventNotFoundItem, true};
        case kVisibilityNoRise: return {{false, true, true}, kEventNotFoundItem, true};
        default: return {{false, false, false}, kEventNotFoundItem, false};
    }
}

}  // namespace

bool FormatEventTexts(TSituation* situation, double julianDay, bool partOfDay, LStr255& date, LStr255& time) {
    TLocation* location = situation->GetLocation();
    return FormatEvent(situation, julianDay, location != nullptr && location->UsesCivilTime(nullptr), partOfDay, date,
                       time);
}

void ReplaceDayToken(LString& text, const char* token, const LStr255& day, bool named) {
    const auto length = uint8_t(std::strlen(token));
    const uint8_t at = text.FindBytes(token, length, 1);
    if (at == 0) return;
    LStr255 word(day);
    // "Today" heads a caption; inside a sentence it reads "today".
    if (named && word.Length() > 0 && !BeginsSentence(text, at)) word[1] = uint8_t(std::tolower(word[1]));
    text.ReplaceRange(at, length, word.TextPtr(), word.Length());
}

bool TSelection::FormatRiseTransitSet(TSituation* situation, LStr255& rise, LStr255& transit, LStr255& set) const {
    const TSolvedEvents events = Solve(*this, situation);
    const TStatusTexts texts = TextsOfStatus(events.status);
    LStr255* outputs[3] = {&rise, &transit, &set};
    for (int i = 0; i < 3; ++i) {
        LStr255& out = *outputs[i];
        if (!texts.formatted[i]) {
            out.AssignResource(kInformationTextsListID, texts.fixedItem);
            continue;
        }
        LStr255 date, time;
        const bool named = FormatEvent(situation, events.days[size_t(i)], events.civil, false, date, time);
        out.AssignResource(kContextMenuListID, int16_t(kRiseTextItem + i));
        ReplaceDayToken(out, "@1", date, named);
        ReplaceFirstToken(out, "@2", time);
    }
    return texts.result;
}

bool TSelection::ExpandInfoTemplate(TSituation* situation, LStr255& text) const {
    const TSolvedEvents events = Solve(*this, situation);
    if (events.status != kVisibilityAllFound) return false;
    LStr255 name;
    GetName(name, situation);
    ReplaceFirstToken(text, "*", name);
    static constexpr const char* kTokens[3][2] = {{"@1", "@2"}, {"@3", "@4"}, {"@5", "@6"}};
    for (size_t i = 0; i < 3; ++i) {
        LStr255 date, time;
        const bool named = FormatEvent(situation, events.days[i], events.civil, true, date, time);
        ReplaceDayToken(text, kTokens[i][0], date, named);
        ReplaceFirstToken(text, kTokens[i][1], time);
    }
    return true;
}
