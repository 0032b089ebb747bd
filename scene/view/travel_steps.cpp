/*
 * Computes the step lengths and turns from which the observer's journeys are built. A
 * TCruiseStepper fixes its limits once from the distance and speed, then derives each step from
 * the progress passed in, so it keeps no position itself.
 */
#include "scene/view/travel_steps.h"

#include <algorithm>
#include <cmath>

TFlightPreferences& GetFlightPreferences() {
    static TFlightPreferences preferences;
    return preferences;
}

double UsableFlightSpeed(double factor) { return std::isfinite(factor) && factor > 0.0 ? factor : 1.0; }

TCruiseStepper::TCruiseStepper(double distance, bool nearOrigin, double startStep, double endStep, double speed)
    : mDistance(distance) {
    // Longer cruises take more steps: the limit is about a fortieth of a short distance, 1/41 at
    // one light year and 1/1040 at 1e10 light years.
    mMaxStep = distance / (std::pow(distance / kCruiseAUPerLightYear, 0.3) + 40.0);
    if (nearOrigin) mMaxStep = std::min(mMaxStep, 0.1);
    mStartStep = std::min(startStep, 0.2 * mMaxStep);
    mEndStep = std::min(endStep, 0.2 * mMaxStep);
    mAccel = std::min(UsableFlightSpeed(speed) * 0.1, 1.5);
}

double TCruiseStepper::NextStep(double travelled, double remaining) const {
    // The start step gets the cruise moving while travelled is still 0. For 100 AU at speed 1, the
    // step is 1 AU after 10 AU and levels off at about 2.49 AU.
    if (remaining > mDistance / 2.0)
        return std::max(std::min(remaining, mStartStep), std::min(travelled * mAccel, mMaxStep));
    return std::max(std::min(remaining, mEndStep), std::min(remaining * mAccel, mMaxStep));
}

TCartesian GreatCircleAxis(const TCartesian& from, const TCartesian& to) {
    TCartesian axis;
    axis.SetCross(from, to);
    // The helper axis is chosen well away from `from`, so the second cross product cannot vanish
    // for a unit vector.
    if (axis.Length() < 1e-12) {
        // Opposite (or equal) points: every great circle through them will do.
        axis.SetCross(from, std::fabs(from.x) < 0.9 ? TCartesian(1.0, 0.0, 0.0) : TCartesian(0.0, 1.0, 0.0));
    }
    axis.Normalize();
    return axis;
}

// Rodrigues' formula, which holds only for a unit k: x turned a quarter turn about z gives y.
TCartesian RotateAbout(const TCartesian& v, const TCartesian& k, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    TCartesian kv;
    kv.SetCross(k, v);
    const double d = TCartesian::Dot(k, v) * (1.0 - c);
    return TCartesian(v.x * c + kv.x * s + k.x * d, v.y * c + kv.y * s + k.y * d, v.z * c + kv.z * s + k.z * d);
}

// The fraction is dropped: speed 5 gives 4 frames, and speeds above 24 give 0.
int32_t TurnFrameCount(double speed) { return int32_t(24.0 / UsableFlightSpeed(speed)); }
