/*
 * Selects how much of a set of cosine series to sum and adds the result to a position. ChooseLevel
 * and ChooseSpan turn a request into table indices, while AddTerms works through the coordinates
 * and powers and leaves each range to SumSeries, which limits it before the cosine sum runs. The
 * position accumulates over calls, so a refining call must pass the previous end counts as its
 * first counts or terms are added twice.
 */
#include "ephemeris/theories/vsop87_series.h"
#include "ephemeris/theories/reduce_angle.h"
#include "foundation/core/numeric_convert.h"
#include <algorithm>
#include <cmath>

namespace vsop87_series {

int ChooseLevel(double accuracy, std::span<const int32_t, kLevels> thresholds) {
    // The accuracy is cut to whole arcseconds: 1.5″ counts as 1 and 0.9″ as 0. The first match
    // wins, and the last threshold is not read.
    const int32_t n = TruncateToInt32(accuracy * kRadiansToArcseconds);
    for (int level = 0; level < kLevels - 1; ++level)
        if (thresholds[size_t(level)] <= n) return level;
    return kLevels - 1;
}

int ChooseSpan(double T, std::span<const int32_t, kSpans> spans) {
    // Kept in floating point: a far time must not overflow a 32-bit year count.
    const double years = std::fabs(std::trunc(T * 100.0));
    // The last span's limit is not read. T = -1.239 gives 123 years, so both directions in time
    // are treated alike.
    for (int span = 0; span < kSpans - 1; ++span)
        if (double(spans[size_t(span)]) >= years) return span;
    return kSpans - 1;
}

int PowerCount(double tau) {
    const double t = std::fabs(tau);
    int powers = kPowers;
    // Later tests override earlier ones: τ = -8.5 passes the first three and ends with 3 powers.
    if (t > 6.0) powers = 5;
    if (t > 7.0) powers = 4;
    if (t > 8.0) powers = 3;
    if (t > 9.0) powers = 2;
    return powers;
}

TermColumns ColumnsOf(std::span<const Term> terms) {
    // The three columns are filled in step, so one index means the same term in each.
    TermColumns columns;
    columns.a.reserve(terms.size());
    columns.b.reserve(terms.size());
    columns.c.reserve(terms.size());
    for (const Term& term : terms) {
        columns.a.push_back(term.a);
        columns.b.push_back(term.b);
        columns.c.push_back(term.c);
    }
    return columns;
}

double SumSeries(const TermColumns& terms, SeriesEntry entry, int32_t first, int32_t end, double tau) {
    const int64_t size = int64_t(terms.size());
    // With 100 terms held, an entry starting at 90 with count 20 is cut to 10; a request for 5..40
    // then sums array indices 95..99.
    const int64_t start = std::clamp<int64_t>(entry.first, 0, size);
    const int64_t count = std::clamp<int64_t>(entry.count, 0, size - start);
    const int64_t from = std::clamp<int64_t>(first, 0, count);
    const int64_t to = std::clamp<int64_t>(end, from, count);
    return SumCosineTerms(terms, size_t(start + from), size_t(start + to), tau);
}

void AddTerms(TSpherical& position, double T, const TermColumns& terms,
              std::span<const SeriesEntry, kCoordinates * kPowers> series, const Counts& first, const Counts& end) {
    const double tau = T * 0.1;
    const int powers = PowerCount(tau);
    double* target[kCoordinates] = {&position.longitude, &position.latitude, &position.radius};
    for (int coordinate = 0; coordinate < kCoordinates; ++coordinate) {
        bool added = false;
        double tauPower = 1.0;
        for (int p = 0; p < powers; ++p) {
            const int32_t from = first[size_t(coordinate)][size_t(p)];
            const int32_t to = end[size_t(coordinate)][size_t(p)];
            if (to > from) {
                // The series lie coordinate by coordinate, six powers each: latitude with power 2
                // is entry 8.
                const SeriesEntry entry = series[size_t(coordinate * kPowers + p)];
                *target[coordinate] += SumSeries(terms, entry, from, to, tau) * tauPower;
                added = true;
            }
            // Advances even when this power added nothing, or the next power would be scaled by
            // the wrong τ^p.
            tauPower *= tau;
        }
        if (coordinate == 0 && added) position.longitude = ReduceLongitude(position.longitude);
    }
}

}  // namespace vsop87_series
