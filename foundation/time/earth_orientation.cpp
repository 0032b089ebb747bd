#include "foundation/time/earth_orientation.h"

#include <cmath>

#include "foundation/time/calendar.h"
#include "foundation/time/precession.h"

namespace {

// The matrices turn by at most about 0.35" a day (precession 0.14", the fortnightly and
// half-yearly nutation terms the rest), so a step of 0.01 day keeps a reused matrix within
// 0.004" of a fresh one while a slowly flowing clock still reuses it.
constexpr double kRefreshDays = kEarthOrientationStep;

// Julian centuries of universal time since J2000: the models here add no Delta T.
double Centuries(double day) { return (day - 2451545.0) / 36525.0; }

TMatrix3x3 Rotation(double angle, int selector) {
    TMatrix3x3 m;
    m.SetRotationAboutAxis(angle, selector);
    return m;
}

}  // namespace

void EarthOrientationCache::ComputeObliquityAndNutation(double julianDay) {
    const double day = LimitJulianDay(julianDay);
    meanObliquity_ = ComputeMeanObliquity(Centuries(day));
    nutationStamp_ = day;
    nutationNodes_.Nutation(day, nutationInLongitude_, nutationInObliquity_);
    // N = R1(-(ε0 + Δε)) R3(-Δψ) R1(ε0); axis code 2 is R1, 0 is R3.
    TMatrix3x3 n = Rotation(-nutationInLongitude_, 0);
    MatrixProduct(n, n, Rotation(meanObliquity_, 2));
    MatrixProduct(nutation_, Rotation(-(meanObliquity_ + nutationInObliquity_), 2), n);
    MatrixProduct(eclipticToEquator_, nutation_, Rotation(-meanObliquity_, 2));
}

void EarthOrientationCache::ComputePrecession(double julianDay) {
    const double day = LimitJulianDay(julianDay);
    TMatrix3x3 q;
    ComputePrecessionToJ2000(Centuries(day), meanObliquity_, q);
    precessionStamp_ = day;
    TMatrix3x3 nT;
    nT.SetTranspose(nutation_);
    MatrixProduct(precessionNutation_, q, nT);
}

void EarthOrientationCache::GetPrecessionNutationMatrix(double julianDay, TMatrix3x3& out,
                                                        bool toJ2000) {
    const double day = LimitJulianDay(julianDay);
    if (std::fabs(precessionStamp_ - day) > kRefreshDays) {
        // The ecliptic matrix asked at this same day has just computed the nutation.
        if (nutationStamp_ != day) ComputeObliquityAndNutation(day);
        ComputePrecession(day);
    }
    if (toJ2000) {
        out = precessionNutation_;
    } else {
        out.SetTranspose(precessionNutation_);
    }
}

void EarthOrientationCache::GetEclipticToEquatorMatrix(double julianDay, TMatrix3x3& out) {
    const double day = LimitJulianDay(julianDay);
    if (std::fabs(nutationStamp_ - day) > kRefreshDays) {
        ComputeObliquityAndNutation(day);
    }
    out = eclipticToEquator_;
}
