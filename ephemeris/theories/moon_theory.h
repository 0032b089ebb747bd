#pragma once
// The Moon's geocentric position from the truncated ELP-2000/82 series: mean arguments as
// polynomials in T, three tables of periodic terms and nine additive terms. The tables are
// constant data of the program.
#include <array>
#include <cstdint>
#include <span>

namespace moon_theory {

struct TermRow {
    int32_t d, m, mPrime, f;   // multipliers of D, M, M', F
    double coefficient;        // degrees (longitude, latitude) or kilometres (distance)
};

// 59 longitude rows (sine), 60 latitude rows (sine), 46 distance rows (cosine).
std::span<const TermRow> LongitudeTable();
std::span<const TermRow> LatitudeTable();
std::span<const TermRow> DistanceTable();

// Mean arguments in degrees, each reduced toward zero by whole turns (a negative argument
// stays negative).
struct MeanArguments {
    double lPrime, d, m, mPrime, f;
};
MeanArguments ComputeMeanArguments(double T);

// x − 360 × trunc(x / 360).
double ReduceDegrees(double x);

// The powers E^0, E^1, E^2 of the eccentricity factor.
using EccentricityPowers = std::array<double, 3>;

// Table sums; D, M, M', F in radians.
double SumLongitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e);
double SumLatitudeTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e);
double SumDistanceTerms(double d, double m, double mPrime, double f, const EccentricityPowers& e);

struct EclipticPosition {
    double longitude;   // λ, degrees in [0, 360)
    double latitude;    // β, degrees
    double distance;    // Δ, kilometres
};
// Geocentric, mean ecliptic and equinox of the date (no nutation); T in Julian centuries of
// dynamical time from J2000.
EclipticPosition ComputeEclipticPosition(double T);

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kKilometresToAU = 6.68458712405579e-09;
constexpr double kAchievedAccuracy = 4.84813681109536e-08;   // 0.01″

}  // namespace moon_theory
