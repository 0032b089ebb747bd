#include "ephemeris/theories/cosine_sum.h"

// Vectors pass only between inlined helpers; no call carries them.
#pragma GCC diagnostic ignored "-Wpsabi"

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

// The kernel works alike on one double and on a vector of them.
// cos x = (−1)^k cos r with r = x − kπ in [−π/2, π/2]; a polynomial in r² to r^16 fitted
// at Chebyshev nodes, within 2e-15 of a unit (the Taylor series to r^18 was within 4e-15).
// x/π + 1.5·2^52 holds k in its lowest bits (|k| < 2^51), its parity with it. Fused: the
// caller's multiply-adds fuse, and two parts of π do.
template <typename V, bool Fused = false>
[[gnu::always_inline]] inline V CosineKernel(V x) {
    const V rounded = x * kInversePi + kRounder;
    const V k = rounded - kRounder;
    V r;
    if constexpr (Fused)
        r = (x - k * kPiHigh) - k * kPiLow;
    else
        r = ((x - k * kPiA) - k * kPiB) - k * kPiC;
    const V z = r * r;
    V p = z * 6.609785092502298e-14 - 1.1652204675265415e-11;
    p = p * z + 2.088381192832585e-09;
    p = p * z - 2.755746060632135e-07;
    p = p * z + 2.4801588866481824e-05;
    p = p * z - 0.0013888888898326366;
    p = p * z + 0.04166666666694884;
    p = p * z - 0.5000000000000316;
    p = p * z + 1.0;
    return FlipOdd(p, rounded);
}

template <typename V>
[[gnu::always_inline]] inline V Load(const double* p) {
    V v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

// Two vectors of partial sums a loop step keep two cosines in flight.
template <typename V, bool Fused = false>
[[gnu::always_inline]] inline double SumKernel(const double* a, const double* b, const double* c, size_t n, double tau) {
    constexpr size_t kWidth = sizeof(V) / sizeof(double);
    V sum0 = {};
    V sum1 = {};
    size_t k = 0;
    for (; k + 2 * kWidth <= n; k += 2 * kWidth) {
        sum0 += Load<V>(a + k) * CosineKernel<V, Fused>(Load<V>(b + k) + Load<V>(c + k) * tau);
        sum1 += Load<V>(a + k + kWidth) * CosineKernel<V, Fused>(Load<V>(b + k + kWidth) + Load<V>(c + k + kWidth) * tau);
    }
    // A last whole vector of terms before the single ones: one at a time they cost about
    // four times as much, and short series are common.
    if (k + kWidth <= n) {
        sum0 += Load<V>(a + k) * CosineKernel<V, Fused>(Load<V>(b + k) + Load<V>(c + k) * tau);
        k += kWidth;
    }
    sum0 += sum1;
    double total = 0.0;
    for (size_t lane = 0; lane < kWidth; ++lane) total += sum0[lane];
    for (; k < n; ++k) total += a[k] * CosineKernel<double, Fused>(b[k] + c[k] * tau);
    return total;
}

double SumPortable(const double* a, const double* b, const double* c, size_t n, double tau) {
    return SumKernel<Pair>(a, b, c, n, tau);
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
__attribute__((target("avx2,fma") CAELIX_FUSED_ARITHMETIC)) double SumWide(const double* a, const double* b,
                                                                          const double* c, size_t n, double tau) {
    return SumKernel<Quad, true>(a, b, c, n, tau);
}

bool WideUnitsPresent() {
    static const bool present = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return present;
}
#endif

}  // namespace

double SumCosineTerms(const TermColumns& terms, size_t first, size_t end, double tau) {
    if (end <= first) return 0.0;
    const size_t n = end - first;
    const double* a = terms.a.data() + first;
    const double* b = terms.b.data() + first;
    const double* c = terms.c.data() + first;
#ifdef CAELIX_WIDE_COSINES
    if (WideUnitsPresent()) return SumWide(a, b, c, n, tau);
#endif
    return SumPortable(a, b, c, n, tau);
}

double SeriesCosine(double x) { return CosineKernel(x); }
