/*
 * Sums a planet's position from series terms held by its static body, and gives the Earth its
 * rotation. ChooseTermCounts sets how far each series is to be summed, ComputePosition adds the
 * terms between firstTerm and endTerm to theoryPosition, and MarkTermsSummed then raises the lower
 * bound so that a later, finer choice adds just the missing terms. ClearTermCounts starts the sum
 * anew. The Earth's matrices and turn angle all come from GetRotationAngle, which keeps them
 * consistent.
 */
#include "ephemeris/dynamic/dynamic_vsop87_planet.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/dynamic/earth_rotation.h"
#include "foundation/core/exceptions.h"
#include "foundation/time/instant_record.h"
#include "ephemeris/dynamic/body_situation.h"
#include <cmath>

using vsop87_series::kArcsecondsToRadians;

// A missing body, a failed load, an LException and an empty table all end as null, so callers need
// test only the pointer.
const TermColumns* TDynamicVSOP87Planet::Terms() {
    TStaticVSOP87Planet* planet = staticBody != nullptr ? staticBody->GetVSOP87Planet() : nullptr;
    if (planet == nullptr) return nullptr;
    try {
        if (planet->LoadSeries() == nullptr) return nullptr;
        const TermColumns& columns = planet->GetTermColumns();
        return columns.size() > 0 ? &columns : nullptr;
    } catch (const LException&) {
        return nullptr;
    }
}

bool TDynamicVSOP87Planet::SeriesCovers(double T) {
    // The range is tested first, so a time outside it never triggers loading the series.
    return std::fabs(T) <= 80.0 && Terms() != nullptr;
}

void TDynamicVSOP87Planet::ClearTermCounts() {
    for (auto& row : firstTerm) row.fill(0);
}

void TDynamicVSOP87Planet::MarkTermsSummed() { firstTerm = endTerm; }

void TDynamicVSOP87Planet::ChooseTermCounts(double accuracy) {
    // A zero first span marks the tables as not yet filled.
    if (SeriesSpans[0] == 0) InitSeriesTables();   // normally done at start-up
    const int level = vsop87_series::ChooseLevel(accuracy, std::span<const int32_t, 5>(SeriesThresholds));
    requestedAccuracy = accuracy;
    achievedAccuracy = SeriesThresholds[level] * kArcsecondsToRadians;
    // The span follows positionTime, not an argument, so that field must be set before the counts
    // are chosen.
    const int span = vsop87_series::ChooseSpan(positionTime, std::span<const int32_t, 3>(SeriesSpans));
    const TStaticVSOP87Planet* planet = staticBody != nullptr ? staticBody->GetVSOP87Planet() : nullptr;
    // Without a planet every upper bound becomes 0, which leaves nothing to sum.
    for (int c = 0; c < vsop87_series::kCoordinates; ++c)
        for (int p = 0; p < vsop87_series::kPowers; ++p)
            endTerm[size_t(c)][size_t(p)] =
                planet != nullptr ? planet->mTermCounts[size_t(c)][size_t(span)][size_t(level)][size_t(p)] : 0;
}

void TDynamicVSOP87Planet::ComputePosition(double T) {
    const TStaticVSOP87Planet* planet = staticBody != nullptr ? staticBody->GetVSOP87Planet() : nullptr;
    if (planet == nullptr) return;
    std::array<vsop87_series::SeriesEntry, 18> series{};
    for (size_t k = 0; k < series.size(); ++k) series[k] = {planet->mSeries[k].first, planet->mSeries[k].count};
    const TermColumns* terms = Terms();
    if (terms == nullptr) return;
    vsop87_series::AddTerms(theoryPosition, T, *terms, series, firstTerm, endTerm);
}

double TDynamicEarth::GetRotationAngle(double T, double extraAngle) {
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    // With no instant, ΔT and the equation of the equinoxes count as zero.
    if (instant == nullptr) return EarthRotationAngle(T, 0.0, extraAngle);
    // The local frame is turned from the true equator and equinox of date, so the angle is
    // the apparent sidereal time: the mean one plus the equation of the equinoxes.
    return EarthRotationAngle(T, instant->GetDeltaTDays(), extraAngle + instant->GetEquationOfTheEquinoxes());
}

void TDynamicEarth::UpdateOrientation(double T) {
    // The matrix is kept for one T; an exactly equal T reuses it.
    if (T == orientationTime) return;
    EarthOrientationMatrix(GetRotationAngle(T, 0.0), orientation);
    orientationTime = T;
}

void TDynamicEarth::GetBodyFixedMatrix(double T, const TSpherical& surfacePoint, TMatrix3x3& out) {
    EarthBodyFixedMatrix(GetRotationAngle(T, surfacePoint.longitude), surfacePoint.latitude, out);
}

// This is the angle GetBodyFixedMatrix uses, so SurfacePlaceMatrix(latitude) × Rz(angle) gives the
// same frame.
bool TDynamicEarth::GetBodyFixedTurn(double T, const TSpherical& surfacePoint, double& angle) {
    angle = GetRotationAngle(T, surfacePoint.longitude);
    return true;
}
