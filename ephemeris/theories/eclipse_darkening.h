#pragma once
// How dark a solar eclipse is for one observer: the body that may hide the Sun, its distance
// from the Sun's line at the body's distance, and the margin by which its disc exceeds the Sun's.
#include "foundation/geometry/vectors.h"

namespace eclipse_darkening {

constexpr double kSunRadiusAU = 0.0046524;
constexpr double kMoonDistanceReciprocal = 388.5654513246002;   // 1 / 0.0025736 AU

struct Inputs {
    TCartesian bodyFromSun;        // B: the body relative to the Sun
    TCartesian bodyFromObserver;   // S: the observer-to-body vector
    double viewDistance = 0.0;     // |S|
    double bodyRadius = 0.0;       // unscaled
    bool isMoon = false;           // the quick estimate of the cosine first
};

struct Result {
    double darkening = 0.0;   // 0 none .. 1 total
    bool insideUmbra = false;
};

Result Compute(const Inputs& in);

}  // namespace eclipse_darkening
