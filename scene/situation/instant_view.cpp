#include "scene/situation/instant_view.h"

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/situation/situation.h"

void TSituation::HoldInstant(JulianDay day) {
    if (!mInstantClock) {
        mInstantClock = std::make_unique<TFlowingTime>();
        // Every instant asked for takes effect at once, as on a searching clock.
        mInstantClock->DisableDeferredJumps();
    }
    mHeldClock = mInstantClock.get();
    mHeldClock->SetJulianDay(day, false);
    FollowHeldInstant();
}

void TSituation::ReleaseInstant() {
    if (mHeldClock == nullptr) return;
    mHeldClock = nullptr;
    FollowHeldInstant();
}

// What a clock's message would make stale, told to no one: a new stamp for the positions,
// the observer's place and the frames.
void TSituation::FollowHeldInstant() {
    ++mChangeCount;
    if (mLocation) mLocation->FollowInstant();
    if (mLocalizer) mLocalizer->MarkStale();
}

TInstantView::TInstantView(TSituation& situation, JulianDay day)
    : mSituation(&situation),
      mOuterHeld(situation.HoldsInstant()),
      mOuterDay(mOuterHeld ? situation.GetTime()->GetJulianDay() : 0.0) {
    situation.HoldInstant(day);
}

TInstantView::~TInstantView() {
    if (mOuterHeld)
        mSituation->HoldInstant(mOuterDay);
    else
        mSituation->ReleaseInstant();
}

void TInstantView::MoveTo(JulianDay day) { mSituation->HoldInstant(day); }
