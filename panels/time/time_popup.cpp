/*
 * Builds the menu for a time field and carries out the item picked from it. BuildMenu solves the
 * events of both bodies once and keeps them in mSunEvents and mMoonEvents; AppendEvents prints
 * them as local times, and ChoiceMade sets the clock from the same stored days, so the time set is
 * the time that was shown. BuildMenu must therefore run before ChoiceMade on the same helper. Both
 * give up early when there is no scene, situation or clock.
 */
#include "panels/time/time_popup.h"
#include "panels/panels_services.h"

#include "foundation/messaging/broadcaster.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "panels/time/julian_dialog.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"
#include <string>

namespace {

// Both tables follow the order of Events::days (rise, transit, set), because AppendEvents pairs
// command and day by index.
constexpr int32_t kSunCommands[3] = {cmd_SunRise, cmd_SunTransit, cmd_SunSet};
constexpr int32_t kMoonCommands[3] = {cmd_MoonRise, cmd_MoonTransit, cmd_MoonSet};

void Append(HMENU menu, int32_t command, const std::string& text, bool checked = false, bool enabled = true) {
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0u) | (enabled ? 0u : MF_GRAYED), UINT_PTR(command),
                text.c_str());
}

}  // namespace

TTimePopupHelper::TTimePopupHelper(LBroadcaster* editor, TScene* scene, const TSelection* sun, const TSelection* moon)
    : TPopupHelper(0, false), mEditor(editor), mScene(scene), mSun(sun), mMoon(moon) {}

// The solver gets a scratch situation built from the scene's one, not the scene's own. Any result
// other than kVisibilityAllFound leaves found false, so a body that lacks even one of the three
// events gets no items at all.
TTimePopupHelper::Events TTimePopupHelper::Solve(const TSelection* body) {
    Events events;
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    if (body == nullptr || situation == nullptr) return events;
    TScratchSituation scratch(*situation);
    events.found = body->SolveVisibilityTimes(scratch.Get(), events.days[0], events.days[1], events.days[2]) ==
                   kVisibilityAllFound;
    return events;
}

void TTimePopupHelper::AppendEvents(HMENU menu, const Events& events, int16_t firstText,
                                    const int32_t (&commands)[3]) {
    // This return also covers the unchecked mScene below: found is true only if Solve had a scene
    // and a situation.
    if (!events.found) return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    TLocation* location = mScene->GetSituation()->GetLocation();
    for (int i = 0; i < 3; ++i) {
        // The three texts lie in a row: with firstText 12 the Sun takes items 12, 13 and 14, and
        // with 15 the Moon takes 15, 16 and 17.
        std::string text = ToStdString(LStr255(kTimeStepPopupListID, int16_t(firstText + i)));
        const size_t at = text.find("@1");
        if (at != std::string::npos) {
            // The offset is added to a copy, for display only; the stored day stays in universal
            // time for the clock. Without a location the item shows universal time.
            double local = events.days[i];
            if (location != nullptr) location->AddUTCOffset(local);
            DateTimeRecord date;
            JulianDayToDate(local, &date);
            LStr255 dateText, timeText;
            FormatDateTime(date, dateText, timeText, true, 0);
            text.replace(at, 2, ToStdString(timeText));
        }
        Append(menu, commands[i], text);
    }
}

void TTimePopupHelper::BuildMenu(HMENU menu) {
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    // Without a situation there is no time to show or set.
    if (time == nullptr) return;
    Append(menu, cmd_TimeNow, ToStdString(LStr255(kTimeStepPopupListID, 11)), time->IsInStep());
    Append(menu, cmd_DatePicker, ToStdString(LStr255(kTimeStepPopupListID, 10)));
    const TPanelsServices& services = PanelsServices();
    // A service left null counts as not offered, so its item is left out.
    const bool julian = services.hasJulianDateDialog != nullptr && services.hasJulianDateDialog();
    const bool shared = services.hasSharedClock != nullptr && services.hasSharedClock();
    if (julian) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        Append(menu, cmd_JulianDate, ToStdString(LStr255(kTimeStepPopupListID, 18)));
    }
    if (shared) {
        // The two optional items share one separator, which the Julian item has already added if
        // it is there.
        if (!julian) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        Append(menu, cmd_SharedClock, ToStdString(LStr255(kTimeStepPopupListID, 19)), IsSharedClockMode());
    }
    mSunEvents = Solve(mSun);
    mMoonEvents = Solve(mMoon);
    AppendEvents(menu, mSunEvents, 12, kSunCommands);
    AppendEvents(menu, mMoonEvents, 15, kMoonCommands);
}

bool TTimePopupHelper::ChoiceMade(int32_t command) {
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return false;
    auto setFrom = [&](const Events& events, int index) {
        // If the events were not found the clock keeps its time, though the command still returns
        // true.
        if (events.found) time->SetJulianDay(events.days[index], false);
        return true;
    };
    switch (command) {
        case cmd_TimeNow: time->SetToNow(true); return false;
        case cmd_DatePicker:
            if (mEditor != nullptr) {
                TMessage message(msg_OpenDatePicker);
                mEditor->SendToListeners(&message);
            }
            return false;
        case cmd_JulianDate: TJulianDialog::Open(mScene); return false;
        case cmd_SharedClock: SetSharedClockMode(!IsSharedClockMode()); return false;
        case cmd_SunRise: return setFrom(mSunEvents, 0);
        case cmd_SunTransit: return setFrom(mSunEvents, 1);
        case cmd_SunSet: return setFrom(mSunEvents, 2);
        case cmd_MoonRise: return setFrom(mMoonEvents, 0);
        case cmd_MoonTransit: return setFrom(mMoonEvents, 1);
        case cmd_MoonSet: return setFrom(mMoonEvents, 2);
        default: return false;
    }
}
