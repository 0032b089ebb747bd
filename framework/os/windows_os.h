#pragma once
// TWindowsOS: small services of the operating-system layer shared by the subsystems.
struct DateTimeRecord;
struct SLongDateRec;

class TWindowsOS {
public:
    // The time of day of source alone: target's year, month, day and day of week become 0.
    static void InitEventRecord(DateTimeRecord& target, const SLongDateRec& source);
};
