#pragma once
// SLongDateRec: a date and time whose fields may be given out of range; construction carries
// them into the larger fields (90 seconds become 1 minute 30 seconds, negative values borrow)
// and fills the day of week.
#include <cstdint>

struct SLongDateRec {
    SLongDateRec(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second);
    virtual ~SLongDateRec() = default;

    int32_t year = 0;        // historical numbering, never 0 after normalising
    int16_t month = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t dayOfWeek = 0;   // 1 Sunday .. 7 Saturday

private:
    void Normalize();
};
