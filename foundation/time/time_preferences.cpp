/*
 * Keeps process-wide time defaults in one object behind get and set functions. The step is made on
 * its first request, while the other values start at their factory settings and their setters
 * ignore or correct values out of range. ResetTimePreferences restores the factory state.
 */
#include "foundation/time/time_preferences.h"

#include "foundation/time/time_step.h"

namespace {

// One day divided by its 1440 minutes.
constexpr double kOneMinuteDays = 0.0006944444444444445;
constexpr int16_t kMinutesNameItem = 7;
constexpr uint8_t kFactoryRunningMode = 3;
constexpr int32_t kFactoryStepInterval = 30;
constexpr int32_t kFactoryOrientationMode = 4805;

struct TimePreferences {
    TTimeStep step;
    uint8_t runningMode = kFactoryRunningMode;
    int32_t stepInterval = kFactoryStepInterval;
    int32_t orientationMode = kFactoryOrientationMode;
    bool stepMade = false;
};

// The object is built on the first call, so it also exists for code that runs during static
// initialisation.
TimePreferences& Preferences() {
    static TimePreferences preferences;
    return preferences;
}

TTimeStep FactoryStep() {
    TTimeStep step;
    step.SetUnitLength(kOneMinuteDays);
    step.GetName().AssignStringListItem(kDateTimeWordsListID, kMinutesNameItem);
    return step;
}

}  // namespace

const TTimeStep& GetDefaultTimeStep() {
    TimePreferences& p = Preferences();
    // The name comes from the resource file, which is open only once the program runs.
    if (!p.stepMade) {
        p.step = FactoryStep();
        p.stepMade = true;
    }
    return p.step;
}

void SetDefaultTimeStep(const TTimeStep& step) {
    Preferences().step = step;
    // Marks the step as made, or the next GetDefaultTimeStep would replace it with the factory
    // step.
    Preferences().stepMade = true;
}

uint8_t GetDefaultRunningMode() { return Preferences().runningMode; }

void SetDefaultRunningMode(uint8_t mode) {
    if (mode >= 1 && mode <= 3) Preferences().runningMode = mode;
}

int32_t GetStepInterval() { return Preferences().stepInterval; }
void SetStepInterval(int32_t sixtieths) { Preferences().stepInterval = sixtieths < 1 ? 1 : sixtieths; }

int32_t GetDefaultOrientationMode() { return Preferences().orientationMode; }

void SetDefaultOrientationMode(int32_t mode) {
    if (mode >= 4805 && mode <= 4809) Preferences().orientationMode = mode;
}

void ResetTimePreferences() {
    TimePreferences& p = Preferences();
    // Clearing the flag is enough: the next GetDefaultTimeStep rebuilds the step.
    p.stepMade = false;
    p.runningMode = kFactoryRunningMode;
    p.stepInterval = kFactoryStepInterval;
    p.orientationMode = kFactoryOrientationMode;
}
