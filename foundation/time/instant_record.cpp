/*
 * Computes one instant's times, matrices and nutation in the constructor; afterwards the values
 * are only handed out.
 */
#include "foundation/time/instant_record.h"

#include <cmath>

#include "foundation/time/delta_t.h"
#include "foundation/time/earth_orientation.h"

TInstant::TInstant(JulianDay universalDay, double deltaTDays, EarthOrientationCache& orientation)
    : mJulianDay(universalDay),
      mDeltaT(deltaTDays),
      mCenturiesTT(JulianCenturiesTT(universalDay, deltaTDays)),
      mCenturiesUT(JulianCenturiesUT(universalDay)) {
    // P first: it refreshes the nutation with itself, so that E then reuses it.
    orientation.GetPrecessionNutationMatrix(universalDay, mPrecessionNutation, true);
    orientation.GetEclipticToEquatorMatrix(universalDay, mEclipticToEquator);
    // These three read what the two matrix calls above left in the cache for this day, so they
    // have to follow them.
    mMeanObliquity = orientation.MeanObliquity();
    mNutationInLongitude = orientation.NutationInLongitude();
    mNutationInObliquity = orientation.NutationInObliquity();
    mEquationOfTheEquinoxes = mNutationInLongitude * std::cos(mMeanObliquity + mNutationInObliquity);
}

void TInstant::GetPrecessionNutationMatrix(TMatrix3x3& out, bool toJ2000) const {
    if (toJ2000) {
        out = mPrecessionNutation;
    } else {
        // The inverse of a rotation is its transpose, so one stored matrix serves both directions.
        out.SetTranspose(mPrecessionNutation);
    }
}
