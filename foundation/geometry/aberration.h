#pragma once
// Aberration: the direction a moving observer sees light arrive from.
#include "foundation/geometry/vectors.h"

// The observer's velocity `beta`, as a fraction of the speed of light in the directions' own
// frame, with what every direction tilted by it shares (a frame's stars take it once). The
// relativistic form: it stays exact where the classical sum drifts by v²/c² (about a
// milliarcsecond for the Earth).
class TAberration {
public:
    TAberration() = default;
    explicit TAberration(const TCartesian& beta);
    bool IsMoving() const { return mMoving; }
    // A unit direction as the observer sees it, again a unit direction.
    void ApplyToUnit(TCartesian& direction) const;

private:
    TCartesian mBeta;
    double mInverseGamma = 1.0;      // √(1 - β²)
    double mAlongFactor = 0.5;       // 1 / (1 + √(1 - β²))
    bool mMoving = false;
};

// Tilts `direction` (any length, kept) by the velocity `beta`; a zero velocity, or a zero
// direction, leaves it untouched.
void ApplyAberration(const TCartesian& beta, TCartesian& direction);
