#include "foundation/time/date_text.h"

// The host build has no Windows locale. It answers as the English (United States) locale of
// Windows does, so that host runs format dates the same way on every machine:
// 12-hour clock with "AM"/"PM", month/day/year with "/", no leading zeros.
bool NativeLocaleText(uint32_t item, LString& out) {
    const char* text = nullptr;
    switch (item) {
    case kLocaleAMText: text = "AM"; break;
    case kLocalePMText: text = "PM"; break;
    case kLocaleDateSeparator: text = "/"; break;
    case kLocaleTimeSeparator: text = ":"; break;
    case kLocaleTimeFormat: text = "h:mm:ss tt"; break;
    case kLocaleShortDate: text = "M/d/yyyy"; break;
    case kLocaleTimeMode: text = "0"; break;
    case kLocalePadHour: text = "0"; break;
    case kLocalePadDay: text = "0"; break;
    case kLocalePadMonth: text = "0"; break;
    default: return false;
    }
    out = LStr255(text);
    return true;
}
