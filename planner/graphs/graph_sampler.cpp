// The engine's time window and its ring of samples.
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "planner/graphs/graphing_engine.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInverseMetresPerAU = 6.684587124055793e-12;
// Magnitudes are stored negated so that brighter is larger. Starting the top at 0 would hide each
// object fainter than magnitude 0; this start lets objects down to magnitude 35 raise it.
constexpr float kMagnitudeFloor = -35.0f;
// Starting the largest values here keeps a range whose minimum is 0 above zero even when no sample
// has anything to show.
constexpr double kRangeFloor = 1e-13;
// A sample is current when its time lies within this part of a step of the time it stands
// for: any tolerance relative to the date itself exceeds the step at short spans.
constexpr double kStepTolerance = 0.1;

// The tiny lower bound on the length gives a zero vector latitude 0 instead of a division by zero,
// and the clamp keeps rounding from pushing the ratio outside what asin accepts.
double LatitudeOf(const TCartesian& v) { return std::asin(std::clamp(v.z / std::max(v.Length(), 1e-300), -1.0, 1.0)); }

}  // namespace

// Frees the ring, so pointers from GetSample dangle after this. The next UpdateSamples allocates
// it anew.
void TGraphingEngine::Invalidate() {
    mSampleCount = 0;
    mSamples.reset();
    mDirty = true;
}

// The step between samples derives from the span, so a new span cannot reuse the ring.
void TGraphingEngine::SetTimeSpan(double days) {
    if (days == mSpan) return;
    double span = days;
    if (span <= 0.0) span = 1e-6;
    ClampDouble(&span, kShortestSpan, kLongestSpan);
    mSpan = span;
    Invalidate();
}

void TGraphingEngine::SetCentreTime(double julianDay) {
    if (julianDay == mCentre) return;
    // Within half a span the old and new windows overlap enough to slide; a longer jump starts
    // afresh. The negated comparison also sends a time that is not a number this way. SlideTo must
    // not run without samples, because it takes a remainder by mSampleCount, which is then 0.
    if (!(std::fabs(julianDay - mCentre) <= mSpan / 2.0) || !mSamples) {
        Invalidate();
        mCentre = julianDay;
        return;
    }
    SlideTo(julianDay);
}

// Moves the ring by whole steps so that it again starts one step before the window; the
// samples keep their times, so only positions that now stand for new instants recompute.
void TGraphingEngine::SlideTo(double centre) {
    const double start = centre - mSpan / 2.0 - mStep;
    if (centre < mCentre) {
        while (mFirstInstant > start) {
            mFirstInstant -= mStep;
            --mRingStart;
        }
    } else {
        // Both loops leave mFirstInstant at or less than one step before start, so the ring still
        // covers both edges of the window.
        while (mFirstInstant + mStep <= start) {
            mFirstInstant += mStep;
            ++mRingStart;
        }
    }
    mRingStart %= mSampleCount;
    // The remainder of a negative number is negative in C++: with 104 samples, -1 becomes 103.
    if (mRingStart < 0) mRingStart += mSampleCount;
    mDirty = true;
    mCentre = centre;
}

// Builds the ring if there is none, recomputes the stale samples, then derives the value range
// from the whole ring. Staleness is judged by time alone, and the width matters only when the ring
// is built, so a change of width, quantity or layers takes full effect only after Invalidate.
void TGraphingEngine::UpdateSamples(float plotWidth, const SGraphAppearance& appearance) {
    if (!mDirty) return;
    if (!mSamples) {
        const float width = std::isfinite(plotWidth) ? std::clamp(plotWidth, 0.0f, 100000.0f) : 0.0f;
        // One sample for every three units of width, plus four spare. A width of 300 gives 104
        // samples and 101 steps across the span, leaving room for a step before the window and one
        // after it. The spare four also keep the divisor below at 1 or more.
        mSampleCount = int32_t(width / 3.0f) + 4;
        mStep = mSpan / double(mSampleCount - 3);
        mFirstInstant = mCentre - mSpan / 2.0 - mStep;
        mRingStart = 0;
        mSamples = std::make_unique<GraphSample[]>(size_t(mSampleCount));
        // Not a number fails the tolerance test below, which forces the first computation.
        for (int32_t i = 0; i < mSampleCount; ++i) mSamples[size_t(i)].time = kNaN;
    }
    double smallestTop = 0.0, largestTop = kRangeFloor, smallestRadius = 0.0, largestRadius = kRangeFloor;
    TCartesian reference;
    const double tolerance = mStep * kStepTolerance;
    for (int32_t i = 0; i < mSampleCount; ++i) {
        GraphSample& sample = mSamples[size_t((mRingStart + i) % mSampleCount)];
        const double wanted = mFirstInstant + double(i) * mStep;
        // With a 10-day span and 104 samples, sliding a new ring by half a day moves it five
        // steps: 99 samples still match their times and five are recomputed.
        if (!(std::fabs(wanted - sample.time) <= tolerance)) {
            sample.time = wanted;
            sample.quantity = appearance.quantity;
            ComputeSample(sample, reference, appearance.radiusCurves, appearance.skyBackground);
        }
        smallestTop = std::min(smallestTop, double(sample.top));
        largestTop = std::max(largestTop, double(sample.top));
        smallestRadius = std::min(smallestRadius, double(sample.topRadius));
        largestRadius = std::max(largestRadius, double(sample.topRadius));
    }
    ComputeValueRange(appearance.quantity, appearance.radiusCurves, smallestTop, largestTop, smallestRadius,
                      largestRadius);
    mDirty = false;
}

void TGraphingEngine::ComputeValueRange(int32_t quantity, bool radiusCurves, double smallestTop, double largestTop,
                                        double smallestRadius, double largestRadius) {
    const double top = radiusCurves ? std::max(largestTop, largestRadius) : largestTop;
    switch (quantity) {
    case kGraphSeparation:
        mValueMinimum = radiusCurves ? std::min(smallestTop, smallestRadius) : smallestTop;
        mValueMaximum = top;
        break;
    // Altitude has a fixed axis from the horizon to the zenith, whatever the samples hold.
    case kGraphAltitude:
        mValueMinimum = 0.0;
        mValueMaximum = kAngleHalfPi;
        break;
    case kGraphMagnitude:
        mValueMinimum = smallestTop;
        mValueMaximum = largestTop;
        break;
    case kGraphDistance:
        mValueMinimum = 0.0;
        mValueMaximum = largestTop;
        break;
    case kGraphLongitudeOffset:
        mValueMaximum = top;
        mValueMinimum = -top;
        break;
    case kGraphApparentSize:
        mValueMinimum = smallestRadius;
        mValueMaximum = largestRadius;
        break;
    default:
        mValueMinimum = 0.0;
        mValueMaximum = kRangeFloor;
        break;
    }
}

// Position 0 is the earliest instant, not the first array element: with the ring starting at 100
// of 104, position 10 is element 6. The result is null until UpdateSamples has built the ring.
const GraphSample* TGraphingEngine::GetSample(int32_t i) const {
    if (!mSamples) return nullptr;
    int32_t index = (mRingStart + i) % mSampleCount;
    if (index < 0) index += mSampleCount;
    return &mSamples[size_t(index)];
}

// The result is above zero even when minimum and maximum coincide, so it can serve as a divisor.
double TGraphingEngine::GetValueRange() const {
    const double range = mValueMaximum - mValueMinimum;
    return range > 0.0 ? range : 0.0001;
}

// The caller sets the sample's time and quantity first. One pass gathers each object's data and a
// second derives the angles, which are measured from object 1. With no objects the values and
// radii are left unset.
void TGraphingEngine::ComputeSample(GraphSample& sample, TCartesian& reference, bool radiusCurves,
                                    bool skyBackground) {
    ++mComputedSamples;
    const int32_t quantity = sample.quantity;
    sample.top = quantity == kGraphMagnitude ? kMagnitudeFloor : 0.0f;
    sample.topRadius = 0.0f;
    sample.skyColour = TRGBColor();
    TSelectionList& list = mSituation->GetSelectionList();
    const int32_t n = std::min(list.GetCount(), kGraphCurveCount);
    if (n == 0) return;
    const TInstantView at(*mSituation, sample.time);
    if (skyBackground && mSituation->GetLocation() != nullptr) {
        TRGBColor glow;
        int16_t brightness = 0;
        mSituation->GetLocation()->GetSkyColours(sample.skyColour, glow, brightness);
    }
    const bool directions = quantity == kGraphSeparation || quantity == kGraphAltitude ||
                            quantity == kGraphLongitudeOffset;
    TCartesian direction[kGraphCurveCount];
    for (int32_t k = 0; k < n; ++k) {
        const TSelection* object = list.GetItem(k);
        sample.values[k] = 0.0f;
        sample.radii[k] = kGraphNoRadius;
        if (directions) object->GetDirection(mSituation.get(), direction[k], 0.0);
        if (radiusCurves || quantity == kGraphApparentSize) {
            const double diameter = object->GetAngularDiameter(mSituation.get());
            // The marker for a missing magnitude also stands for a missing diameter; such an
            // object keeps kGraphNoRadius.
            if (diameter != kNoMagnitude && std::isfinite(diameter)) {
                sample.radii[k] = float(diameter * 0.5);
                sample.topRadius = std::max(sample.topRadius, sample.radii[k]);
            }
        }
        // An object without a magnitude or a distance has no point on the curve.
        if (quantity == kGraphMagnitude) {
            const double magnitude = object->GetVisualMagnitude(mSituation.get());
            sample.values[k] = magnitude == kNoMagnitude ? float(kNaN) : float(-magnitude);
        } else if (quantity == kGraphDistance) {
            const double metres = object->GetDistanceFromObserver(mSituation.get());
            sample.values[k] = metres < 0.0 ? float(kNaN) : float(metres * kInverseMetresPerAU);
        }
    }
    // For the other quantities no direction was fetched, so the caller's reference stays as it
    // was.
    if (directions) reference = direction[0];
    TLocalizer* localizer = mSituation->GetLocalizer();
    TCartesian firstEcliptic;
    if (quantity == kGraphLongitudeOffset) {
        localizer->Convert(kFrameJ2000, kFrameEclipticOfDate, direction[0], firstEcliptic);
        // Dropping z from both vectors leaves only the difference in ecliptic longitude.
        firstEcliptic.z = 0.0;
    }
    for (int32_t k = 0; k < n; ++k) {
        float& value = sample.values[k];
        switch (quantity) {
        case kGraphSeparation:
            value = k == 0 ? 0.0f : float(AngleBetween(direction[0], direction[k], false));
            break;
        case kGraphAltitude: {
            TCartesian local;
            localizer->Convert(kFrameJ2000, kFrameLocal, direction[k], local);
            localizer->ApplyRefraction(local);
            value = float(LatitudeOf(local));
            break;
        }
        case kGraphLongitudeOffset: {
            TCartesian ecliptic;
            localizer->Convert(kFrameJ2000, kFrameEclipticOfDate, direction[k], ecliptic);
            ecliptic.z = 0.0;
            value = float(AngleBetween(firstEcliptic, ecliptic, true));
            break;
        }
        case kGraphApparentSize:
            // A placeholder: for this quantity the real figures are in radii, and the top comes
            // from topRadius.
            value = 1e-20f;
            sample.top = sample.topRadius;
            break;
        default:
            break;
        }
        // Values that are not known are passed over, so a missing magnitude or distance cannot
        // spoil the top.
        if (IsKnownGraphValue(value) && value > sample.top) sample.top = value;
    }
}
