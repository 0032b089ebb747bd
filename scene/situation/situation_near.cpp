// The situation's collection of objects near a guide's target, for the labels.
#include "foundation/time/localizer.h"
#include "scene/situation/situation.h"

// Starts a new collection and drops what was gathered for the last target. The target comes in the
// caller's frame and is converted to three others.
void TSituation::BeginNearObjects(const TCartesian& target, int32_t frame) {
    mNear.Clear();
    TCartesian observer;
    // Without a location the observer keeps its default value.
    if (mLocation) mLocation->GetPosition(kFrameJ2000, observer);
    TCartesian target4, target5, target7;
    mLocalizer->Convert(frame, kFrameJ2000, target, target4);
    mLocalizer->Convert(frame, kFrameEquatorOfDate, target, target5);
    mLocalizer->Convert(frame, kFrameSupergalactic, target, target7);
    // The limit is set before Begin, so a changed option counts from this collection on.
    mNear.SetCountLimit(mOptions.nearObjectsLimit);
    mNear.Begin(observer, target4, target5, target7);
}

void TSituation::ConsiderNearStar(int16_t magnitude, const TCartesian& parsecs, const TNearObjectMaker& make) {
    mNear.ConsiderStar(magnitude, parsecs, make);
}

void TSituation::ConsiderNearGalaxy(float brightness, const float lightYears[3], const TNearObjectMaker& make) {
    mNear.ConsiderGalaxy(brightness, lightYears, make);
}

void TSituation::ConsiderNearPlanet(int32_t bodyCode, double distance, const TNearObjectMaker& make) {
    mNear.ConsiderPlanet(bodyCode, distance, make);
}

// Keeps the collection only while the situation's switch is on and at least one option set wants
// it. With the switch off the sets are not asked.
void TSituation::CheckNearObjectsWanted() {
    if (mOptions.nearObjectsShown) {
        for (TOptions* options : mOptionsList)
            if (options != nullptr && options->WantsNearObjects()) return;
    }
    mNear.Clear();
}
