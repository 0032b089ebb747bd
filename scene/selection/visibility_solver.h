#pragma once
// What the rise-transit-set solver of every selection answers (TSelection::SolveVisibilityTimes).
#include <cstdint>

enum TVisibilityStatus : uint8_t {
    kVisibilityAllFound = 0,
    kVisibilityNoSolution = 1,   // not on a body's surface, or an object not seen from it
    kVisibilityAlwaysUp = 2,     // only the transit exists
    kVisibilityNeverUp = 3,
    kVisibilityNoSet = 4,
    kVisibilityNoRise = 5,
};

// 0.3 s, the solver's base tolerance (days).
constexpr double kVisibilityTolerance = 3.472222222222222e-06;
// The precision asked of positions while the program-wide coarse switch is on (π/60).
constexpr double kCoarseVisibilityPrecision = 0.05235987755982989;
