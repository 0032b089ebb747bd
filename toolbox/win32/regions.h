#pragma once
// Toolbox regions: areas of 16-bit integer coordinates, backed by Win32 region objects.
// The handle is opaque here so that callers need no system headers.
#include "foundation/geometry/points_rects.h"
#include <memory>

struct OpaqueRegion;
using RgnHandle = OpaqueRegion*;

// A new empty region, or null when the system has none to give.
RgnHandle NewRegion();
void DisposeRegion(RgnHandle region);   // null is accepted

void CopyRegion(RgnHandle source, RgnHandle destination);
void SetEmptyRegion(RgnHandle region);
void SetRegionToRect(RgnHandle region, const QDRect& rect);   // an empty rectangle gives an empty region
void OffsetRegion(RgnHandle region, int16_t dh, int16_t dv);
// destination may be either source.
void IntersectRegion(RgnHandle a, RgnHandle b, RgnHandle destination);
void UnionRegion(RgnHandle a, RgnHandle b, RgnHandle destination);
void DiffRegion(RgnHandle a, RgnHandle b, RgnHandle destination);   // a minus b
bool IsEmptyRegion(RgnHandle region);
bool RegionContainsPoint(RgnHandle region, QDPoint point);
bool RegionIntersectsRect(RgnHandle region, const QDRect& rect);
QDRect GetRegionBounds(RgnHandle region);   // (0, 0, 0, 0) when empty

// Region owner: a region made at construction ('nilP' thrown when none can be made) and
// disposed with the holder.
class StRegion {
public:
    StRegion();
    explicit StRegion(const QDRect& rect);
    ~StRegion() { DisposeRegion(mRegion); }
    StRegion(const StRegion&) = delete;
    StRegion& operator=(const StRegion&) = delete;

    RgnHandle Get() const { return mRegion; }
    operator RgnHandle() const { return mRegion; }
    // Hands the region over to the caller, who then disposes it.
    RgnHandle Release() {
        RgnHandle region = mRegion;
        mRegion = nullptr;
        return region;
    }

private:
    RgnHandle mRegion;
};

// A new region or 'nilP'.
RgnHandle NewRegionOrThrow();
