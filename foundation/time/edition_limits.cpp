/*
 * Looks up the edition object on every call, falling back to the standard constants when there is
 * none, and writes both ends of the range as dates.
 */
#include "foundation/time/edition_limits.h"
#include "foundation/time/date_text.h"
#include "foundation/values/product_identity.h"

JulianDay GetEarliestJulianDay() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr ? edition->GetFirstJulianDay() : kStandardEarliestJulianDay;
}

JulianDay GetLatestJulianDay() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr ? edition->GetLastJulianDay() : kStandardLatestJulianDay;
}

namespace {

std::string DateTextOf(JulianDay day) {
    DateTimeRecord date;
    JulianDayToDate(day, &date);
    LStr255 dateText, timeText;
    // FormatDateTime fills both texts, so the time is produced too and then dropped.
    FormatDateTime(date, dateText, timeText, false, 0);
    return ToStdString(dateText);
}

}  // namespace

TEditionDateTexts GetEditionDateTexts() {
    return TEditionDateTexts{DateTextOf(GetEarliestJulianDay()), DateTextOf(GetLatestJulianDay())};
}
