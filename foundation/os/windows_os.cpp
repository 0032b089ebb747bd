/*
 * Copies the time of day into an event record and clears its date fields, so no old date survives.
 */
#include "foundation/os/windows_os.h"

#include "foundation/time/calendar.h"
#include "foundation/time/long_date.h"

void TWindowsOS::InitEventRecord(DateTimeRecord& target, const SLongDateRec& source) {
    target.year = 0;
    target.month = 0;
    target.day = 0;
    target.dayOfWeek = 0;
    target.hour = source.hour;
    target.minute = source.minute;
    target.second = source.second;
}
