#pragma once
// A body's trail: a ring of sky directions with the Julian day of each, in time order. Once it
// holds two points, a point whose day equals the newest one is skipped; when full, the oldest
// point is overwritten in place and the oldest index moves on, so a clock running forward never
// shifts a point. A point earlier than the newest goes to its place in time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/geometry/vectors.h"

class TBodySituation;

class TPlanetPath {
public:
    struct Point {
        TCartesian direction;
        double julianDay = 0.0;
    };

    // A capacity below 1 holds one point.
    TPlanetPath(TBodySituation* situation, int32_t capacity);

    void AddPoint(const TCartesian& direction, double julianDay);
    void Clear();

    int32_t GetCount() const { return static_cast<int32_t>(mCount); }
    int32_t GetCapacity() const { return static_cast<int32_t>(mPoints.size()); }
    // Points from the earliest (0) to the latest (count − 1).
    const Point& GetPoint(int32_t index) const;
    void GetPoint(int32_t index, Point& point) const { point = GetPoint(index); }
    // The array position of the earliest point: 0 until the trail is full or time goes back
    // before its start.
    uint32_t GetOldestIndex() const { return static_cast<uint32_t>(mFirst); }
    TBodySituation* GetSituation() const { return mSituation; }

private:
    Point& At(size_t logical) { return mPoints[(mFirst + logical) % mPoints.size()]; }
    const Point& At(size_t logical) const { return mPoints[(mFirst + logical) % mPoints.size()]; }
    void PlaceInTime(const Point& point);

    TBodySituation* mSituation;   // not owned
    std::vector<Point> mPoints;
    size_t mFirst = 0;
    size_t mCount = 0;
};
