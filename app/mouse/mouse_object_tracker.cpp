/*
 * Judges whether a new pick differs from the held one. Selectable objects are compared by
 * identity, and others by how far the pointer has moved; a pick found unchanged is dropped and the
 * held object stays.
 */
#include "app/mouse/mouse_object_tracker.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"

namespace {
// A pointer moved less than this over things that cannot be selected still points at them.
constexpr double kMovePixels = 2.0;
}  // namespace

TMouseObjectTracker::TMouseObjectTracker() = default;
TMouseObjectTracker::~TMouseObjectTracker() = default;

bool TMouseObjectTracker::Pick(std::unique_ptr<TSelection> picked, const TCartesian& direction, double scale) {
    bool changed = false;
    if (picked == nullptr) {
        mHeld = std::make_unique<TSpotSelection>(direction);
    } else if (mHeld == nullptr) {
        mHeld = std::move(picked);
        changed = true;
    } else if (picked->IsSelectable()) {
        changed = !picked->IsSameObject(*mHeld);
        if (changed) mHeld = std::move(picked);
    } else {
        changed = true;
        // The angle times the scale gives pixels: at 1000 pixels per radian, 0.0015 is 1.5 and no
        // change, while 0.003 is 3 and a change. mLastDirection moves only on a change, so small
        // steps add up.
        if (!mHeld->IsSelectable()) changed = AngleBetween(direction, mLastDirection, false) * scale > kMovePixels;
        if (changed) mHeld = std::move(picked);
    }
    if (changed) mLastDirection = direction;
    return changed;
}
