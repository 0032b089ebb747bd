#pragma once
// What lies under the mouse pointer, as the plug-ins are told of it: the object picked there
// (or a bare spot), kept until the next pick replaces it, and whether it changed.
#include "foundation/geometry/vectors.h"
#include <memory>

class TSelection;

class TMouseObjectTracker {
public:
    TMouseObjectTracker();
    ~TMouseObjectTracker();

    // The pick at the pointer: the object found there (null for bare sky, which holds a
    // spot for the direction), the direction in the J2000 frame and the view's scale in
    // pixels per radian. True when the object under the pointer changed.
    bool Pick(std::unique_ptr<TSelection> picked, const TCartesian& direction, double scale);
    // The object now held (borrowed), or null.
    TSelection* GetHeldObject() const { return mHeld.get(); }
    // Lets the held object go (its situation is going away).
    void Forget() { mHeld.reset(); }

private:
    std::unique_ptr<TSelection> mHeld;
    TCartesian mLastDirection{0.0, 0.0, 1.0};
};
