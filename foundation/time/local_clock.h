#pragma once
// The computer's local wall clock, read through an injectable source so that tests can fix
// "now". The record has the layout and meaning of Win32's SYSTEMTIME.
#include <cstdint>

struct SystemTimeRecord {
    uint16_t year = 0;
    uint16_t month = 0;          // 1..12
    uint16_t dayOfWeek = 0;      // 0 Sunday .. 6 Saturday
    uint16_t day = 0;            // 1..31
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;         // 0..59
    uint16_t milliseconds = 0;
};

// Local date and time from the injected source, else from the system.
void ReadLocalClock(SystemTimeRecord& out);

// Test seam: replaces the system's local clock; null restores it.
using LocalClockSource = void (*)(SystemTimeRecord& out);
void SetLocalClockSource(LocalClockSource source);

// Universal time from the injected source, else from the system.
void ReadUniversalClock(SystemTimeRecord& out);
void SetUniversalClockSource(LocalClockSource source);

// The system side (win32/ or posix/ folder).
void NativeLocalTime(SystemTimeRecord& out);
void NativeUniversalTime(SystemTimeRecord& out);
