#pragma once
// The Moon's phase: its elongation from the Sun eastward along the ecliptic, the age since
// new moon and which of the eight phase names applies.
#include "foundation/geometry/vectors.h"
#include <cstdint>

namespace moon_phase {

constexpr double kSynodicMonthDays = 29.530588853;
constexpr int16_t kPhaseNameList = 10061;
constexpr int16_t kNameWithAgeItem = 17;

// φ in [0, 2π) from the Earth-to-Moon and Earth-to-Sun vectors, both in ecliptic coordinates
// of the date; 0 at new moon, π at full moon. NaN gives 0.
double PhaseAngle(const TCartesian& moon, const TCartesian& sun);
double AgeDays(double phaseAngle);
// Item 1..8 of the phase-name list for φ (φ ≥ 2π, or NaN, keeps item 1).
int16_t PhaseNameItem(double phaseAngle);

}  // namespace moon_phase
