/*
 * Undoable changes to a situation's layers, place and time. Apart from the layer switch, which
 * simply flips, each action holds one set of values and its Toggle exchanges them with the live
 * ones, so the same method serves both undo and redo. The situation is asked for again at every
 * Toggle, and an action whose situation or target is gone does nothing.
 */
#include "scene/situation/situation_actions.h"

#include "foundation/geometry/sky_frames.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/options/options.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {


}  // namespace

// ---- layer ----

TToggleLayerAction::TToggleLayerAction(TSituation* situation, TOptions* options, int16_t textList, int16_t textItem)
    : TToggler(textList, textItem, false), mSituation(situation), mOptions(options) {}

void TToggleLayerAction::Toggle() {
    TOptions* options = mOptions.Get();
    if (options == nullptr) return;
    options->ToggleEnabled();
    // The options are flipped even when the situation is gone; only the redraw message needs it.
    if (TSituation* situation = mSituation.Get()) situation->BroadcastRefresh(false);
}

// ---- location ----

TLocationAction::TLocationAction(TSituation* situation, std::unique_ptr<TLocation> location, int16_t textList,
                                 int16_t textItem, bool done)
    : TToggler(textList, textItem, done), mSituation(situation), mLocation(std::move(location)) {}

TLocationAction::~TLocationAction() = default;

// With the situation at A and the action holding B, one Toggle leaves the situation at B and the
// action holding a copy of A; the next one goes back.
void TLocationAction::Toggle() {
    TSituation* situation = mSituation.Get();
    if (situation == nullptr) return;
    TLocation* live = situation->GetLocation();
    // A copy is taken because SetLocation destroys the place it replaces.
    std::unique_ptr<TLocation> current = live != nullptr ? live->Clone() : nullptr;
    // Ownership of the held place passes to the situation. Undo and redo leave the recent
    // locations alone, hence the false.
    situation->SetLocation(std::move(mLocation), false);
    mLocation = std::move(current);
}

// ---- longitude and latitude ----

TLongLatAction::TLongLatAction(TSituation* situation, double latitude, double longitude, int32_t timeZoneOffset,
                               int16_t textList, int16_t textItem, bool done)
    : TToggler(textList, textItem, done), mSituation(situation), mLatitude(latitude), mLongitude(longitude),
      mTimeZoneOffset(timeZoneOffset) {}

void TLongLatAction::Toggle() {
    TSituation* situation = mSituation.Get();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr) return;
    if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
        const double latitude = surface->GetLatitude();
        const double longitude = surface->GetLongitude();
        const int32_t offset = surface->GetTimeZoneOffset();
        surface->SetLatitude(mLatitude, true);
        surface->SetLongitude(mLongitude, false, true);
        surface->SetTimeZoneOffset(mTimeZoneOffset);
        mLatitude = latitude;
        mLongitude = longitude;
        mTimeZoneOffset = offset;
    } else if (auto* fixed = dynamic_cast<TStationaryLocation*>(location)) {
        // A place fixed in space keeps its distance and turns to the held direction.
        mTimeZoneOffset = 0;
        TCartesian position;
        fixed->GetPosition(kFrameJ2000, position);
        TSpherical was;
        // The old direction is worked out before the move, since it is what the next Toggle must
        // turn back to.
        was.SetFromCartesian(position);
        TCartesian moved;
        // Only the direction is replaced: a place at distance 5 is still at distance 5 afterwards.
        moved.SetFromSpherical(TSpherical(mLongitude, mLatitude, position.Length()));
        fixed->SetPositionFrom(nullptr, kFrameJ2000, moved);
        mLongitude = was.longitude;
        mLatitude = was.latitude;
    }
}

// ---- time ----

TTimeStepAction::TTimeStepAction(TSituation* situation, const TTimeStep& step, int16_t textList, int16_t textItem,
                                 bool done)
    : TToggler(textList, textItem, done), mSituation(situation), mStep(step) {}

void TTimeStepAction::Toggle() {
    TSituation* situation = mSituation.Get();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return;
    TTimeStep current = time->GetStep();
    time->SetStep(mStep);
    mStep = current;
}

TTimeAction::TTimeAction(TSituation* situation, double julianDay, int16_t textList, int16_t textItem, bool done)
    : TToggler(textList, textItem, done), mSituation(situation), mJulianDay(julianDay) {}

// With the clock at day 2451545.0 and 2451544.5 held, the clock goes to 2451544.5 and the action
// keeps 2451545.0 for the next turn.
void TTimeAction::Toggle() {
    TSituation* situation = mSituation.Get();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return;
    const double current = time->GetJulianDay();
    time->SetJulianDay(mJulianDay, false);
    mJulianDay = current;
}

TTimeFlowAction::TTimeFlowAction(TSituation* situation, double julianDay, uint8_t runState, const TTimeStep& step,
                                 int16_t textList, int16_t textItem, bool done)
    : TTimeAction(situation, julianDay, textList, textItem, done), mRunState(runState), mStep(step) {}

// The null test comes before everything else, so day, step and running mode are exchanged together
// or not at all.
void TTimeFlowAction::Toggle() {
    TSituation* situation = GetSituation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return;
    TTimeStep step = time->GetStep();
    const uint8_t runState = time->GetRunningMode();
    // The base class exchanges the day. The running mode is set last, so the clock resumes with
    // the restored day and step already in place.
    TTimeAction::Toggle();
    time->SetStep(mStep);
    time->SetRunning(mRunState);
    mStep = step;
    mRunState = runState;
}

// Records the day as it stands at the call, so it has to be made before the time is changed; a
// later Toggle then returns to that day. Null when the situation has no clock.
std::unique_ptr<TTimeAction> TimeActionOfSituation(TSituation& situation, int16_t textItem) {
    TFlowingTime* time = situation.GetTime();
    if (time == nullptr) return nullptr;
    return std::make_unique<TTimeAction>(&situation, time->GetJulianDay(), kRedoTextsListID, textItem, true);
}
