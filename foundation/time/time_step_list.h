#pragma once
// The program's list of time units that the time-step control offers: read from the
// preferences (or built in when they hold none), kept in ascending order of unit size and
// written back when the preferences are saved.
#include "foundation/time/time_step.h"
#include <memory>
#include <vector>

using TimeStepList = std::vector<std::unique_ptr<TTimeStep>>;

// The run's list (empty until loaded).
TimeStepList& GetTimeStepList();

// Appends the list's entries from the preferences; an entry is kept only when both unit
// keys are present, its unit length is finite and above 0 and its count lies in 1 .. 999.
// At most kMaxTimeSteps entries are read, whatever the stored count says. An empty list
// then gets the built-in units (the sidereal month only with extendedUnits). Sorted.
void LoadTimeSteps(TValueList& list, bool extendedUnits, TimeStepList& steps = GetTimeStepList());
// The count, then each entry numbered from the count down.
void SaveTimeSteps(TValueList& list, const TimeStepList& steps = GetTimeStepList());
void AddBuiltInTimeSteps(TimeStepList& steps, bool extendedUnits);
void SortTimeSteps(TimeStepList& steps);

inline constexpr int32_t kMaxTimeSteps = 200;
