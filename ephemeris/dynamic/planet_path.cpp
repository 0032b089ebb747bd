#include "ephemeris/dynamic/planet_path.h"

#include <algorithm>

TPlanetPath::TPlanetPath(TBodySituation* situation, int32_t capacity)
    : mSituation(situation), mPoints(static_cast<size_t>(std::max<int32_t>(capacity, 1))) {}

void TPlanetPath::AddPoint(const TCartesian& direction, double julianDay) {
    const Point point{direction, julianDay};
    if (mCount > 0 && julianDay < At(mCount - 1).julianDay) {
        PlaceInTime(point);
        return;
    }
    if (mCount >= 2 && At(mCount - 1).julianDay == julianDay) return;
    if (mCount < mPoints.size()) {
        At(mCount) = point;
        ++mCount;
        return;
    }
    mPoints[mFirst] = point;
    mFirst = (mFirst + 1) % mPoints.size();
}

// Time went back (the date was set back, or the clock runs backwards): the point goes to its
// place among the others, so the trail stays one path through time. An instant already held
// takes the new direction; a full trail gives up the point at the other end of time.
void TPlanetPath::PlaceInTime(const Point& point) {
    size_t k = 0;
    for (size_t hi = mCount; k < hi;) {
        const size_t mid = (k + hi) / 2;
        if (At(mid).julianDay < point.julianDay) k = mid + 1;
        else hi = mid;
    }
    if (At(k).julianDay == point.julianDay) {
        At(k) = point;
        return;
    }
    const bool full = mCount == mPoints.size();
    if (k == 0) {
        // Before every point: the ring turns back a place, over the latest point when full.
        mFirst = (mFirst + mPoints.size() - 1) % mPoints.size();
        mPoints[mFirst] = point;
        if (!full) ++mCount;
        return;
    }
    if (full) {
        // The earliest point makes room: those before the new one move down a place.
        for (size_t i = 0; i + 1 < k; ++i) At(i) = At(i + 1);
        At(k - 1) = point;
        return;
    }
    for (size_t i = mCount; i > k; --i) At(i) = At(i - 1);
    At(k) = point;
    ++mCount;
}

void TPlanetPath::Clear() {
    mFirst = 0;
    mCount = 0;
}

const TPlanetPath::Point& TPlanetPath::GetPoint(int32_t index) const {
    return At(static_cast<size_t>(std::clamp<int32_t>(index, 0, std::max<int32_t>(GetCount() - 1, 0))));
}
