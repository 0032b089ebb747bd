#include "scene/situation/below_horizon_notice.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/alert.h"
#include "location/location_text.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/event_texts.h"
#include "scene/selection/selection.h"
#include "scene/selection/visibility_solver.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kHideHorizonButtonItem = 8;
constexpr int16_t kUnnamedItem = 9;
constexpr int16_t kGoToRiseButtonItem = 10;
// Title and text items: times found or not, extended editions or not.
constexpr int16_t kFoundExtendedItem = 11;
constexpr int16_t kNoTimesExtendedItem = 13;
constexpr int16_t kFoundItem = 15;
constexpr int16_t kNoTimesItem = 17;
constexpr int16_t kAltitudePrecision = 1;
constexpr int16_t kDaylightOffTitleItem = 19;
constexpr int16_t kDaylightOffTextItem = 20;
constexpr int16_t kBelowWithDaylightOffTitleItem = 21;
constexpr int16_t kBelowWithDaylightOffTextItem = 22;
constexpr int kLaterPassTries = 4;

// The object's name in place of the first '*' of the title and of the text.
void PutObjectName(TSituation& situation, const TSelection& object, LStr255& title, LStr255& text) {
    LStr255 name;
    object.GetName(name, &situation);
    if (name.Length() == 0) name.AssignResource(kCommonNamesListID, kUnnamedItem);
    ReplaceFirstToken(title, "*", name);
    ReplaceFirstToken(text, "*", name);
}

void ReplaceEvent(TSituation& situation, double julianDay, const char* dayToken, const char* timeToken, LStr255& text) {
    LStr255 day, time;
    const bool named = FormatEventTexts(&situation, julianDay, true, day, time);
    ReplaceDayToken(text, dayToken, day, named);
    ReplaceFirstToken(text, timeToken, time);
}

// How far below (or above) the local horizon the object stands, as a positive angle.
void ReplaceAltitude(TSituation& situation, const TSelection& object, LStr255& text) {
    TCartesian direction, local;
    object.GetDirection(&situation, direction, 0.0);
    situation.GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
    double altitude = std::asin(std::clamp(local.z / std::max(local.Length(), 1e-300), -1.0, 1.0));
    if (altitude <= 0.0) altitude = -altitude;
    LStr255 angle;
    FormatDecimalDegrees(altitude, angle, kAltitudePrecision);
    ReplaceFirstToken(text, "@A", angle);
}

}  // namespace

TBelowHorizonNotice ComposeBelowHorizonNotice(TSituation& situation, const TSelection& object, bool extended) {
    TBelowHorizonNotice notice;
    const double now = situation.GetTime()->GetJulianDay();
    double days[3] = {now, now, now};   // rise, transit, set
    uint8_t status = kVisibilityNoSolution;
    {
        TScratchSituation scratch(situation);
        // Half a day on, the culmination the search meets is the one after the coming rise.
        // An object that comes round more than twice a day (a satellite) would pass many
        // times in that half day: it starts half a pass on, and a pass that has already risen
        // and set gives way to the next, searched from three quarters of a pass past its top.
        const double pass = object.GetApparentDayLength(scratch.Get());
        const bool fast = pass > 0.0 && pass < 0.5;
        double start = now + (fast ? 0.5 * pass : 0.5);
        for (int tries = 0; tries < kLaterPassTries; ++tries) {
            scratch.Get()->GetTime()->SetJulianDay(start, false);
            days[0] = days[1] = days[2] = now;
            status = object.SolveVisibilityTimes(scratch.Get(), days[0], days[1], days[2]);
            if (!fast || status != kVisibilityAllFound || days[0] >= now) break;
            start = days[1] + 0.75 * pass;
        }
    }
    const bool found = status == kVisibilityAllFound;
    int16_t item = 0;
    if (found) {
        item = extended ? kFoundExtendedItem : kFoundItem;
        notice.buttons[0] = extended ? kHideHorizonButtonItem : kGoToRiseButtonItem;
        notice.buttons[1] = kAlertKeepTitle;
        notice.buttons[2] = extended ? kGoToRiseButtonItem : kAlertHideButton;
        notice.answered = true;
        notice.riseTime = days[0];
    } else {
        item = extended ? kNoTimesExtendedItem : kNoTimesItem;
        notice.buttons[0] = extended ? kHideHorizonButtonItem : kAlertKeepTitle;
        notice.buttons[1] = extended ? kAlertKeepTitle : kAlertHideButton;
        notice.buttons[2] = kAlertHideButton;
        notice.answered = extended;
        notice.riseTime = now;
    }
    notice.title.AssignResource(kCommonNamesListID, item);
    notice.text.AssignResource(kCommonNamesListID, int16_t(item + 1));
    if (found) {
        ReplaceEvent(situation, days[1], "@T", "@t", notice.text);
        ReplaceEvent(situation, days[0], "@R", "@r", notice.text);
    }
    ReplaceAltitude(situation, object, notice.text);
    if (const TProductIdentity* edition = GetProductIdentity(false)) {
        edition->ExpandTextMacros(notice.title);
        edition->ExpandTextMacros(notice.text);
    }
    PutObjectName(situation, object, notice.title, notice.text);
    return notice;
}

void ComposeDaylightOffNotice(TSituation& situation, const TSelection& object, bool belowHorizon, LStr255& title,
                              LStr255& text) {
    // Under the ground the daylight is not what keeps the object from view.
    title.AssignResource(kCommonNamesListID, belowHorizon ? kBelowWithDaylightOffTitleItem : kDaylightOffTitleItem);
    text.AssignResource(kCommonNamesListID, belowHorizon ? kBelowWithDaylightOffTextItem : kDaylightOffTextItem);
    if (belowHorizon) ReplaceAltitude(situation, object, text);
    PutObjectName(situation, object, title, text);
}
