#include "foundation/foundation_string_lists.h"
#include "foundation/values/application_settings.h"
#include "foundation/foundation_services.h"
#include "foundation/time/time_step.h"

namespace {

constexpr double kOneMinuteDays = 0.0006944444444444445;
constexpr int16_t kMinutesNameItem = 7;

}  // namespace

const TTimeStep& TApplicationSettings::GetDefaultTimeStep() const {
    // The name comes from the resource file, which is open only once the program runs.
    static TTimeStep step = [] {
        TTimeStep s;
        s.SetUnitLength(kOneMinuteDays);
        s.GetName().AssignStringListItem(kDateTimeWordsListID, kMinutesNameItem);
        return s;
    }();
    return step;
}

const TApplicationSettings& ApplicationSettings() {
    static const TApplicationSettings factory;
    const TApplicationSettings* settings = FoundationServices().settings;
    return settings != nullptr ? *settings : factory;
}
