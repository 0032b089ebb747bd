#pragma once
// The angles the telescope's status display keeps of what the telescope reports.

inline constexpr double kNoStatusAngle = -9999.0;

// The first in [0, 2pi), the second clamped into [-pi/2, pi/2]; both kNoStatusAngle when
// either is "none", the first is -1, or either is not a finite number.
struct TStatusAngles {
    double first = kNoStatusAngle;
    double second = kNoStatusAngle;
};
TStatusAngles StoredStatusAngles(double first, double second);
