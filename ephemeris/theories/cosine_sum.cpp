#include "ephemeris/theories/cosine_sum.h"

// Vectors pass only between inlined helpers; no call carries them.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Clang fuses only what is marked so, and then wherever the function's target has the unit:
// marked here, only the four-lane functions below, which ask for it, fuse; the baseline ones
// keep their separate roundings.
#if defined(__clang__) && defined(__x86_64__) && !defined(_WIN32) && !defined(__FMA__)
#pragma clang fp contract(fast)
#endif

namespace {

// π in three parts of 26 bits, so k·π is exact to well below a unit of the result for the
// arguments the series reach (|k| < 2^26).
constexpr double kPiA = 3.1415926218032837;
constexpr double kPiB = 3.1786509424591713e-08;
constexpr double kPiC = 1.2246467991473532e-16;
// π in two parts for fused multiply-adds, whose products are exact whatever k: the first
// step rounds once to within a unit of r, and the two parts are within 3e-33 of π.
constexpr double kPiHigh = 3.141592653589793;
constexpr double kPiLow = 1.2246467991473532e-16;
constexpr double kInversePi = 0.31830988618379067;
// Adding and removing 1.5·2^52 rounds a double of magnitude below 2^51 to a whole number.
constexpr double kRounder = 6755399441055744.0;

typedef double Pair __attribute__((vector_size(16)));
typedef double Quad __attribute__((vector_size(32)));
typedef long long PairBits __attribute__((vector_size(16)));
typedef long long QuadBits __attribute__((vector_size(32)));

// The sign of p turned over where the whole number that rounding left in the low bits of
// `rounded` is odd: (-1)^k p, by two bit operations instead of a second rounding.
[[gnu::always_inline]] inline double FlipOdd(double p, double rounded) {
    uint64_t bits, parity;
    __builtin_memcpy(&bits, &p, sizeof bits);
    __builtin_memcpy(&parity, &rounded, sizeof parity);
    bits ^= parity << 63;
    __builtin_memcpy(&p, &bits, sizeof p);
    return p;
}
[[gnu::always_inline]] inline Pair FlipOdd(Pair p, Pair rounded) {
    return (Pair)((PairBits)p ^ ((PairBits)rounded << 63));
}
[[gnu::always_inline]] inline Quad FlipOdd(Quad p, Quad rounded) {
    return (Quad)((QuadBits)p ^ ((QuadBits)rounded << 63));
}

// Polynomials in r² for cos r on [−π/2, π/2], highest power first, grade by grade. Grade 0,
// to r^16, is fitted at Chebyshev nodes within 2e-15 of a unit (the Taylor series to r^18
// was within 4e-15); the shorter ones are interpolated at Chebyshev nodes too, within the
// errors of kGradeError.
constexpr double kGrade0[] = {6.609785092502298e-14, -1.1652204675265415e-11, 2.088381192832585e-09,
                              -2.755746060632135e-07, 2.4801588866481824e-05, -0.0013888888898326366,
                              0.04166666666694884, -0.5000000000000316, 1.0};
constexpr double kGrade1[] = {1.9907506103760227e-09, -2.7524670425081666e-07, 2.4801039928008272e-05,
                              -0.0013888884170789055, 0.04166666647285179, -0.4999999999701275,
                              0.9999999999992479};
constexpr double kGrade2[] = {-2.6050657493719744e-07, 2.4760109673159873e-05, -0.0013888360284403018,
                              0.04166663615972319, -0.4999999935543786, 0.999999999779154};
constexpr double kGrade3[] = {2.3152416659997792e-05, -0.001385362953617557, 0.04166357316018825,
                              -0.49999904777792115, 0.9999999530275123};
constexpr double kGradeError[kCosineGrades] = {2e-14, 1e-12, 3e-10, 6e-8};

template <int Grade>
[[gnu::always_inline]] inline const auto& GradeCoefficients() {
    if constexpr (Grade == 0) return kGrade0;
    else if constexpr (Grade == 1) return kGrade1;
    else if constexpr (Grade == 2) return kGrade2;
    else return kGrade3;
}

// The kernel works alike on one double and on a vector of them.
// cos x = (−1)^k cos r with r = x − kπ in [−π/2, π/2], then the grade's polynomial in r².
// x/π + 1.5·2^52 holds k in its lowest bits (|k| < 2^51), its parity with it. Fused: the
// caller's multiply-adds fuse, and two parts of π do.
template <typename V, bool Fused = false, int Grade = 0>
[[gnu::always_inline]] inline V CosineKernel(V x) {
    const V rounded = x * kInversePi + kRounder;
    const V k = rounded - kRounder;
    V r;
    if constexpr (Fused)
        r = (x - k * kPiHigh) - k * kPiLow;
    else
        r = ((x - k * kPiA) - k * kPiB) - k * kPiC;
    const V z = r * r;
    const auto& C = GradeCoefficients<Grade>();
    constexpr size_t kCount = sizeof(C) / sizeof(C[0]);
    V p = z * C[0] + C[1];
#pragma GCC unroll 16
    for (size_t i = 2; i < kCount; ++i) p = p * z + C[i];
    return FlipOdd(p, rounded);
}

template <typename V>
[[gnu::always_inline]] inline V Load(const double* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

// Two vectors of partial sums a loop step keep two cosines in flight.
template <typename V, bool Fused = false, int Grade = 0>
[[gnu::always_inline]] inline double SumKernel(const double* a, const double* b, const double* c, size_t n, double tau) {
    constexpr size_t kWidth = sizeof(V) / sizeof(double);
    V sum0 = {};
    V sum1 = {};
    size_t k = 0;
    for (; k + 2 * kWidth <= n; k += 2 * kWidth) {
        sum0 += Load<V>(a + k) * CosineKernel<V, Fused, Grade>(Load<V>(b + k) + Load<V>(c + k) * tau);
        sum1 += Load<V>(a + k + kWidth) * CosineKernel<V, Fused, Grade>(Load<V>(b + k + kWidth) + Load<V>(c + k + kWidth) * tau);
    }
    // A last whole vector of terms before the single ones: one at a time they cost about
    // four times as much, and short series are common.
    if (k + kWidth <= n) {
        sum0 += Load<V>(a + k) * CosineKernel<V, Fused, Grade>(Load<V>(b + k) + Load<V>(c + k) * tau);
        k += kWidth;
    }
    sum0 += sum1;
    double total = 0.0;
    for (size_t lane = 0; lane < kWidth; ++lane) total += sum0[lane];
    for (; k < n; ++k) total += a[k] * CosineKernel<double, Fused, Grade>(b[k] + c[k] * tau);
    return total;
}

// One run of terms of a grade.
template <typename V, bool Fused>
[[gnu::always_inline]] inline double SumGrade(int grade, const double* a, const double* b, const double* c, size_t n,
                                              double tau) {
    switch (grade) {
        case 1: return SumKernel<V, Fused, 1>(a, b, c, n, tau);
        case 2: return SumKernel<V, Fused, 2>(a, b, c, n, tau);
        case 3: return SumKernel<V, Fused, 3>(a, b, c, n, tau);
        default: return SumKernel<V, Fused, 0>(a, b, c, n, tau);
    }
}

double SumPortable(int grade, const double* a, const double* b, const double* c, size_t n, double tau) {
    return SumGrade<Pair, false>(grade, a, b, c, n, tau);
}

// Four lanes where the processor has them. Not on Windows, whose compilers cannot keep
// the stack aligned for spilled 32-byte registers.
#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#define CAELIX_WIDE_COSINES 1
// Fused multiply-adds here alone: the sums then differ from the plain ones by rounding only,
// and run nearly twice as fast (Clang: the pragma at the top).
#if defined(__clang__)
#define CAELIX_FUSED_ARITHMETIC
#else
#define CAELIX_FUSED_ARITHMETIC , optimize("fp-contract=fast")
#endif
__attribute__((target("avx2,fma") CAELIX_FUSED_ARITHMETIC)) double SumWide(int grade, const double* a,
                                                                          const double* b, const double* c,
                                                                          size_t n, double tau) {
    return SumGrade<Quad, true>(grade, a, b, c, n, tau);
}

bool WideUnitsPresent() {
    static const bool present = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return present;
}
#endif

// The finest grade whose error times |amplitude| stays within the budget is the least
// precise one allowed: the shortest polynomial.
int NeededGrade(double amplitude) {
    const double size = std::fabs(amplitude);
    for (int grade = kCosineGrades - 1; grade > 0; --grade)
        if (size * kGradeError[grade] <= kGradedTermError) return grade;
    return 0;
}

}  // namespace

double GradeCosineError(int grade) { return kGradeError[std::clamp(grade, 0, kCosineGrades - 1)]; }

void GradeTerms(TermColumns& terms, std::span<const std::pair<size_t, size_t>> series) {
    const size_t size = terms.size();
    terms.grade.assign(size, 0);
    terms.runEnd.resize(size);
    for (size_t k = 0; k < size; ++k) terms.runEnd[k] = uint32_t(k + 1);
    for (const auto& [from, to] : series) {
        const size_t first = std::min(from, size), end = std::clamp(to, first, size);
        // From the series' end back: a grade no coarser than any later term needs, and one
        // for each block of four.
        int finest = kCosineGrades - 1;
        for (size_t block = first + (end - first + 3) / 4 * 4; block > first;) {
            block -= 4;
            const size_t stop = std::min(block + 4, end);
            for (size_t k = block; k < stop; ++k) finest = std::min(finest, NeededGrade(terms.a[k]));
            for (size_t k = block; k < stop; ++k) terms.grade[k] = uint8_t(finest);
        }
        for (size_t k = end; k > first; --k) {
            const size_t i = k - 1;
            terms.runEnd[i] = i + 1 < end && terms.grade[i + 1] == terms.grade[i] ? terms.runEnd[i + 1] : uint32_t(i + 1);
        }
    }
}

double SumCosineTerms(const TermColumns& terms, size_t first, size_t end, double tau) {
#ifdef CAELIX_WIDE_COSINES
    const auto sum = WideUnitsPresent() ? SumWide : SumPortable;
#else
    const auto sum = SumPortable;
#endif
    const bool graded = terms.grade.size() == terms.size() && terms.runEnd.size() == terms.size();
    double total = 0.0;
    for (size_t k = first; k < end;) {
        const size_t stop = graded ? std::min<size_t>(terms.runEnd[k], end) : end;
        total += sum(graded ? terms.grade[k] : 0, terms.a.data() + k, terms.b.data() + k, terms.c.data() + k, stop - k, tau);
        k = stop;
    }
    return total;
}

double SeriesCosine(double x, int grade) {
    switch (grade) {
        case 1: return CosineKernel<double, false, 1>(x);
        case 2: return CosineKernel<double, false, 2>(x);
        case 3: return CosineKernel<double, false, 3>(x);
        default: return CosineKernel(x);
    }
}
