/*
 * Carries out the toolbox region calls on GDI regions; a handle is the HRGN itself under another
 * pointer type, so converting costs nothing. The set operations go through one helper that writes
 * into a region made beforehand, and only NewRegion creates one. A null handle is tolerated
 * throughout: changes do nothing, and queries answer as they would for an empty region.
 */
#include "toolbox/win32/region_native.h"
#include "foundation/core/exceptions.h"

namespace {

// CombineRgn replaces what the existing destination held and lets it be one of the sources, which
// is what allows a call like UnionRegion(a, b, a).
void Combine(RgnHandle a, RgnHandle b, RgnHandle destination, int mode) {
    if (a == nullptr || b == nullptr || destination == nullptr) return;
    CombineRgn(NativeRegion(destination), NativeRegion(a), NativeRegion(b), mode);
}

}  // namespace

RgnHandle NewRegion() { return ToolboxRegion(CreateRectRgn(0, 0, 0, 0)); }

void DisposeRegion(RgnHandle region) {
    if (region != nullptr) DeleteObject(NativeRegion(region));
}

RgnHandle NewRegionOrThrow() {
    RgnHandle region = NewRegion();
    ThrowIfNil(region);
    return region;
}

StRegion::StRegion() : mRegion(NewRegionOrThrow()) {}

StRegion::StRegion(const QDRect& rect) : mRegion(NewRegionOrThrow()) { SetRegionToRect(mRegion, rect); }

void CopyRegion(RgnHandle source, RgnHandle destination) {
    if (source == nullptr || destination == nullptr || source == destination) return;
    CombineRgn(NativeRegion(destination), NativeRegion(source), nullptr, RGN_COPY);
}

void SetEmptyRegion(RgnHandle region) {
    if (region != nullptr) SetRectRgn(NativeRegion(region), 0, 0, 0, 0);
}

void SetRegionToRect(RgnHandle region, const QDRect& rect) {
    if (region == nullptr) return;
    if (rect.IsEmpty()) {
        SetEmptyRegion(region);
        return;
    }
    // GDI leaves out the right and bottom edges: a rectangle from 0 to 10 contains coordinate 9
    // but not 10.
    SetRectRgn(NativeRegion(region), rect.left, rect.top, rect.right, rect.bottom);
}

void OffsetRegion(RgnHandle region, int16_t dh, int16_t dv) {
    if (region != nullptr) OffsetRgn(NativeRegion(region), dh, dv);
}

void IntersectRegion(RgnHandle a, RgnHandle b, RgnHandle destination) { Combine(a, b, destination, RGN_AND); }
void UnionRegion(RgnHandle a, RgnHandle b, RgnHandle destination) { Combine(a, b, destination, RGN_OR); }
void DiffRegion(RgnHandle a, RgnHandle b, RgnHandle destination) { Combine(a, b, destination, RGN_DIFF); }

bool IsEmptyRegion(RgnHandle region) {
    if (region == nullptr) return true;
    RECT box{};
    return GetRgnBox(NativeRegion(region), &box) == NULLREGION;
}

bool RegionContainsPoint(RgnHandle region, QDPoint point) {
    return region != nullptr && PtInRegion(NativeRegion(region), point.h, point.v) != FALSE;
}

bool RegionIntersectsRect(RgnHandle region, const QDRect& rect) {
    if (region == nullptr || rect.IsEmpty()) return false;
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    return RectInRegion(NativeRegion(region), &r) != FALSE;
}

QDRect GetRegionBounds(RgnHandle region) {
    QDRect bounds;
    RECT box{};
    // The null test has to come first, so that GetRgnBox is called only with a region. Both cases
    // hand back the rectangle as constructed.
    if (region == nullptr || GetRgnBox(NativeRegion(region), &box) == NULLREGION) return bounds;
    bounds.top = int16_t(box.top);
    bounds.left = int16_t(box.left);
    bounds.bottom = int16_t(box.bottom);
    bounds.right = int16_t(box.right);
    return bounds;
}
