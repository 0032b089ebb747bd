/*
 * Sums the series held in two byte buffers: an index of four-byte entries giving first term and
 * count, and 24-byte terms of three doubles. The constructor checks the index entries against the
 * terms, then Evaluate gets each coordinate by combining SumSeries results over the powers. The
 * object holds only views, so both buffers must outlive it.
 */
#include "tools/vsop87/vsop87_eval.h"
#include <bit>
#include <cmath>
#include <string>

namespace vsop87 {

namespace {

constexpr int kBodies = 9, kCoordinates = 3, kPowers = 6;

// Assembling the value by shifts makes the result independent of the host's byte order.
double BigEndianDouble(const uint8_t* in) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | in[i];
    return std::bit_cast<double>(bits);
}

// Body 0 has a slot in the layout but is refused here. Body 1, coordinate 2, power 3 gives
// ((1*3+2)*6+3)*4 = 132.
size_t EntryOffset(int body, int coordinate, int power) {
    if (body < 1 || body >= kBodies || coordinate < 0 || coordinate >= kCoordinates || power < 0 || power >= kPowers)
        throw std::out_of_range("no series " + std::to_string(body) + "/" + std::to_string(coordinate) + "/" +
                                std::to_string(power));
    return size_t(((body * kCoordinates + coordinate) * kPowers + power) * 4);
}

// The cast to int16_t keeps the sign: bytes FF FF give -1, which the constructor rejects.
int LittleEndian16(const uint8_t* in) { return int16_t(uint16_t(in[0] | (in[1] << 8))); }

}  // namespace

SeriesEvaluator::SeriesEvaluator(std::span<const uint8_t> index, std::span<const uint8_t> terms)
    : index_(index), terms_(terms) {
    if (index.size() < size_t(kBodies * kCoordinates * kPowers * 4)) throw std::invalid_argument("index too short");
    // Division drops an incomplete trailing term.
    const long termCount = long(terms.size() / 24);
    for (int b = 1; b < kBodies; ++b)
        for (int c = 0; c < kCoordinates; ++c)
            for (int p = 0; p < kPowers; ++p) {
                long first = FirstTerm(b, c, p), count = TermCount(b, c, p);
                if (first < 0 || count < 0 || first + count > termCount)
                    throw std::invalid_argument("series outside the terms file");
            }
}

int SeriesEvaluator::FirstTerm(int body, int coordinate, int power) const {
    return LittleEndian16(&index_[EntryOffset(body, coordinate, power)]);
}

int SeriesEvaluator::TermCount(int body, int coordinate, int power) const {
    return LittleEndian16(&index_[EntryOffset(body, coordinate, power) + 2]);
}

void SeriesEvaluator::Term(int k, double& a, double& b, double& c) const {
    if (k < 0 || size_t(k) >= terms_.size() / 24) throw std::out_of_range("no term " + std::to_string(k));
    const uint8_t* t = &terms_[size_t(k) * 24];
    a = BigEndianDouble(t);
    b = BigEndianDouble(t + 8);
    c = BigEndianDouble(t + 16);
}

double SeriesEvaluator::SumSeries(int body, int coordinate, int power, double millennia) const {
    int first = FirstTerm(body, coordinate, power);
    int count = TermCount(body, coordinate, power);
    // Compensated (Neumaier) sum: the plain sum of Mercury's L1 drifts by some 3e-11 rad,
    // a third of the check values' last digit.
    double sum = 0, lost = 0;
    for (int k = first; k < first + count; ++k) {
        double a, b, c;
        Term(k, a, b, c);
        double x = a * std::cos(b + c * millennia);
        double next = sum + x;
        // Recovers the low bits lost in rounding next; subtracting from the larger operand first
        // keeps that error exact. With sum 1 and x 1e-20, next is 1 and lost gains 1e-20.
        lost += std::fabs(sum) >= std::fabs(x) ? (sum - next) + x : (x - next) + sum;
        sum = next;
    }
    return sum + lost;
}

SphericalPosition SeriesEvaluator::Evaluate(int body, double millennia) const {
    double value[kCoordinates] = {};
    for (int c = 0; c < kCoordinates; ++c) {
        // Horner over the powers: ((X5 t + X4) t + ...) t + X0.
        for (int p = kPowers - 1; p >= 0; --p) value[c] = value[c] * millennia + SumSeries(body, c, p, millennia);
    }
    return {value[0], value[1], value[2]};
}

// JD 2488070 is 36525 days after the epoch and gives 0.1.
double MillenniaFromJ2000(double julianDay) { return (julianDay - 2451545.0) / 365250.0; }

}  // namespace vsop87
