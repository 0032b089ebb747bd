#pragma once
// The application's time preferences, fields of the preference record: what a new clock
// starts with, how fast ordinary steps repeat, and the orientation a new sky view takes.
#include <cstdint>

class TTimeStep;

// The default time step (factory: one minute, multiplier 1).
const TTimeStep& GetDefaultTimeStep();
void SetDefaultTimeStep(const TTimeStep& step);

// 1 backward, 2 stopped, 3 forward (factory: 3). Other values are refused.
uint8_t GetDefaultRunningMode();
void SetDefaultRunningMode(uint8_t mode);

// The least time between two ordinary steps, in sixtieths of a second (factory: 0). Values
// below 1 are raised to 1.
int32_t GetStepInterval();
void SetStepInterval(int32_t sixtieths);

// 4805 local to 4809 supergalactic (factory: 4805). Other values are refused.
int32_t GetDefaultOrientationMode();
void SetDefaultOrientationMode(int32_t mode);

// Back to the factory values.
void ResetTimePreferences();
