#include "ephemeris/dynamic/planet_path.h"

#include <algorithm>

TPlanetPath::TPlanetPath(TBodySituation* situation, int32_t capacity)
    : mSituation(situation), mPoints(static_cast<size_t>(std::max<int32_t>(capacity, 1))) {}

void TPlanetPath::AddPoint(const TCartesian& direction, double julianDay) {
    if (mCount >= 2 && GetPoint(GetCount() - 1).julianDay == julianDay) return;
    if (mCount < mPoints.size()) {
        mPoints[(mFirst + mCount) % mPoints.size()] = Point{direction, julianDay};
        ++mCount;
        return;
    }
    mPoints[mFirst] = Point{direction, julianDay};
    mFirst = (mFirst + 1) % mPoints.size();
}

void TPlanetPath::Clear() {
    mFirst = 0;
    mCount = 0;
}

const TPlanetPath::Point& TPlanetPath::GetPoint(int32_t index) const {
    const size_t i = static_cast<size_t>(std::clamp<int32_t>(index, 0, std::max<int32_t>(GetCount() - 1, 0)));
    return mPoints[(mFirst + i) % mPoints.size()];
}
