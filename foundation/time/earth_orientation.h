#pragma once
// The earth-orientation cache a clock keeps beside its Julian day and Delta T: mean
// obliquity, nutation and the three matrices built from them, each recomputed when the day
// has moved more than kEarthOrientationStep (0.01 day, under 0.01" of turn), so that a redraw
// of every sky view at one instant costs a copy. The nutation comes interpolated from nodes
// half a day apart, so a clock jumping about a night (the planner) rarely sums the series.
#include "foundation/geometry/matrices.h"
#include "foundation/time/nutation_nodes.h"

// Days the clock may move before the matrices are rebuilt.
inline constexpr double kEarthOrientationStep = 0.01;

class EarthOrientationCache {
public:
    // Every day passes through LimitJulianDay first, so a NaN day cannot stick in a stamp.

    // ε0, Δψ, Δε, the nutation stamp, N and E for the day.
    void ComputeObliquityAndNutation(double julianDay);
    // The precession stamp and P; uses the ε0 and N last computed.
    void ComputePrecession(double julianDay);

    // P (true equator of date → mean equator and equinox of J2000) or, when toJ2000 is
    // false, its transpose; refreshes everything first when the day is more than a step
    // from the precession stamp.
    void GetPrecessionNutationMatrix(double julianDay, TMatrix3x3& out, bool toJ2000);
    // E (mean ecliptic and equinox of date → true equator of date); refreshes ε0, nutation,
    // N and E first when the day is more than a step from the nutation stamp.
    void GetEclipticToEquatorMatrix(double julianDay, TMatrix3x3& out);

    double MeanObliquity() const { return meanObliquity_; }
    double NutationInObliquity() const { return nutationInObliquity_; }
    double NutationInLongitude() const { return nutationInLongitude_; }
    double NutationStamp() const { return nutationStamp_; }
    double PrecessionStamp() const { return precessionStamp_; }

private:
    static constexpr double kNeverComputed = 1e12;

    double meanObliquity_ = 0.0;
    double nutationInObliquity_ = 0.0;
    double nutationInLongitude_ = 0.0;
    double nutationStamp_ = kNeverComputed;
    double precessionStamp_ = kNeverComputed;
    TMatrix3x3 nutation_;              // N: mean equator of date → true equator of date
    TMatrix3x3 eclipticToEquator_;     // E = N R1(-ε0)
    TMatrix3x3 precessionNutation_;    // P = Q Nᵀ
    TNutationNodes nutationNodes_;
};
