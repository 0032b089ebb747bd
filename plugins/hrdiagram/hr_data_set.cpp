/*
 * Collects the stars of one drawn frame and answers questions about them for a diagram.
 * BeginGathering empties the set, AddDataPoint fills it star by star while tracking the apparent
 * extremes, and ComputeAbsoluteMagnitudes then derives the absolute ones. FindClickedPoint
 * considers only points that a drawing has already placed.
 */
#include "plugins/hrdiagram/hr_data_set.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

namespace {
constexpr size_t kFirstReservation = 1000;
constexpr size_t kExtraReservation = 200;
constexpr int32_t kClickRadius = 5;
}  // namespace

bool AbsoluteMagnitudeFromParallax(double apparent, double parallaxMas, bool usable, double& absolute) {
    // Written as a negation so that a parallax that is not a number fails too, as do zero and
    // negative ones, which have no usable logarithm.
    if (!usable || !(parallaxMas > 0.0)) return false;
    absolute = apparent + 5.0 * std::log10(parallaxMas) - 10.0;
    return true;
}

void THRDataSet::BeginGathering() {
    const size_t previous = mPoints.size();
    mPoints.clear();
    try {
        // The old count predicts the new one: after 1200 points, room is made for 1400.
        mPoints.reserve(previous == 0 ? kFirstReservation : previous + kExtraReservation);
    } catch (const std::bad_alloc&) {
        // Points are then appended one by one, or dropped.
    }
    mGathering = true;
    mAbsoluteComputed = false;
    // The extremes start inverted so that the first point kept sets both.
    mLargestApparent = std::numeric_limits<int32_t>::min();
    mSmallestApparent = std::numeric_limits<int32_t>::max();
    mMarkStamp = kNoMarkStamp;
}

void THRDataSet::AddDataPoint(const PluginHookRecord& record, bool absoluteMode) {
    if (mPoints.size() >= kMostDiagramPoints) return;
    THRDataPoint point;
    for (int i = 0; i < 3; ++i) point.direction[i] = record.direction[i];
    point.starNumber = int32_t(record.layerValue28);
    point.apparentMagnitude = record.magnitude;
    point.colourIndex = record.secondPhotometry;
    // The record's catalogueNumber is taken as the parallax here, and secondPhotometry above as
    // the colour index.
    point.parallax = record.catalogueNumber;
    point.skyV = record.v;
    point.skyH = record.h;
    point.parallaxUsable = record.layerFlag != 0;
    point.hasColourIndex = point.colourIndex != kNoColourIndex;
    if (!point.hasColourIndex || (absoluteMode && !point.parallaxUsable)) return;
    try {
        mPoints.push_back(point);
    } catch (const std::bad_alloc&) {
        return;   // the hook never throws to the drawing loop
    }
    // Reached only by points really stored, so dropped stars never widen the range.
    if (point.apparentMagnitude > mLargestApparent) mLargestApparent = point.apparentMagnitude;
    if (point.apparentMagnitude < mSmallestApparent) mSmallestApparent = point.apparentMagnitude;
}

void THRDataSet::ComputeAbsoluteMagnitudes() {
    // Points added after a computation are not covered until BeginGathering clears the flag. An
    // empty set leaves the flag unset.
    if (mPoints.empty() || mAbsoluteComputed) return;
    mLargestAbsolute = double(std::numeric_limits<int32_t>::min());
    mSmallestAbsolute = double(std::numeric_limits<int32_t>::max());
    for (THRDataPoint& point : mPoints) {
        double absolute = 0.0;
        // Stored integers are scaled first: magnitude 500 is 5.00 and parallax 200 is 10
        // milliarcseconds, giving 5 + 5 - 10 = 0. If no star has a usable parallax, the extremes
        // stay inverted.
        point.hasAbsoluteMagnitude = AbsoluteMagnitudeFromParallax(point.apparentMagnitude * 0.01,
                                                                   point.parallax * 0.05, point.parallaxUsable, absolute);
        if (!point.hasAbsoluteMagnitude) continue;
        point.absoluteMagnitude = float(absolute);
        if (absolute > mLargestAbsolute) mLargestAbsolute = absolute;
        if (absolute < mSmallestAbsolute) mSmallestAbsolute = absolute;
    }
    mAbsoluteComputed = true;
}

int32_t THRDataSet::FindClickedPoint(int16_t v, int16_t h) const {
    int32_t best = -1;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < mPoints.size(); ++i) {
        const THRDataPoint& point = mPoints[i];
        if (!point.placed) continue;
        const int32_t distance = std::abs(v - point.diagramV) + std::abs(h - point.diagramH);
        // Strictly less, so of equally near points the earliest drawn wins. Offsets of 2 and 2
        // make 4, a hit; 3 and 2 make 5, a miss.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = int32_t(i);
        }
    }
    return bestDistance < kClickRadius ? best : -1;
}
