/*
 * Finds how much of the Sun a body hides from an observer, first dropping bodies not roughly in
 * front of the Sun, then comparing the offset D from the Sun's line with the disc margin u.
 */
#include "ephemeris/theories/eclipse_darkening.h"
#include <cmath>

namespace eclipse_darkening {

Result Compute(const Inputs& in) {
    Result result;
    const double dot = TCartesian::Dot(in.bodyFromSun, in.bodyFromObserver);
    const double sunDistance = in.bodyFromSun.Length();
    // The Moon seen from the Earth: a cheap estimate rules out most of the month.
    double c = in.isMoon ? dot * kMoonDistanceReciprocal : dot / (sunDistance * in.viewDistance);
    if (c > -0.87) return result;
    if (in.isMoon) c = dot / (sunDistance * in.viewDistance);

    const double theta = c < -0.95 ? std::sqrt(std::fabs(2.0 * c + 2.0)) : std::acos(-c);
    const double D = theta * in.viewDistance;
    const double R = in.bodyRadius;
    const double u = R - in.viewDistance * (kSunRadiusAU - R) / sunDistance;

    // At D = 3u the ramp gives 1 - 2u / 4u = 0.5; a negative u ends in the second branch, 0.
    if (D <= u) result.darkening = 1.0;
    else if (5.0 * u <= D) result.darkening = 0.0;
    else result.darkening = 1.0 - (D - u) / (4.0 * u);
    result.insideUmbra = u > D;
    return result;
}

}  // namespace eclipse_darkening
