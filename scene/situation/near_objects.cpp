/*
 * Gathers the objects lying in a shell around a target point, one kind per collection, chosen by
 * the target's distance from the observer. Begin sets the shell and the kind; the Consider calls
 * then test each candidate, run its maker only once it passes, and store it beside its value. When
 * stars or galaxies exceed the count limit, DropFaintest thins them and its answer becomes the new
 * limit, so fainter candidates are turned away before their distance is computed.
 */
#include "scene/situation/near_objects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The bodies worth a label near the target.
constexpr std::array<int32_t, 9> kNearBodyCodes = {2, 3, 4, 6, 9, 17, 28, 34, 37};
// The lowest 16-bit value, so the cast to int16_t in ConsiderStar stays in range.
constexpr double kNoneLeft = -32768.0;

double SquaredDistance(double x, double y, double z, const TCartesian& target) {
    const double dx = x - target.x, dy = y - target.y, dz = z - target.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void TNearObjects::Clear() {
    mObjects.reset();
    mValues.clear();
    mStars = mPlanets = mGalaxies = false;
}

// The ranges are tried nearest first, so at most one flag is set. A target 100 AU away collects
// planets in a shell from 5 to 70 AU, held as the squares 25 and 4900. Beyond the last range
// mObjects stays null.
void TNearObjects::Begin(const TCartesian& observer, const TCartesian& target4, const TCartesian& target5,
                         const TCartesian& target7) {
    Clear();
    mTarget4 = target4;
    mTarget5 = target5;
    mTarget7 = target7;
    const double d = std::sqrt(SquaredDistance(observer.x, observer.y, observer.z, target4));
    mInnerSquared = (kInnerFraction * d) * (kInnerFraction * d);
    mOuterSquared = (kOuterFraction * d) * (kOuterFraction * d);
    mMagnitudeLimit = kNoMagnitudeLimit;
    mLimit = kNoMagnitudeLimit / 100.0f;
    if (d < kPlanetRange) mPlanets = true;
    else if (d < kStarRange) mStars = true;
    else if (d < kGalaxyRange) mGalaxies = true;
    else return;
    mObjects = std::make_unique<TSelectionList>();
}

// Skipping a null object keeps mObjects and mValues matched index for index.
void TNearObjects::Keep(std::unique_ptr<TSelection> object, double value) {
    if (!object) return;
    mObjects->Append(std::move(object));
    mValues.push_back(value);
}

// Ties go together: 200, 300, 450, 450 loses both 450s and answers 300. Walking backwards keeps
// the indices still to be visited valid.
double TNearObjects::DropFaintest(double none) {
    double faintest = kNoneLeft;
    for (double value : mValues) faintest = std::max(faintest, value);
    for (int32_t i = int32_t(mValues.size()) - 1; i >= 0; --i) {
        if (mValues[size_t(i)] != faintest) continue;
        mObjects->Remove(i);
        mValues.erase(mValues.begin() + i);
    }
    double left = none;
    for (double value : mValues) left = std::max(left, value);
    return left;
}

void TNearObjects::ConsiderStar(int16_t magnitude, const TCartesian& parsecs, const TNearObjectMaker& make) {
    if (!mStars || !mObjects || magnitude > mMagnitudeLimit) return;
    const double squared =
        SquaredDistance(parsecs.x * kAUPerParsec, parsecs.y * kAUPerParsec, parsecs.z * kAUPerParsec, mTarget4);
    if (!InsideShell(squared)) return;
    Keep(make(), magnitude);
    if (mObjects->GetCount() > mCountLimit) mMagnitudeLimit = int16_t(DropFaintest(kNoneLeft));
}

void TNearObjects::ConsiderGalaxy(float brightness, const float lightYears[3], const TNearObjectMaker& make) {
    if (!mGalaxies || lightYears == nullptr || brightness > mLimit || !mObjects) return;
    const double squared = SquaredDistance(lightYears[0] * kAUPerLightYear, lightYears[1] * kAUPerLightYear,
                                           lightYears[2] * kAUPerLightYear, mTarget7);
    if (InsideShell(squared)) {
        Keep(make(), brightness);
        if (mObjects->GetCount() > mCountLimit) mLimit = float(DropFaintest(kNoneLeft));
    }
    // Truncated toward zero; the 16-bit range holds every value the limit can take.
    mMagnitudeLimit = int16_t(std::clamp(double(mLimit) * 100.0, -32768.0, 32767.0));
}

void TNearObjects::ConsiderPlanet(int32_t bodyCode, double distance, const TNearObjectMaker& make) {
    if (!mPlanets || !mObjects) return;
    if (std::find(kNearBodyCodes.begin(), kNearBodyCodes.end(), bodyCode) == kNearBodyCodes.end()) return;
    if (!InsideShell(distance * distance)) return;
    // The value only keeps the lists paired; planets are never thinned.
    Keep(make(), 0.0);
}
