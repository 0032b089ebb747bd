#include "solarsystem/surface/planet_surface_chunker.h"

#include <cmath>
#include <new>
#include <numbers>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {

bool gFailCacheAllocation = false;

bool Inside(const FRect& r, FPoint p) { return r.left <= p.h && p.h < r.right && r.top <= p.v && p.v < r.bottom; }

}  // namespace

void TPlanetSurfaceChunker::FailCacheAllocationForTesting(bool fail) { gFailCacheAllocation = fail; }

TPlanetSurfaceChunker::TPlanetSurfaceChunker(int32_t columns, int32_t rows, const FRect* bounds, TDynamicPlanet* body)
    : TBitMapChunker(kFrameEquatorOfDate, columns, rows, nullptr), mBody(body) {
    if (bounds != nullptr) mBounds = *bounds;
    const double pi = std::numbers::pi;
    for (int32_t r = 0; r <= rows; ++r) {
        const double latitude = pi / 2 - r * pi / rows;
        mCosLatitude.push_back(std::cos(latitude));
        mSinLatitude.push_back(std::sin(latitude));
    }
    for (int32_t c = 0; c <= columns; ++c) {
        const double longitude = c * 2 * pi / columns + pi;
        mCosLongitude.push_back(std::cos(longitude));
        mSinLongitude.push_back(std::sin(longitude));
    }
}

TPlanetSurfaceChunker::~TPlanetSurfaceChunker() { FreeCornerCache(); }

void TPlanetSurfaceChunker::SetBody(TDynamicPlanet* body, const FRect* bounds) {
    mBody = body;
    if (bounds != nullptr) mBounds = *bounds;
}

void TPlanetSurfaceChunker::BodyShape(double& radius, double& polar) const {
    radius = mBody != nullptr ? mBody->GetScaledRadius() : 1.0;
    polar = mBody != nullptr ? 1.0 - mBody->GetFlattening() : 1.0;
}

TCartesian TPlanetSurfaceChunker::GetBodyPoint(int32_t column, int32_t row) const {
    double radius, polar;
    BodyShape(radius, polar);
    return TCartesian(radius * mCosLatitude[size_t(row)] * mCosLongitude[size_t(column)],
                      radius * mCosLatitude[size_t(row)] * mSinLongitude[size_t(column)],
                      radius * polar * mSinLatitude[size_t(row)]);
}

TSurfaceCorner TPlanetSurfaceChunker::ComputeCorner(const TCartesian& bodyPoint) const {
    TSurfaceCorner corner;
    if (mBody == nullptr || mView.projector == nullptr) return corner;
    TCartesian fromCentre, sight;
    TMatrix3x3::Times(fromCentre, mBody->orientation, bodyPoint);
    TCartesian::Add(sight, mBody->viewVector, fromCentre);
    const int32_t seen = ProjectSurfacePoint(*mBody, mView, bodyPoint, corner.point);
    const bool facing = seen == kSurfaceFacing;
    const bool projectedIn = seen != kSurfaceNotProjected && Inside(mBounds, corner.point);
    corner.flags = kCornerComputed | (facing ? kCornerFacing : 0u) | (projectedIn ? kCornerProjectedInBounds : 0u) |
                   (facing && projectedIn ? kCornerVisibleInBounds : 0u);
    TCartesian normal = fromCentre;
    normal.Normalize();
    TCartesian light = mBody->lightDirection;
    light.Normalize();
    corner.sunCosine = float(TCartesian::Dot(normal, light));
    corner.distance = float(sight.Length());
    mView.projector->TransformToView(kFrameEquatorOfDate, normal);
    TProjector::ViewToEyeAxes(normal);
    corner.normal[0] = float(normal.x);
    corner.normal[1] = float(normal.y);
    corner.normal[2] = float(normal.z);
    return corner;
}

TSurfaceCorner TPlanetSurfaceChunker::GetCorner(int32_t column, int32_t row) {
    column %= ColumnCount();
    const size_t at = size_t(row) * size_t(ColumnCount() + 1) + size_t(column);
    if (!mCorners.empty() && mCornerKnown[at]) return mCorners[at];
    const TSurfaceCorner corner = ComputeCorner(GetBodyPoint(column, row));
    if (!mCorners.empty() && (corner.flags & kCornerComputed) != 0) {
        mCorners[at] = corner;
        mCornerKnown[at] = true;
    }
    return corner;
}

void TPlanetSurfaceChunker::BuildCornerCache() {
    const size_t count = size_t(ColumnCount() + 1) * size_t(RowCount() + 1);
    try {
        if (gFailCacheAllocation) throw std::bad_alloc();
        mCornerKnown.assign(count, false);
        if (mCorners.size() != count) mCorners.assign(count, TSurfaceCorner{});
    } catch (const std::bad_alloc&) {
        FreeCornerCache();
        ThrowLException(kNilPointerCode);
    }
}

void TPlanetSurfaceChunker::FreeCornerCache() {
    std::vector<TSurfaceCorner>().swap(mCorners);
    std::vector<bool>().swap(mCornerKnown);
}

bool TPlanetSurfaceChunker::ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) {
    const TSurfaceCorner corner = GetCorner(gridColumn, cornerRow);
    point = corner.point;
    return (corner.flags & kCornerVisibleInBounds) != 0;
}

void TPlanetSurfaceChunker::SurfacePointToCell(const TCartesian& p, GridCell& cell) const {
    const int32_t columns = ColumnCount();
    const double longitude = std::atan2(p.y, p.x);
    int32_t column = int32_t(std::floor((longitude + std::numbers::pi) * columns / (2 * std::numbers::pi)));
    cell.column = ((column % columns) + columns) % columns;
    double radius, polar;
    BodyShape(radius, polar);
    const double z = p.z / (radius * polar);
    cell.row = FindIntervalIndex(z, mSinLatitude.data(), RowCount());
}

bool TPlanetSurfaceChunker::PointToCell(const FPoint& point, GridCell& cell) {
    cell = GridCell{};
    if (mBody == nullptr) return false;
    TCartesian hit;
    if (!SurfacePointFromScreen(*mBody, mView, point, hit, false)) return false;
    SurfacePointToCell(hit, cell);
    return true;
}

bool TPlanetSurfaceChunker::ProjectDirection(const TCartesian& d, FPoint& point) {
    if (mBody == nullptr) return false;
    double radius, polar;
    BodyShape(radius, polar);
    const TCartesian p(d.x * radius, d.y * radius, d.z * radius * polar);
    return ProjectSurfacePoint(*mBody, mView, p, point) == kSurfaceFacing;
}

bool TPlanetSurfaceChunker::FindSeedCell(VRect rect, GridCell& cell) {
    if (mBody == nullptr) return false;
    rect.top += 1;
    rect.left += 1;
    rect.bottom -= 1;
    rect.right -= 1;
    const float cx = mBody->screenH, cy = mBody->screenV;
    // The centre when it lies inside, otherwise the nearest point of the rectangle (on equal
    // distances the bottom and the right edge).
    int32_t y = std::fabs(rect.top - cy) < std::fabs(rect.bottom - cy) ? rect.top : rect.bottom;
    int32_t x = std::fabs(rect.left - cx) < std::fabs(rect.right - cx) ? rect.left : rect.right;
    if (rect.top < cy && cy < rect.bottom) y = int32_t(cy);
    if (rect.left < cx && cx < rect.right) x = int32_t(cx);
    if (!PointToCell(FPoint{float(y), float(x)}, cell)) {
        // Standing on the body and looking away from it: the cell underfoot.
        if (!mBody->IsObserverBody()) return false;
        TCartesian observer = mBody->viewVector, underfoot;
        observer.Scale(-1.0);
        TMatrix3x3::TransposeTimes(underfoot, mBody->orientation, observer);
        SurfacePointToCell(underfoot, cell);
    }
    cell.column += ColumnCount();
    StartFillAt(cell);
    return true;
}

std::vector<TAxisStub> TPlanetSurfaceChunker::AxisStubs(bool frontOnly) {
    std::vector<TAxisStub> stubs;
    if (mBody == nullptr || mView.projector == nullptr) return stubs;
    UpdateViewGeometry(*mBody, mView);
    if (!mBody->projected) return stubs;
    double radius, polar;
    BodyShape(radius, polar);
    const double h = radius * polar;
    for (double sign : {1.0, -1.0}) {
        TAxisStub stub;
        stub.north = sign > 0;
        const int32_t seen = ProjectSurfacePoint(*mBody, mView, TCartesian(0, 0, sign * h), stub.from);
        if (frontOnly && seen != kSurfaceFacing) continue;
        if (seen == kSurfaceNotProjected) continue;
        if (ProjectSurfacePoint(*mBody, mView, TCartesian(0, 0, sign * 1.25 * h), stub.to) == kSurfaceNotProjected)
            continue;
        stubs.push_back(stub);
    }
    return stubs;
}
