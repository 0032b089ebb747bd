/*
 * Takes the answer to the alert as a command and runs at most one of two centring routines before
 * the object deletes itself. It must therefore be made with new and left alone once an answer has
 * been handled. Both routines finish in TScene::SelectObject with the flags given at construction;
 * they differ in what they change first, the horizon option or the time.
 */
#include "scene/pane/hide_horizon_completion.h"

#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/alert.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {
constexpr int32_t kHorizonSwitchCommand = 5001;
// The rise is found to a fraction of a second on either side of the horizon: a second or
// a few on, the object stands on it rather than a hair below.
constexpr double kRiseNudgeDays = 1.0 / 86400.0;
// Ten nudges of 1/86400 day move the time at most ten seconds past the given rise, so the loop in
// CentreAtRise ends even if the object stays hidden.
constexpr int kRiseNudges = 10;
}

// TDefaultCommanderKeeper is the first base, so previousDefault is read before LCommander(nullptr)
// runs. With the bases the other way round it would be read too late to hold the commander that
// was in place.
THideHorizonBeforeCenteringCompletion::THideHorizonBeforeCenteringCompletion(TScene* scene, const TSelection* object,
                                                                             int16_t undoTextIndex, const Flags& flags,
                                                                             double riseTime)
    : LCommander(nullptr),
      mScene(scene),
      mObject(object),
      mUndoTextIndex(undoTextIndex),
      mFlags(flags),
      mRiseTime(riseTime) {
    // A completion is nobody's default commander: the one in place stays.
    SetDefaultCommander(previousDefault);
}

bool THideHorizonBeforeCenteringCompletion::HandleCommand(CommandT command, void* parameter) {
    switch (uint32_t(command)) {
        case kAlertAnswerOK: {
            // OK hides the horizon only where the product identity offers that choice; with no
            // identity, or without the offer, it does the same as the Other answer.
            const TProductIdentity* edition = GetProductIdentity(false);
            if (edition != nullptr && edition->OffersHideHorizonChoice())
                HideHorizonAndCentre();
            else
                CentreAtRise();
            break;
        }
        case kAlertAnswerOther: CentreAtRise(); break;
        case kAlertAnswerCancel: break;
        default: return LCommander::HandleCommand(command, parameter);
    }
    // Reached by the three answers only, since the default case returns above. No member may be
    // touched from here on.
    delete this;
    return true;
}

void THideHorizonBeforeCenteringCompletion::HideHorizonAndCentre() {
    if (mScene == nullptr || mScene->GetSituation() == nullptr) return;
    TSituation* situation = mScene->GetSituation();
    // Taken before the horizon goes, so that Undo brings it back with the view.
    std::unique_ptr<TFastHandleStream> snapshot;
    if (mFlags.undoable) snapshot = mScene->TakeUndoSnapshot();
    if (TPlanetLayerLinks* planets = situation->GetPlanetLayer())
        if (TOptions* horizon = planets->GetHorizonOptionSet())
            horizon->HandleCommand(situation, kHorizonSwitchCommand);
    // The early snapshot is handed over because SelectObject would otherwise have one written now,
    // with the horizon already changed.
    mScene->SelectObject(mObject, mUndoTextIndex, mFlags.exact, mFlags.fitZoom, mFlags.animate, mFlags.select,
                         mFlags.track, mFlags.undoable, std::move(snapshot));
}

void THideHorizonBeforeCenteringCompletion::CentreAtRise() {
    if (mScene == nullptr || mScene->GetSituation() == nullptr) return;
    TSituation* situation = mScene->GetSituation();
    if (TFlowingTime* time = situation->GetTime()) {
        time->SetJulianDay(mRiseTime, false);
        // The test comes before each step: an object already clear of the ground at mRiseTime gets
        // no nudge, and one hidden for three tests ends three seconds later.
        for (int i = 0; i < kRiseNudges && situation->IsHiddenByGround(mObject); ++i)
            time->SetJulianDay(time->GetJulianDay() + kRiseNudgeDays, false);
    }
    mScene->SelectObject(mObject, mUndoTextIndex, mFlags.exact, false, mFlags.animate, mFlags.select, mFlags.track,
                         mFlags.undoable, nullptr);
}
