#pragma once
// Nutation for a day from the series evaluated only at whole half days: the cubic through
// the four nodes around the day. A clock that jumps back and forth within a few days (the
// rise-and-set searches) then sums the series a handful of times instead of once a jump. A
// clock that leaps far at each step (a sweep over years) would need four new nodes a step,
// so a day far from the nodes and from the last day read reads the series itself.
#include <array>
#include <cstdint>
#include <limits>

// Days between nodes. The error of the cubic through four nodes a step h apart, on the
// middle interval, is at most (9/16) h^4 / 4! max|f''''| = (3/128) h^4 max|f''''|. For a
// sum of terms A sin(wt + phase), |f''''| <= sum |A| w^4, which the IAU 1980 series (rates
// of the arguments from l, l', F, D and Omega; amplitudes with their century rates) makes
// 0.031" per day^4 in longitude and 0.013" in obliquity within two centuries of J2000. At
// h = 0.5 day: under 0.00005" and 0.00002", a twentieth of the 0.001" to which the series'
// reference values are quoted and far under the 0.004" a matrix reused within the clock's
// step already differs by.
inline constexpr double kNutationNodeStep = 0.5;
// A day missing two nodes or more is worth the nodes only this close to the last day that
// read the series: the clock is staying about there.
inline constexpr double kNutationDwellDays = 0.5;

class TNutationNodes {
public:
    // Radians, as ComputeNutation gives them; a day that is not finite is passed through.
    void Nutation(double julianDay, double& inLongitude, double& inObliquity);

private:
    struct TNode {
        int64_t index = INT64_MIN;   // day / kNutationNodeStep; INT64_MIN: slot empty
        double inLongitude = 0.0;
        double inObliquity = 0.0;
    };
    // Direct-mapped by index: any four consecutive nodes sit in different slots, and a clock
    // moving ahead a day or two keeps the nodes it will ask for again.
    static constexpr int kSlots = 8;
    TNode& Slot(int64_t index) { return nodes_[static_cast<uint64_t>(index) % kSlots]; }
    const TNode& NodeAt(int64_t index);
    bool WorthTheNodes(double julianDay, int64_t first);

    std::array<TNode, kSlots> nodes_;
    double lastSeriesDay_ = std::numeric_limits<double>::quiet_NaN();
};
