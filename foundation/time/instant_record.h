#pragma once
// TInstant: one instant of a clock as a value. The clock makes one per step (when it is
// first asked after a store) and hands it out; what the theories share at that instant, the
// times, the earth-orientation matrices and the nutation, is computed once in it, so that
// every body asked at the instant reads the same numbers and nobody reads the moving clock.
#include <memory>

#include "foundation/geometry/matrices.h"
#include "foundation/time/calendar.h"

class EarthOrientationCache;

class TInstant {
public:
    // The universal day with its Delta T; the matrices come from the clock's cache, which
    // reuses them while the day stays within its step.
    TInstant(JulianDay universalDay, double deltaTDays, EarthOrientationCache& orientation);

    JulianDay GetJulianDay() const { return mJulianDay; }
    double GetDeltaTDays() const { return mDeltaT; }
    double GetJulianCenturiesTT() const { return mCenturiesTT; }
    double GetJulianCenturiesUT() const { return mCenturiesUT; }
    // P: true equator of date to mean equator and equinox of J2000 (toJ2000), or back.
    void GetPrecessionNutationMatrix(TMatrix3x3& out, bool toJ2000) const;
    const TMatrix3x3& GetPrecessionNutationMatrix() const { return mPrecessionNutation; }
    // E: mean ecliptic and equinox of date to true equator of date.
    const TMatrix3x3& GetEclipticToEquatorMatrix() const { return mEclipticToEquator; }
    double GetMeanObliquity() const { return mMeanObliquity; }
    double GetNutationInLongitude() const { return mNutationInLongitude; }
    double GetNutationInObliquity() const { return mNutationInObliquity; }
    // Apparent minus mean sidereal time (radians): the nutation in longitude on the true equator.
    double GetEquationOfTheEquinoxes() const { return mEquationOfTheEquinoxes; }

private:
    JulianDay mJulianDay = kJ2000JulianDay;
    double mDeltaT = 0.0;
    double mCenturiesTT = 0.0;
    double mCenturiesUT = 0.0;
    double mMeanObliquity = 0.0;
    double mNutationInLongitude = 0.0;
    double mNutationInObliquity = 0.0;
    double mEquationOfTheEquinoxes = 0.0;
    TMatrix3x3 mPrecessionNutation;
    TMatrix3x3 mEclipticToEquator;
};

// A record is shared: a view that computes at a given instant keeps the one it was given.
using TInstantRecord = std::shared_ptr<const TInstant>;
