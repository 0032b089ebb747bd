#pragma once
// Small numeric functions shared by the ephemerides, frames, views and angle texts.
// Angles are radians; degrees and hours appear only in the split functions, which feed
// the angle texts. All are pure: no allocation, no exception, no state.
#include <cstdint>
#include <span>

// The double constants the reductions are defined with (bit-exact in both builds).
inline constexpr double kAnglePi = 3.141592653589793;
inline constexpr double kAngleHalfPi = 1.5707963267948966;
inline constexpr double kAngleTwoPi = 6.283185307179586;
inline constexpr double kAngleInvTwoPi = 0.15915494309189535;
inline constexpr double kAngleDegreesPerRadian = 57.29577951308232;

// The compass azimuth, from north through east, of a direction of the local horizon frame
// whose longitude is given: that frame counts its longitude the other way round. A longitude
// of 0 gives 2π.
inline constexpr double AzimuthOfHorizonLongitude(double longitude) { return kAngleTwoPi - longitude; }

// An angle from an equator (a latitude, an altitude, a declination) beyond a pole, where it
// would fold over to the pole's other side; the last bits of a typed 90° are not past it.
inline constexpr bool IsPastAPole(double latitude) {
    return latitude > kAngleHalfPi * (1.0 + 1e-12) || latitude < -kAngleHalfPi * (1.0 + 1e-12);
}

// Full-circle arctangent of y/x in [0, 2π); (0, 0) and not-a-number answers give 0.
// A tiny negative angle may round up to exactly 2π.
double SafeAtan2(double y, double x);

// Reductions by floor: into [0, 2π), [0, π/2), [-π, π) and [c - π, c + π).
// An argument on a range end may come out at either end (the last bit decides).
double NormalizeAngle2Pi(double x);
double NormalizeAngleHalfPi(double x);
double NormalizeAnglePi(double x);
double NormalizeAngleNear(double x, double c);

// Position of x between a and b, clamped to [0, 1]; 0 when x <= a (also when a == b).
double InverseLerp(double a, double b, double x);

// Smallest / largest of four; a not-a-number operand is passed over, so the result is
// not a number only when all four are.
double Min4(double a, double b, double c, double d);
double Max4(double a, double b, double c, double d);
// The two-operand steps of Min4 and Max4.
double MinIgnoringNaN(double a, double b);
double MaxIgnoringNaN(double a, double b);

// Fills sines[k] = sin(kx) and cosines[k] = cos(kx) for k = 1..n by the addition theorems.
// Entry 0 is never touched; entry 1 is written even when n < 1. The arrays should have
// n + 1 entries; nothing is written past the end of either span.
void SinCosMultiples(double x, int16_t n, std::span<double> sines, std::span<double> cosines);

// Horner evaluation of c[0] + c[1] x + ... + c[n] x^n. A negative degree, or an empty
// coefficient array, gives 0; a degree past the array's end is cut to its last entry.
double EvalPolynomial(std::span<const double> c, int16_t n, double x);

// Whole degrees, arcminutes and arcseconds (seconds truncated, no carry). The sign sits
// on the first non-zero part: -1.5° gives (-1, 30, 0), -0.5° gives (0, -30, 0).
void SplitDegrees(double angle, int32_t& degrees, int32_t& minutes, int32_t& seconds);

// The angle reduced to [0, 2π) as hours, minutes, seconds and tenths of a second; returns
// the hours as a double. Just below 2π gives (24, 0, 0, 0) while returning 23.999...
double SplitRadiansToHours(double angle, int32_t& hours, int32_t& minutes, int32_t& seconds,
                           int32_t& tenths);
