/*
 * Reads and changes the time fields of the application's preference record. The setters for
 * running mode and orientation silently ignore a value outside their range, so the earlier one
 * stays, while the step interval is raised to its minimum.
 */
#include "app/preferences/time_preferences.h"
#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/time/time_step.h"
#include "foundation/values/value_list.h"
#include "framework/framework_string_lists.h"

const TTimeStep& GetDefaultTimeStep() {
    TPreferences& p = ApplicationPreferences();
    // The factory step's name comes from the resource file, which may have opened only
    // after the record was made.
    if (p.mDefaultTimeStep.GetName().Length() == 0) {
        // Only a step without a name pays for building a factory record. If the resource is still
        // closed the name stays empty and the next call tries again.
        TPreferences factory;
        factory.SetFactoryDefaults(nullptr);
        // A nameless step of another unit length is not the factory step, so it must not be given
        // that name.
        if (p.mDefaultTimeStep.GetUnitLength() == factory.mDefaultTimeStep.GetUnitLength())
            p.mDefaultTimeStep.GetName().Assign(factory.mDefaultTimeStep.GetName());
    }
    return p.mDefaultTimeStep;
}

void SetDefaultTimeStep(const TTimeStep& step) { ApplicationPreferences().mDefaultTimeStep = step; }

uint8_t GetDefaultRunningMode() { return ApplicationPreferences().mDefaultTimeFlowState; }

void SetDefaultRunningMode(uint8_t mode) {
    if (mode >= 1 && mode <= 3) ApplicationPreferences().mDefaultTimeFlowState = mode;
}

int32_t GetStepInterval() { return ApplicationPreferences().mTimeStepTicks; }
// Both 0 and -5 are stored as 1, so the factory value 0 cannot be set again this way;
// ResetTimePreferences brings it back.
void SetStepInterval(int32_t sixtieths) { ApplicationPreferences().mTimeStepTicks = sixtieths < 1 ? 1 : sixtieths; }

int32_t GetDefaultOrientationMode() { return ApplicationPreferences().mViewOrientation; }

void SetDefaultOrientationMode(int32_t mode) {
    if (mode >= 4805 && mode <= 4809) ApplicationPreferences().mViewOrientation = mode;
}

void ResetTimePreferences() {
    // Reset by key, so the rest of the record keeps the user's values.
    ResetPreferenceKeys(ApplicationPreferences(), {{kValueListWordsListID, 12},
                                                   {kPreferenceKeysListID, 18},
                                                   {kPreferenceKeysListID, 51},
                                                   {kPreferenceKeysListID, 37}});
}
