// Points and rectangles of the three widths, and the double rectangle.
#include "foundation/geometry/points_rects.h"

#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Integer coordinates wrap in their own width, as the toolbox's arithmetic does.
int16_t Add16(int16_t a, int16_t b) { return LowBits16(int32_t(a) + int32_t(b)); }
int16_t Sub16(int16_t a, int16_t b) { return LowBits16(int32_t(a) - int32_t(b)); }
// Going through unsigned makes the sum wrap, where a signed overflow would be undefined:
// 2147483647 + 1 gives -2147483648.
int32_t Add32(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
int32_t Sub32(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }

template <typename Point, typename Rect>
Point CornerOf(const Rect& r, int corner) {
    // The numbering pairs opposite corners, 0 with 1 and 2 with 3, rather than going round the
    // rectangle. Points are built vertical coordinate first; another number gives a default point.
    switch (corner) {
        case 0: return {r.top, r.left};
        case 1: return {r.bottom, r.right};
        case 2: return {r.top, r.right};
        case 3: return {r.bottom, r.left};
        default: return {};
    }
}

// The same rules hold in every width; only the arithmetic differs.
template <typename Rect, typename Point, typename Op>
void ShiftSides(Rect& r, Point delta, Op op) {
    r.top = op(r.top, delta.v);
    r.bottom = op(r.bottom, delta.v);
    r.left = op(r.left, delta.h);
    r.right = op(r.right, delta.h);
}

template <typename Rect, typename Point, typename Grow, typename Shrink>
void InsetSides(Rect& r, Point delta, Grow grow, Shrink shrink) {
    // A positive delta shrinks the rectangle and a negative one grows it. Nothing stops the sides
    // from crossing: 0 to 10 inset by 6 becomes 6 to 4, which SidesEmpty reports as empty and
    // SidesValid as invalid.
    r.top = grow(r.top, delta.v);
    r.left = grow(r.left, delta.h);
    r.bottom = shrink(r.bottom, delta.v);
    r.right = shrink(r.right, delta.h);
}

template <typename Rect>
bool SidesEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

template <typename Rect>
bool SidesValid(const Rect& r) { return r.left <= r.right && r.top <= r.bottom; }

template <typename Rect, typename Point>
bool SidesContain(const Rect& r, Point p) {
    // Top and left belong to the rectangle, bottom and right do not, so a point on the edge shared
    // by two neighbours lies in just one of them.
    return r.top <= p.v && p.v < r.bottom && r.left <= p.h && p.h < r.right;
}

template <typename Rect>
void NormalizeSides(Rect& r) {
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    if (r.left > r.right) std::swap(r.left, r.right);
}

template <typename To, typename From, typename Convert>
To ConvertSides(const From& r, Convert convert) {
    To out;
    out.top = convert(r.top);
    out.left = convert(r.left);
    out.bottom = convert(r.bottom);
    out.right = convert(r.right);
    return out;
}

template <typename Rect>
Rect IntersectionOf(const Rect& a, const Rect& b) {
    Rect out;
    out.top = a.top > b.top ? a.top : b.top;
    out.left = a.left > b.left ? a.left : b.left;
    out.bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    out.right = a.right < b.right ? a.right : b.right;
    // Rectangles that merely touch stay valid, with zero extent, and keep their place. Separate
    // ones cross over, as 0 to 10 with 20 to 30 gives 20 to 10, and are replaced by a default
    // rectangle.
    if (!out.IsValid()) out = Rect{};
    return out;
}

}  // namespace

// ---- QDPoint / QDRect ----

QDPoint QDPoint::Plus(QDPoint other) const { return {Add16(v, other.v), Add16(h, other.h)}; }
QDPoint QDPoint::Minus(QDPoint other) const { return {Sub16(v, other.v), Sub16(h, other.h)}; }

QDPoint QDRect::Corner(int corner) const { return CornerOf<QDPoint>(*this, corner); }

void QDRect::MoveBy(QDPoint delta) { ShiftSides(*this, delta, Add16); }
// Subtracts delta, whereas FRect::Offset adds it; MoveBy is the adding form in this type.
void QDRect::Offset(QDPoint delta) { ShiftSides(*this, delta, Sub16); }
void QDRect::Inset(QDPoint delta) { InsetSides(*this, delta, Add16, Sub16); }

QDRect QDRect::Intersection(const QDRect& other) const { return IntersectionOf(*this, other); }

QDRect QDRect::Union(const QDRect& other) const {
    // Empty rectangles are not passed over: their position still stretches the result.
    return {std::min(top, other.top), std::min(left, other.left), std::max(bottom, other.bottom),
            std::max(right, other.right)};
}

bool QDRect::IsEmpty() const { return SidesEmpty(*this); }
bool QDRect::IsValid() const { return SidesValid(*this); }
void QDRect::Normalize() { NormalizeSides(*this); }

int16_t QDRect::Extent(bool horizontal) const {
    // The difference wraps in 16 bits, so sides at -20000 and 20000 give -25536; an extent above
    // 32767 needs VRect.
    return horizontal ? Sub16(right, left) : Sub16(bottom, top);
}

bool QDRect::Contains(QDPoint p) const { return SidesContain(*this, p); }

bool QDRect::ContainsRect(const QDRect& inner) const {
    // Compares sides with equality allowed, so a rectangle contains itself, although Contains
    // rejects a point on its bottom or right side.
    return top <= inner.top && left <= inner.left && inner.bottom <= bottom && inner.right <= right;
}

// ---- VPoint / VRect ----

VPoint VPoint::Plus(VPoint other) const { return {Add32(v, other.v), Add32(h, other.h)}; }
VPoint VPoint::Minus(VPoint other) const { return {Sub32(v, other.v), Sub32(h, other.h)}; }
QDPoint VPoint::ToQDPoint() const { return {ClampToInt16(v), ClampToInt16(h)}; }

VPoint VRect::Corner(int corner) const { return CornerOf<VPoint>(*this, corner); }

void VRect::MoveBy(VPoint delta) { ShiftSides(*this, delta, Add32); }
void VRect::MoveBack(VPoint delta) { ShiftSides(*this, delta, Sub32); }
void VRect::Inset(VPoint delta) { InsetSides(*this, delta, Add32, Sub32); }

VRect VRect::Intersection(const VRect& other) const { return IntersectionOf(*this, other); }

bool VRect::IsEmpty() const { return SidesEmpty(*this); }
bool VRect::IsValid() const { return SidesValid(*this); }

int32_t VRect::Extent(bool horizontal) const {
    return horizontal ? Sub32(right, left) : Sub32(bottom, top);
}

bool VRect::Contains(VPoint p) const { return SidesContain(*this, p); }

// Halves the extent rather than the sum of the sides, which could wrap for far coordinates. The
// extent is what gets truncated, so in a valid rectangle an odd one leans to the top or left: -5
// to 0 gives -5 + 2 = -3.
int32_t VRect::Middle(bool horizontal) const {
    // Integer division truncates toward zero.
    return horizontal ? Add32(left, Sub32(right, left) / 2) : Add32(top, Sub32(bottom, top) / 2);
}

QDRect VRect::ToQDRect() const { return ConvertSides<QDRect>(*this, ClampToInt16); }

void VRect::SetFromQDRect(const QDRect& r) {
    *this = ConvertSides<VRect>(r, [](int16_t c) { return int32_t(c); });
}

void VRect::SetFromFRect(const FRect& r) {
    *this = ConvertSides<VRect>(r, [](float c) { return TruncateToInt32(c); });
}

// ---- FPoint / FRect ----

FPoint FPoint::Plus(FPoint other) const { return {v + other.v, h + other.h}; }
FPoint FPoint::Minus(FPoint other) const { return {v - other.v, h - other.h}; }

FPoint& FPoint::operator+=(const FPoint& other) {
    v += other.v;
    h += other.h;
    return *this;
}

FPoint& FPoint::operator-=(const FPoint& other) {
    v -= other.v;
    h -= other.h;
    return *this;
}

QDPoint FPoint::ToQDPoint() const { return {SaturateToInt16(v), SaturateToInt16(h)}; }

void FPoint::Normalize() {
    float len = RoundToFloat(std::sqrt(double(h) * double(h) + double(v) * double(v)));
    // A zero vector is divided by 1 and stays zero instead of becoming NaN.
    if (len == 0.0f) len = 1.0f;
    v /= len;
    h /= len;
}

FPoint FRect::Corner(int corner) const { return CornerOf<FPoint>(*this, corner); }

// Adds delta, unlike QDRect::Offset; the subtracting form here is MoveBack.
void FRect::Offset(FPoint delta) { ShiftSides(*this, delta, std::plus<float>()); }
void FRect::MoveBack(FPoint delta) { ShiftSides(*this, delta, std::minus<float>()); }
void FRect::Inset(FPoint delta) { InsetSides(*this, delta, std::plus<float>(), std::minus<float>()); }

// The comparisons are written so that a side that is not a number loses to the other
// rectangle's side.
FRect FRect::Intersection(const FRect& other) const { return IntersectionOf(*this, other); }

FRect FRect::Union(const FRect& other) const {
    // When a comparison fails, the other rectangle's side is taken. std::min and std::max would
    // return their first argument instead and so keep a NaN side of this rectangle.
    return {top < other.top ? top : other.top, left < other.left ? left : other.left,
            bottom > other.bottom ? bottom : other.bottom, right > other.right ? right : other.right};
}

bool FRect::IsEmpty() const { return SidesEmpty(*this); }
bool FRect::IsValid() const { return SidesValid(*this); }
void FRect::Normalize() { NormalizeSides(*this); }

float FRect::Extent(bool horizontal) const { return horizontal ? right - left : bottom - top; }

FPoint FRect::Size() const { return {bottom - top, right - left}; }

FPoint FRect::Centre() const { return {top + (bottom - top) / 2.0f, left + (right - left) / 2.0f}; }

QDRect FRect::ToQDRect() const {
    return ConvertSides<QDRect>(*this, [](float c) { return SaturateToInt16(c); });
}

void FRect::SetFromQDRect(const QDRect& r) {
    *this = ConvertSides<FRect>(r, [](int16_t c) { return float(c); });
}

void FRect::SetFromVRect(const VRect& r) {
    // A 32-bit value rounds to the nearest float.
    *this = ConvertSides<FRect>(r, [](int32_t c) { return static_cast<float>(c); });
}

// Adds a vertical part (8 below, 4 above) to a horizontal one (2 right, 1 left), giving 0 inside
// and a separate code for each of the eight zones around. With sides 0 and 10, v = 12 and h = -3
// give 9. Points on the bottom and right sides count as inside, unlike in Contains.
int FRect::OutCode(FPoint p) const {
    int code = 0;
    if (p.v > bottom) {
        code = 8;
    } else if (p.v < top) {
        code = 4;
    }
    if (p.h > right) {
        code += 2;
    } else if (p.h < left) {
        code += 1;
    }
    return code;
}

namespace {

// Collects the accepted crossings: a candidate must lie in the segment's box (one pixel
// grown to the bottom and right) and in the rectangle grown the same way.
class CrossingCollector {
public:
    // Keeps references to the two result points, so these must outlive the collector; they stay
    // untouched until a candidate is accepted.
    CrossingCollector(const FRect& segmentBox, const FRect& grownRect, FPoint& first, FPoint& second)
        : box_(segmentBox), grown_(grownRect), first_(first), second_(second) {}

    void Offer(FPoint p) {
        if (!SidesContain(box_, p) || !SidesContain(grown_, p)) return;
        (count_ == 0 ? first_ : second_) = p;
        // Counts accepted candidates, not distinct points. A crossing at a corner is offered once
        // for each side meeting there, and acceptances after the first overwrite the second point.
        ++count_;
    }
    int Count() const { return count_; }

private:
    FRect box_;
    FRect grown_;
    FPoint& first_;
    FPoint& second_;
    int count_ = 0;
};

}  // namespace

int FRect::IntersectSegment(FPoint a, FPoint b, FPoint& first, FPoint& second) const {
    // Two ends in the same zone cannot have a side between them, whether both are inside or both
    // beyond the same side. Different codes do not prove a crossing, since a segment can pass a
    // corner outside; the collector's tests settle that.
    if (OutCode(a) == OutCode(b)) return 0;
    // The extra 1 keeps the box from being empty for a level or upright segment, where the
    // half-open test would otherwise reject everything, and lets an end point itself qualify.
    const FRect box(std::min(a.v, b.v), std::min(a.h, b.h), std::max(a.v, b.v) + 1.0f,
                    std::max(a.h, b.h) + 1.0f);
    // Growing the rectangle lets crossings on its own bottom and right sides pass the half-open
    // test.
    const FRect grown(top, left, bottom + 1.0f, right + 1.0f);
    CrossingCollector crossings(box, grown, first, second);

    const double dh = double(b.h) - double(a.h);
    if (dh == 0.0) {
        // An upright segment has no slope, so it is handled apart. Here the right side is excluded
        // and the left included.
        if (b.h < left || b.h >= right) return 0;
        crossings.Offer({top, b.h});
        crossings.Offer({bottom, b.h});
        return crossings.Count();
    }
    // Along the segment v = m h + c.
    const double m = (double(b.v) - double(a.v)) / dh;
    const double c = double(a.v) - double(a.h) * m;
    // Candidates are offered in the order left, right, top, bottom, whatever the segment's
    // direction, so the first point need not be the one nearer to a. With sides 0 and 10, a level
    // segment at v = 5 from h = -5 to 15 gives h = 0, then h = 10, and so does its reverse.
    crossings.Offer({RoundToFloat(left * m + c), left});
    crossings.Offer({RoundToFloat(right * m + c), right});
    // A level segment has no single crossing with the top or bottom line, and the divisions below
    // would be by zero.
    if (m != 0.0) {
        crossings.Offer({top, RoundToFloat((top - c) / m)});
        crossings.Offer({bottom, RoundToFloat((bottom - c) / m)});
    }
    return crossings.Count();
}

// ---- TDoubleRect ----

bool TDoubleRect::ContainsPoint(double x, double y) const {
    return top <= y && y < bottom && left <= x && x < right;
}

bool TDoubleRect::Intersects(const TDoubleRect& other) const {
    // The strict comparison means rectangles that share just an edge do not intersect: 0 to 10 and
    // 10 to 20 compare 10 < 10. A NaN side gives way to the other rectangle's side, so it does not
    // by itself rule out an overlap.
    return MaxIgnoringNaN(top, other.top) < MinIgnoringNaN(bottom, other.bottom) &&
           MaxIgnoringNaN(left, other.left) < MinIgnoringNaN(right, other.right);
}
