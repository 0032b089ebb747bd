// Time and the calendar for plug-ins: Julian days in universal time.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"

using namespace PluginExports;

namespace {
constexpr int16_t kDaysItem = 7;

TFlowingTime* TimeOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr && document->GetSituation() != nullptr ? document->GetSituation()->GetTime() : nullptr;
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_GetCurrentTime(CxObjectId id, double* julianDay) {
    if (julianDay == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        *julianDay = time->GetJulianDay();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_GetDeltaT(CxObjectId id, double* days) {
    if (days == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        *days = time->GetDeltaTDays();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetCurrentTime(CxObjectId id, double julianDay) {
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        time->SetJulianDay(julianDay, false);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetTimeStep(CxObjectId id, double days) {
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        time->SetStepRate(days, LStr255(kDateTimeWordsListID, kDaysItem), 1.0);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_TimeFlowOneStep(CxObjectId id, CxBoolean forward) {
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        if (forward != 0) time->StepForward();
        else time->StepBackward();
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetTimeFlowState(CxObjectId id, int32_t state) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TFlowingTime* time = TimeOf(id);
        if (time == nullptr) return kCxNoDocument;
        if (state < 1101 || state > 1103) return kCxBadFlowState;
        time->SetRunning(uint8_t(state - 1100));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_Julian2CivilTime(double julianDay, int32_t* year, int32_t* month, int32_t* day, int32_t* hour,
                                   int32_t* minute, int32_t* second) {
    if (!year || !month || !day || !hour || !minute || !second) return kCxNullPointer;
    return Boundary([&] {
        DateTimeRecord date;
        JulianDayToDate(julianDay, &date);
        *year = date.year;
        *month = date.month;
        *day = date.day;
        *hour = date.hour;
        *minute = date.minute;
        *second = date.second;
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_Civil2JulianTime(double* julianDay, int32_t year, int32_t month, int32_t day, int32_t hour,
                                   int32_t minute, int32_t second) {
    if (julianDay == nullptr) return kCxNullPointer;
    return Boundary([&] {
        // The fields below the year are 16 bits wide.
        DateTimeRecord date;
        date.year = year;
        date.month = int16_t(month);
        date.day = int16_t(day);
        date.hour = int16_t(hour);
        date.minute = int16_t(minute);
        date.second = int16_t(second);
        *julianDay = DateToJulianDay(date);
        return kCxOK;
    });
}

}  // extern "C"
