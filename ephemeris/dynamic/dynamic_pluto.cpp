/*
 * Turns the periodic terms held by the static body into a position in two steps: ComputePosition
 * sums the terms into ecliptic coordinates, and StorePosition rotates those to the equator.
 * ChooseTermCounts has to run before the sum, because it sets the endTerm that bounds it.
 * LoadTerms is the one way to the stored terms, both for testing that the series is usable and for
 * copying it.
 */
#include "ephemeris/dynamic/dynamic_pluto.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/theories/pluto_theory.h"
#include "foundation/core/exceptions.h"
#include "foundation/time/instant_record.h"
#include "ephemeris/dynamic/body_situation.h"
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr double kArcsecond = 4.84813681109536e-06;
constexpr int32_t kMultiplierBytes = pluto_theory::kTermCount * 3 * 2;
// Each term takes 54 bytes, three 16-bit multipliers and six doubles, but all multipliers come
// first and all coefficients follow them.
constexpr int32_t kBlockBytes = kMultiplierBytes + pluto_theory::kTermCount * 6 * 8;

// The converted block holds its doubles at an odd offset: they are copied out to aligned
// storage before use.
struct AlignedTerms {
    std::array<int16_t, pluto_theory::kTermCount * 3> multipliers{};
    std::array<double, pluto_theory::kTermCount * 6> coefficients{};
};

// A null out only tests that the block loads and is long enough; a load that throws LException
// counts as unreadable.
bool LoadTerms(TStaticPlanet* body, AlignedTerms* out) {
    auto* pluto = dynamic_cast<TStaticGoffinPlanet*>(body);
    if (pluto == nullptr) return false;
    try {
        const unsigned char* block = pluto->LoadSeries();
        if (block == nullptr || pluto->GetSeriesBlock()->Size() < kBlockBytes) return false;
        if (out != nullptr) {
            std::memcpy(out->multipliers.data(), block, size_t(kMultiplierBytes));
            std::memcpy(out->coefficients.data(), block + kMultiplierBytes, out->coefficients.size() * 8);
        }
        return true;
    } catch (const LException&) {
        return false;
    }
}

// Rotation from the J2000 ecliptic to the J2000 equator by the obliquity 84381.412″.
TCartesian EclipticToEquatorJ2000(const TCartesian& v) {
    static const double c = std::cos(0.4090926292045318);
    static const double s = std::sin(0.4090926292045318);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

}  // namespace

bool TDynamicGoffinPlanet::SeriesCovers(double T) {
    return pluto_theory::SeriesCovers(T) && LoadTerms(staticBody, nullptr);
}

void TDynamicGoffinPlanet::ChooseTermCounts(double accuracy) {
    const int level = TabularLevel(accuracy);
    achievedAccuracy = kTabularLevels[level] * kArcsecond;
    requestedAccuracy = accuracy;
    const auto* pluto = dynamic_cast<const TStaticTabularPlanet*>(staticBody);
    endTerm = pluto != nullptr ? pluto->mLevelCounts[size_t(level)] : 0;
}

void TDynamicGoffinPlanet::ComputePosition(double T) {
    AlignedTerms terms;
    pluto_theory::GoffinSums sums;
    // If loading fails, sums keeps its initial value and is still accumulated. Starting at
    // firstTerm lets a later, finer pass add just the terms beyond those MarkTermsSummed has
    // recorded.
    if (LoadTerms(staticBody, &terms))
        sums = pluto_theory::SumTerms({terms.multipliers, terms.coefficients}, T, firstTerm, endTerm);
    pluto_theory::AccumulatePosition(theoryPosition, sums, T);
}

void TDynamicGoffinPlanet::StorePosition() {
    TCartesian v;
    v.SetFromSpherical(theoryPosition);
    v = EclipticToEquatorJ2000(v);
    // Without an instant the vector stays on the J2000 equator.
    if (const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr) {
        TMatrix3x3::TransposeTimes(v, instant->GetPrecessionNutationMatrix(), v);
    }
    relativePosition = v;
}
