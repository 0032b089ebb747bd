#pragma once
// Screen points and rectangles in three widths: 16-bit in the toolbox layout (QDPoint,
// QDRect), 32-bit for window and view coordinates (VPoint, VRect) and float for sub-pixel
// drawing (FPoint, FRect); plus a double rectangle for sky regions (TDoubleRect).
//
// These are plain records handed to the platform layer and written to streams: the
// vertical coordinate comes first, rectangles are {top, left, bottom, right}, and there
// is nothing else in them. Shared rules:
//   inside:  top <= v < bottom and left <= h < right (bottom and right edges excluded)
//   empty:   right <= left or bottom <= top
//   valid:   left <= right and top <= bottom (zero width or height is valid but empty)
//   corners: 0 (top, left), 1 (bottom, right), 2 (top, right), 3 (bottom, left);
//            any other number gives the point (0, 0)
// Integer arithmetic wraps in the width of the type; float arithmetic rounds to float.
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct FRect;

struct QDPoint {
    int16_t v = 0;
    int16_t h = 0;

    QDPoint Plus(QDPoint other) const;
    QDPoint Minus(QDPoint other) const;
    bool operator!=(const QDPoint& other) const { return v != other.v || h != other.h; }
};

struct QDRect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;

    QDRect Copy() const { return *this; }
    QDPoint Corner(int corner) const;
    void MoveBy(QDPoint delta);   // both corners + delta
    void Offset(QDPoint delta);   // both corners - delta (note: the float Offset adds)
    void Inset(QDPoint delta);    // top/left + delta, bottom/right - delta
    // Overlap of the two; (0, 0, 0, 0) when that is not valid. Zero width or height is kept.
    QDRect Intersection(const QDRect& other) const;
    QDRect Union(const QDRect& other) const;   // no validity check
    bool IsEmpty() const;
    bool IsValid() const;
    void Normalize();                          // swaps inverted sides
    int16_t Extent(bool horizontal) const;     // width when true, height when false
    bool Contains(QDPoint p) const;
    bool ContainsRect(const QDRect& inner) const;
};

struct VPoint {
    int32_t v = 0;
    int32_t h = 0;

    VPoint Plus(VPoint other) const;
    VPoint Minus(VPoint other) const;
    QDPoint ToQDPoint() const;   // each coordinate clamped to [-32768, 32767]
};

struct VRect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    VRect() = default;
    constexpr VRect(int32_t t, int32_t l, int32_t b, int32_t r) : top(t), left(l), bottom(b), right(r) {}
    explicit VRect(const QDRect& r) { SetFromQDRect(r); }

    VPoint Corner(int corner) const;
    void MoveBy(VPoint delta);     // both corners + delta
    void MoveBack(VPoint delta);   // both corners - delta
    void Inset(VPoint delta);
    VRect Intersection(const VRect& other) const;
    bool IsEmpty() const;
    bool IsValid() const;
    int32_t Extent(bool horizontal) const;
    bool Contains(VPoint p) const;
    // Midpoint of the vertical (false) or horizontal (true) span, halved toward zero.
    int32_t Middle(bool horizontal) const;

    QDRect ToQDRect() const;             // each side clamped to 16 bits
    void SetFromQDRect(const QDRect& r);
    void SetFromFRect(const FRect& r);   // each side truncated toward zero
};

struct FPoint {
    float v = 0.0f;
    float h = 0.0f;

    FPoint Plus(FPoint other) const;
    FPoint Minus(FPoint other) const;
    FPoint& operator+=(const FPoint& other);
    FPoint& operator-=(const FPoint& other);
    bool operator==(const FPoint& other) const { return v == other.v && h == other.h; }
    bool operator!=(const FPoint& other) const { return !(*this == other); }
    // Each coordinate: -32768 at or below -32768 or when not a number, 32767 at or above
    // 32767, else truncated toward zero.
    QDPoint ToQDPoint() const;
    void Normalize();   // to unit length; a zero point stays zero
};

inline FPoint ToFPoint(QDPoint p) { return FPoint{float(p.v), float(p.h)}; }

struct FRect {
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;

    FRect() = default;
    constexpr FRect(float t, float l, float b, float r) : top(t), left(l), bottom(b), right(r) {}
    explicit FRect(const QDRect& r) { SetFromQDRect(r); }

    FPoint Corner(int corner) const;
    void Offset(FPoint delta);      // both corners + delta
    void MoveBack(FPoint delta);    // both corners - delta
    void Inset(FPoint delta);
    // As the integer forms; a comparison with a side that is not a number takes the
    // other rectangle's side.
    FRect Intersection(const FRect& other) const;
    FRect Union(const FRect& other) const;
    bool IsEmpty() const;
    bool IsValid() const;
    void Normalize();
    float Extent(bool horizontal) const;
    FPoint Size() const;     // {height, width}
    FPoint Centre() const;

    QDRect ToQDRect() const;   // as FPoint::ToQDPoint
    void SetFromQDRect(const QDRect& r);
    void SetFromVRect(const VRect& r);   // each side rounded to the nearest float

    // Clip outcode: 8 below, 4 above; plus 2 right of, 1 left of the rectangle. Edges
    // count as inside; a coordinate that is not a number adds nothing.
    int OutCode(FPoint p) const;
    // Crossings of segment a-b with the lines of the four sides, candidates taken side by
    // side (left, right, top, bottom), not along the segment. Returns the number accepted
    // (0 to 4; a corner counts once per side); the first goes to `first`, each later one
    // overwrites `second`.
    int IntersectSegment(FPoint a, FPoint b, FPoint& first, FPoint& second) const;
};

struct TDoubleRect {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;

    // Horizontal first: top <= y < bottom and left <= x < right.
    bool ContainsPoint(double x, double y) const;
    // Overlap of non-zero area; a side that is not a number is passed over when taking
    // the larger top/left and the smaller bottom/right.
    bool Intersects(const TDoubleRect& other) const;
};

// The records' layout is part of the streams and of the calls into the platform layer.
static_assert(std::is_standard_layout_v<QDPoint> && std::is_trivially_copyable_v<QDPoint>);
static_assert(std::is_standard_layout_v<QDRect> && std::is_trivially_copyable_v<QDRect>);
static_assert(std::is_standard_layout_v<VRect> && std::is_trivially_copyable_v<VRect>);
static_assert(std::is_standard_layout_v<FRect> && std::is_trivially_copyable_v<FRect>);
static_assert(std::is_standard_layout_v<TDoubleRect> && std::is_trivially_copyable_v<TDoubleRect>);
static_assert(sizeof(QDPoint) == 4 && offsetof(QDPoint, v) == 0 && offsetof(QDPoint, h) == 2);
static_assert(sizeof(QDRect) == 8 && offsetof(QDRect, left) == 2 && offsetof(QDRect, right) == 6);
static_assert(sizeof(VPoint) == 8 && offsetof(VPoint, h) == 4);
static_assert(sizeof(VRect) == 16 && offsetof(VRect, bottom) == 8);
static_assert(sizeof(FPoint) == 8 && offsetof(FPoint, h) == 4);
static_assert(sizeof(FRect) == 16 && offsetof(FRect, bottom) == 8);
static_assert(sizeof(TDoubleRect) == 32 && offsetof(TDoubleRect, right) == 24);
