/*
 * Answers the foundations' settings queries by forwarding them to a free function or to a field of
 * the application's preference record. The adapter has no data of its own, so an edit to a field
 * it reads directly shows at the next call.
 */
#include "app/preferences/preference_settings.h"
#include "app/preferences/display_formats.h"
#include "app/preferences/time_preferences.h"
#include "app/preferences/preferences.h"
#include "app/preferences/undo_levels.h"
#include "app/product/product.h"
#include "foundation/foundation_services.h"
#include "foundation/values/application_settings.h"

namespace {

class TPreferenceSettings : public TApplicationSettings {
public:
    // The leading :: picks the free function. Without it the name would find this member again,
    // which would call itself without end.
    int32_t GetAltitudeFormat() const override { return ::GetAltitudeFormat(); }
    int32_t GetAzimuthFormat() const override { return ::GetAzimuthFormat(); }
    int32_t GetRightAscensionFormat() const override { return ::GetRightAscensionFormat(); }
    int32_t GetDeclinationFormat() const override { return ::GetDeclinationFormat(); }
    bool GetDistancesInParsecs() const override { return ::GetDistancesInParsecs(); }
    const TTimeStep& GetDefaultTimeStep() const override { return ::GetDefaultTimeStep(); }
    uint8_t GetDefaultRunningMode() const override { return ::GetDefaultRunningMode(); }
    int32_t GetStepInterval() const override { return ::GetStepInterval(); }
    int32_t GetDefaultOrientationMode() const override { return ::GetDefaultOrientationMode(); }
    int32_t GetDefaultFlipCommand() const override { return ApplicationPreferences().mViewFlip; }
    int32_t GetUndoLevels() const override { return ::GetUndoLevels(); }
    bool GetSlidePanels() const override { return ApplicationPreferences().mSlideTabStrip; }
    double GetTypingTimeoutSeconds() const override { return ApplicationPreferences().mFieldCommitDelay; }
};

}  // namespace

void InstallProgramFoundations() {
    // Static because only the address is handed over: the object has to stay alive for as long as
    // the foundations may ask it. A second call installs the same object again.
    static const TPreferenceSettings settings;
    InstallFoundationServices(TFoundationServices{&settings, FindProductIdentity});
}
