/*
 * Tilts directions by an observer's velocity: the constructor works out the two factors that
 * depend on speed alone, and a tilt then needs one dot product and a rescale.
 */
#include "foundation/geometry/aberration.h"

#include <cmath>

TAberration::TAberration(const TCartesian& beta)
    : mBeta(beta), mMoving(beta.x != 0.0 || beta.y != 0.0 || beta.z != 0.0) {
    mInverseGamma = std::sqrt(1.0 - TCartesian::Dot(beta, beta));
    mAlongFactor = 1.0 / (1.0 + mInverseGamma);
}

void TAberration::ApplyToUnit(TCartesian& direction) const {
    if (!mMoving) return;
    const double w = 1.0 + TCartesian::Dot(direction, mBeta) * mAlongFactor;
    TCartesian seen(direction.x * mInverseGamma + w * mBeta.x, direction.y * mInverseGamma + w * mBeta.y,
                    direction.z * mInverseGamma + w * mBeta.z);
    // Before this step the length is 1 + direction·β, the divisor of the relativistic formula, so
    // the rescale completes the tilt.
    seen.Scale(1.0 / seen.Length());
    direction = seen;
}

void ApplyAberration(const TCartesian& beta, TCartesian& direction) {
    const TAberration aberration(beta);
    const double length = direction.Length();
    if (!aberration.IsMoving() || !(length > 0.0)) return;
    direction.Scale(1.0 / length);
    aberration.ApplyToUnit(direction);
    direction.Scale(length);
}
