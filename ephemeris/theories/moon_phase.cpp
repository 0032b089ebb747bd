/*
 * Turns the Moon's and Sun's directions into a phase angle, and that angle into an age in days or
 * the number of a phase name; no function keeps state.
 */
#include "ephemeris/theories/moon_phase.h"
#include "foundation/geometry/angle_functions.h"
#include <cmath>

namespace moon_phase {

double PhaseAngle(const TCartesian& moon, const TCartesian& sun) {
    TCartesian m(moon.x, moon.y, 0.0), s(sun.x, sun.y, 0.0);
    m.Normalize();
    s.Normalize();
    TCartesian c;
    c.SetCross(s, m);
    double sine = c.Length();
    if (c.z < 0.0) sine = -sine;
    const double cosine = TCartesian::Dot(s, m);
    double phi = std::atan2(sine, cosine);
    if (phi < 0.0) phi += kAngleTwoPi;
    // A tiny negative angle plus 2π can round to 2π itself, which lies outside the range.
    if (phi >= kAngleTwoPi) phi = 0.0;
    return std::isnan(phi) ? 0.0 : phi;
}

double AgeDays(double phaseAngle) { return phaseAngle / kAngleTwoPi * kSynodicMonthDays; }

int16_t PhaseNameItem(double phaseAngle) {
    struct Window {
        double below;
        int16_t item;
    };
    // kπ/2 ± π / 29.530588853: each principal phase is named for one day.
    static constexpr Window kWindows[] = {
        {0.10638435519278985, 1}, {1.4644119716021067, 2}, {1.6771806819876864, 3},
        {3.0352082983970035, 4},  {3.2479770087825828, 5}, {4.6060046251919, 6},
        {4.81877333557748, 7},    {6.176800951986796, 8},  {6.283185307179586, 1},
    };
    // The first bound above the angle wins, so the bounds must ascend: 1.57 passes 1.464 and stops
    // at 1.677, item 3.
    for (const Window& w : kWindows)
        if (w.below > phaseAngle) return w.item;
    return 1;
}

}  // namespace moon_phase
