#pragma once
// A plain evaluator of the converted series files, independent of the program's own
// ephemeris code, used to check the converter: for series body b,
//   X = sum over p of t^p * sum over terms of A cos(B + C t),   X = L, B (radians), R (AU),
// with t in Julian millennia of TDB from J2000. L is not reduced.
#include <cstdint>
#include <span>
#include <stdexcept>

namespace vsop87 {

struct SphericalPosition {
    double longitude = 0, latitude = 0, radius = 0;
};

class SeriesEvaluator {
public:
    // Keeps views of both files; throws std::invalid_argument when the index is short or
    // addresses terms outside the terms file.
    SeriesEvaluator(std::span<const uint8_t> index, std::span<const uint8_t> terms);

    SphericalPosition Evaluate(int body, double millennia) const;
    // One coordinate (0..2) of one power (0..5), without the power of t.
    double SumSeries(int body, int coordinate, int power, double millennia) const;

    int FirstTerm(int body, int coordinate, int power) const;
    int TermCount(int body, int coordinate, int power) const;
    // Term k (counted from the start of the terms file): A, B, C.
    void Term(int k, double& a, double& b, double& c) const;

private:
    std::span<const uint8_t> index_;
    std::span<const uint8_t> terms_;
};

// Julian millennia from J2000 (JD 2451545.0) for a Julian ephemeris day.
double MillenniaFromJ2000(double julianDay);

}  // namespace vsop87
