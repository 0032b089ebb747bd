/*
 * Draws textured triangles and parallelograms row by row into a pixel map. Rasterize fits an
 * affine map from destination to texture coordinates, finds where the edges cross each row's
 * centre and hands the stretch between them to a Span function, chosen once per call by depth and
 * mode. The span steps through the texture in 16.16 fixed point and combines texels with the
 * destination. Lit mode fits a second plane for the light with the same solver. The ambient level
 * and the filter switch are shared state read during a call, so they must be set before drawing.
 */
#include "render/pixels/rasteriser.h"
#include "foundation/core/numeric_convert.h"
#include "render/pixels/colour_ops.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Added to each corner's intensity in lit mode, or used alone when no corner intensities are
// given.
double gAmbient = 0.0;
bool gFilteredSampling = false;

template <class Pixel>
Pixel Load(const uint8_t* p) {
    Pixel v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class Pixel>
void Store(uint8_t* p, uint32_t v) {
    const Pixel narrow = Pixel(v);
    std::memcpy(p, &narrow, sizeof narrow);
}

// Texel (u, v) in 16.16 of the source, or null outside it: rows and columns are checked
// on their own, so no coordinate wraps into a neighbouring row.
template <class Pixel>
const uint8_t* Texel(const TPixMapView& source, int32_t u, int32_t v) {
    // The shift rounds down, so u = -1 gives column -1 and is rejected, where a division would
    // give column 0.
    const int32_t column = u >> 16, row = v >> 16;
    if (column < 0 || row < 0 || column >= source.Width() || row >= source.Height()) return nullptr;
    return source.base + int64_t(row) * source.rowBytes + int64_t(column) * int32_t(sizeof(Pixel));
}

// Per-call parameters of the span operations.
struct SpanArgs {
    uint32_t key, factor, replacement, tint, format;
    int32_t light, lightStep;   // 16.16, mode 600
    bool filtered;              // bilinear sampling in the add and lit modes
};

// These three wrappers choose the 16- or 32-bit routine; the format matters only at 16 bits.
uint32_t Scale(uint32_t factor, uint32_t pixel, uint32_t format, int depth) {
    return depth == 16 ? ScaleColor16(factor, pixel, format) : ScaleColor32(factor, pixel);
}
uint32_t AddScaled(uint32_t factor, uint32_t s, uint32_t d, uint32_t format, int depth) {
    return depth == 16 ? AddScaledColor16(factor, s, d, format) : AddScaledColor32(factor, s, d);
}
uint32_t Tint(uint32_t factor, uint32_t p, uint32_t tint, uint32_t format, int depth) {
    return depth == 16 ? SoftMaxTint16(factor, p, tint, format) : SoftMaxTint32(factor, p, tint);
}

// The four texels around (u - 0.5, v - 0.5) weighted by their overlaps and by scale (16.16,
// the factor or the light). A negative column reads column 0; a neighbour outside the
// texture repeats the neighbour read before it (the first, the texel at (u, v)).
template <class Pixel>
uint32_t Bilinear(const TPixMapView& source, int32_t u, int32_t v, uint32_t scale, uint32_t format) {
    // Texel centres lie at half positions, so half a texel is taken off first. At u = v = 1.5
    // texels the fractions become 0, and texel (1, 1) gets all the weight.
    const int32_t us = u - 0x8000, vs = v - 0x8000;
    const int32_t column = us >> 16, row = vs >> 16;
    const uint32_t fx = uint32_t(us) & 0xFFFF, fy = uint32_t(vs) & 0xFFFF;
    // Fractions are cut to 14 bits so that the product of two, at most 2^28, fits in 32 bits; the
    // shift by 12 below brings it back to 16.16, with 65536 for a full overlap.
    const uint32_t across[2] = {(0x10000 - fx) >> 2, fx >> 2};
    const uint32_t down[2] = {(0x10000 - fy) >> 2, fy >> 2};
    const uint8_t* centre = Texel<Pixel>(source, u, v);
    uint32_t previous = centre != nullptr ? Load<Pixel>(centre) : 0;
    uint32_t pixels[4], weights[4];
    for (int k = 0; k < 4; ++k) {
        const int32_t c = std::max(column + (k & 1), 0), r = row + (k >> 1);
        // The order is top left, top right, bottom left, bottom right. Below the last row both
        // bottom reads fail, so both repeat the top right texel.
        if (const uint8_t* texel = Texel<Pixel>(source, c << 16, r << 16)) previous = Load<Pixel>(texel);
        pixels[k] = previous;
        const uint32_t overlap = (across[k & 1] * down[k >> 1]) >> 12;
        // This is overlap x scale / 65536, with the shift split in two. The scale is thereby
        // already in the weights, and callers must not apply it again.
        weights[k] = uint32_t((uint64_t(overlap) * (scale >> 4)) >> 12);
    }
    if constexpr (sizeof(Pixel) == 2) return WeightedSum16(pixels, weights, format);
    else return WeightedSum32(pixels, weights);
}

// One span: `count` destination pixels from `out`, texture stepping (du, dv) from (u, v).
template <class Pixel, int32_t Mode>
void Span(uint8_t* out, int32_t count, int32_t u, int32_t v, int32_t du, int32_t dv, const TPixMapView& source,
          SpanArgs args) {
    // Depth and mode are template arguments, so the branches on them are settled at compile time
    // and not tested for each pixel.
    constexpr int depth = int(sizeof(Pixel)) * 8;
    for (int32_t i = 0; i < count; ++i, out += sizeof(Pixel), u += du, v += dv) {
        const uint8_t* texelAddress = Texel<Pixel>(source, u, v);
        // The light moves on before any `continue`, so a skipped pixel does not put the rest of
        // the row out of step.
        const int32_t light = args.light;
        args.light += args.lightStep;
        if constexpr (depth > 8 && Mode == kRasterLit) {
            if (args.filtered && args.tint == 0) {
                // This path comes before the outside test, so it also stores a pixel where (u, v)
                // is off the texture, blended from whatever neighbours exist. Negative light is
                // raised to 0, as the conversion to unsigned would make it a huge factor.
                Store<Pixel>(out, Bilinear<Pixel>(source, u, v, uint32_t(std::max(light, 0)), args.format));
                continue;
            }
        }
        if (texelAddress == nullptr) continue;
        const uint32_t texel = Load<Pixel>(texelAddress);
        if constexpr (Mode == kRasterCopy) {
            // The key is not looked at in this mode, nor in the tint and lit modes.
            Store<Pixel>(out, texel);
        } else if constexpr (Mode == kRasterKeyed || (Mode == kRasterAdd && depth == 8)) {
            if (texel != args.key) Store<Pixel>(out, texel);
        } else if constexpr (Mode == kRasterRecolour) {
            // Here the tint is the colour to look for: a destination pixel changes only if it
            // equals the tint and the texel over it is not the key.
            if (texel != args.key && Load<Pixel>(out) == Pixel(args.tint)) Store<Pixel>(out, args.replacement);
        } else if constexpr (Mode == kRasterAdd) {
            if (texel == args.key) continue;
            if (args.filtered) {
                // The factor goes into the weights, so the sample is added without further
                // scaling. Only the texel at (u, v) was compared with the key; its neighbours are
                // blended whatever their value.
                const uint32_t sample = Bilinear<Pixel>(source, u, v, args.factor, args.format);
                Store<Pixel>(out, depth == 16 ? AddSaturating16(sample, Load<Pixel>(out), args.format)
                                              : AddSaturating32(sample, Load<Pixel>(out)));
            } else {
                Store<Pixel>(out, AddScaled(args.factor, texel, Load<Pixel>(out), args.format, depth));
            }
        } else if constexpr (Mode == kRasterTint) {
            // A tint of 0 means no tint. Plain scaling then applies, which at 16 bits includes the
            // smallest-pixel rule that the tint routine does not have.
            const uint32_t result = args.tint != 0 ? Tint(args.factor, texel, args.tint, args.format, depth)
                                                   : Scale(args.factor, texel, args.format, depth);
            Store<Pixel>(out, result);
        } else if constexpr (Mode == kRasterLit) {
            const uint32_t factor = uint32_t(std::max(light, 0));
            const uint32_t result = args.tint != 0 ? Tint(factor, texel, args.tint, args.format, depth)
                                                   : Scale(factor, texel, args.format, depth);
            Store<Pixel>(out, result);
        }
    }
}

using SpanFunction = void (*)(uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t, const TPixMapView&, SpanArgs);

// Returns null for an unknown mode, and for tint and lit at 8 bits, where an index cannot be
// scaled; the caller then draws nothing.
template <class Pixel>
SpanFunction SpanFor(int32_t mode) {
    switch (mode) {
    case kRasterCopy: return &Span<Pixel, kRasterCopy>;
    case kRasterKeyed: return &Span<Pixel, kRasterKeyed>;
    case kRasterRecolour: return &Span<Pixel, kRasterRecolour>;
    case kRasterAdd: return &Span<Pixel, kRasterAdd>;
    case kRasterTint: return sizeof(Pixel) == 1 ? nullptr : &Span<Pixel, kRasterTint>;
    case kRasterLit: return sizeof(Pixel) == 1 ? nullptr : &Span<Pixel, kRasterLit>;
    default: return nullptr;
    }
}

SpanFunction ChooseSpan(int32_t depth, int32_t mode) {
    switch (depth) {
    case 8: return SpanFor<uint8_t>(mode);
    case 16: return SpanFor<uint16_t>(mode);
    case 32: return SpanFor<uint32_t>(mode);
    default: return nullptr;
    }
}

// The intensity plane of the lit mode through (p, L) for the three corners.
struct LightPlane {
    double a = 0, b = 0, c = 0;

    void Build(FPoint p1, FPoint p2, FPoint p3, uint32_t packed) {
        // With no corner intensities a and b stay 0, so the light is the ambient level over the
        // whole polygon.
        if (packed == 0) {
            c = gAmbient;
            return;
        }
        auto level = [](uint32_t byte) { return std::min(double(byte & 0xFF) / 255.0 + gAmbient, 1.0); };
        // The top byte belongs to p1, the next to p2, the third to p3, and the lowest is unused.
        // With ambient 0.2, a byte of 128 gives 0.502 + 0.2 = 0.702.
        const double l1 = level(packed >> 24), l2 = level(packed >> 16), l3 = level(packed >> 8);
        AffineTextureMap plane;
        // The level travels as the horizontal texture coordinate, so its plane comes out in a, b
        // and c. The vertical one is 0 throughout.
        plane.Build(p1, p2, p3, FPoint{0, float(l1)}, FPoint{0, float(l2)}, FPoint{0, float(l3)});
        if (!plane.valid) {
            // Corners on one line define no plane, so the whole polygon gets their mean level.
            c = (l1 + l2 + l3) / 3.0;
            return;
        }
        a = plane.a;
        b = plane.b;
        c = plane.c;
    }
    double At(double x, double y) const { return a * x + b * y + c; }
};

int32_t To1616(double value) { return TruncateToInt32(value * 65536.0); }

}  // namespace

// The level is stored unclamped and applies to later lit calls until it is set again.
void SetRasterAmbient(double level) { gAmbient = level; }
void SetRasterFilteredSampling(bool on) { gFilteredSampling = on; }
double GetRasterAmbient() { return gAmbient; }

// ---- the affine map and the edges -----------------------------------------------------------

void AffineTextureMap::Build(FPoint p1, FPoint p2, FPoint p3, FPoint t1, FPoint t2, FPoint t3) {
    valid = false;
    const double x1 = p1.h, y1 = p1.v, x2 = p2.h, y2 = p2.v, x3 = p3.h, y3 = p3.v;
    // This is twice the signed area of the triangle; near 0 the corners coincide or lie on one
    // line, and the divisions below would fail.
    const double det = x1 * (y2 - y3) - y1 * (x2 - x3) + (x2 * y3 - x3 * y2);
    if (std::fabs(det) < 1e-12) return;
    // Cramer's rule on rows (x, y, 1) for the values w1, w2, w3.
    auto solve = [&](double w1, double w2, double w3, double& ca, double& cb, double& cc) {
        ca = (w1 * (y2 - y3) - y1 * (w2 - w3) + (w2 * y3 - w3 * y2)) / det;
        cb = (x1 * (w2 - w3) - w1 * (x2 - x3) + (x2 * w3 - x3 * w2)) / det;
        cc = (x1 * (y2 * w3 - y3 * w2) - y1 * (x2 * w3 - x3 * w2) + w1 * (x2 * y3 - x3 * y2)) / det;
    };
    // For corners (0, 0), (10, 0) and (0, 10) in (x, y) with horizontal texture values 0, 20 and
    // 0, the determinant is 100 and a = 200 / 100 = 2 texels per pixel, with b and c 0.
    solve(t1.h, t2.h, t3.h, a, b, c);
    solve(t1.v, t2.v, t3.v, d, e, f);
    const double coefficients[6] = {a, b, c, d, e, f};
    // The range keeps each coefficient within an int32 once multiplied by 65536. A NaN fails the
    // comparisons and makes the map invalid too.
    valid = std::all_of(coefficients, coefficients + 6, [](double k) { return k >= -32000.0 && k < 32000.0; });
}

RasterEdge::RasterEdge(FPoint from, FPoint to) : x0(from.h), y0(from.v), x1(to.h), y1(to.v) {
    horizontal = std::fabs(double(y1) - y0) < 2e-6;
    vertical = std::fabs(double(x1) - x0) < 2e-6;
    downward = y0 < y1;
    // Horizontal edges would divide by about 0, so their slope is left at 0 and IntersectRow
    // ignores them; their ends are also ends of the neighbouring edges.
    slope = horizontal || vertical ? 0.0 : (double(x1) - x0) / (double(y1) - y0);
}

bool RasterEdge::IntersectRow(double y, float& minX, float& maxX) const {
    // Both end points count as inside. At a shared corner two edges report the same place, which
    // is harmless because the range is only widened.
    if (y < std::min(y0, y1) || y > std::max(y0, y1) || horizontal) return false;
    const float x = vertical ? RoundToFloat((double(x0) + x1) * 0.5) : RoundToFloat((y - y0) * slope + x0);
    // Keeping just the smallest and largest crossing gives one span per row, which is right for
    // convex outlines such as triangles and parallelograms.
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    return true;
}

// ---- the polygon --------------------------------------------------------------------------

namespace {

void Rasterize(const TPixMapView& dst, const FPoint (&corners)[4], int cornerCount, const RasterEdge* edges,
               int edgeCount, const TPixMapView& src, FPoint t1, FPoint t2, FPoint t3, int32_t mode, SpanArgs args,
               uint32_t packedLight) {
    // Pixels are not converted between depths, so maps of different depth draw nothing.
    if (dst.base == nullptr || src.base == nullptr || dst.pixelSize != src.pixelSize) return;
    SpanFunction span = ChooseSpan(dst.pixelSize, mode);
    if (span == nullptr) return;
    const FPoint p1 = corners[0], p2 = corners[1], p3 = corners[2];
    AffineTextureMap map;
    map.Build(p1, p2, p3, t1, t2, t3);
    if (!map.valid) {
        // Every pixel takes the centroid texel.
        map = AffineTextureMap{};
        map.c = (double(t1.h) + t2.h + t3.h) / 3.0;
        map.f = (double(t1.v) + t2.v + t3.v) / 3.0;
    }
    LightPlane light;
    if (mode == kRasterLit) light.Build(p1, p2, p3, packedLight);

    double top = corners[0].v, bottom = top, left = corners[0].h, right = left;
    for (int i = 1; i < cornerCount; ++i) {
        top = std::min(top, double(corners[i].v));
        bottom = std::max(bottom, double(corners[i].v));
        left = std::min(left, double(corners[i].h));
        right = std::max(right, double(corners[i].h));
    }
    top = std::max(top, double(dst.bounds.top));
    left = std::max(left, double(dst.bounds.left));
    // The extra half keeps the last row. From top 2.9 to bottom 5.6, y takes 2.9, 3.9, 4.9 and
    // 5.9; row 5, whose centre 5.5 is inside, would be lost if the loop ended at 5.6.
    bottom = std::min(bottom + 0.5, double(dst.bounds.bottom));
    right = std::min(right + 0.5, double(dst.bounds.right));

    const int32_t width = dst.Width();
    for (double y = top; y < bottom; y += 1.0) {
        const int32_t row = TruncateToInt32(y);
        // A row is drawn only if its centre lies within the polygon: with a top of 2.7, row 2 is
        // tried at 2.5, crosses no edge and is skipped.
        const double centre = row + 0.5;
        float minX = 2000000.0f, maxX = -2000000.0f;
        bool crossed = false;
        for (int i = 0; i < edgeCount; ++i) crossed |= edges[i].IntersectRow(centre, minX, maxX);
        if (!crossed) continue;
        const double spanLeft = std::max(double(minX), left), spanRight = std::min(double(maxX), right);
        // Both ends are cut to whole columns, and the end column is not drawn. With bounds.left 0,
        // a span from 10.6 to 14.2 fills columns 10 to 13, and a neighbour starting at 14.2 begins
        // at column 14, so the two do not overlap.
        const int64_t first = TruncateToInt32(spanLeft - dst.bounds.left);
        const int64_t end = std::min<int64_t>(TruncateToInt32(spanRight - dst.bounds.left), width);
        const int64_t rowIndex = int64_t(row) - dst.bounds.top;
        if (end <= first || first < 0 || rowIndex < 0 || rowIndex >= dst.Height()) continue;
        // The start is computed afresh for each row, so rounding in the fixed-point steps does not
        // build up from row to row.
        const int32_t u = To1616(map.a * spanLeft + map.b * y + map.c);
        const int32_t v = To1616(map.d * spanLeft + map.e * y + map.f);
        // A copy for each row, because the start of the light differs between rows.
        SpanArgs rowArgs = args;
        if (mode == kRasterLit) {
            rowArgs.light = To1616(light.At(spanLeft, y));
            // One pixel to the right changes x alone, so the light grows by a, just as u and v
            // grow by the map's a and d.
            rowArgs.lightStep = To1616(light.a);
        }
        uint8_t* out = dst.base + rowIndex * dst.rowBytes + first * (dst.pixelSize / 8);
        span(out, int32_t(end - first), u, v, To1616(map.a), To1616(map.d), src, rowArgs);
    }
}

}  // namespace

void RasterizeTexturedPolygon(const TPixMapView& destination, FPoint p1, FPoint p2, FPoint p3,
                              const TPixMapView& source, FPoint t1, FPoint t2, FPoint t3, uint32_t key, int32_t mode,
                              uint32_t factor, uint32_t replacement, uint32_t tint, bool triangle) {
    // Completes the parallelogram opposite p1; FPoint takes v first. With (h, v) corners (0, 0),
    // (10, 0) and (0, 5), p4 is (10, 5). It needs no texture point, since the affine map of the
    // other three covers it.
    const FPoint p4{p2.v + p3.v - p1.v, p2.h + p3.h - p1.h};
    const FPoint corners[4] = {p1, p2, p3, p4};
    // The two zeros are the light and its step, which Rasterize fills in for each row in lit mode.
    const SpanArgs args{key, factor, replacement, tint, destination.format, 0, 0, gFilteredSampling};
    if (triangle) {
        const RasterEdge edges[3] = {RasterEdge(p1, p2), RasterEdge(p3, p1), RasterEdge(p2, p3)};
        // `factor` is passed twice because its meaning depends on the mode: a 16.16 scale in the
        // add and tint modes, the packed corner intensities in lit mode.
        Rasterize(destination, corners, 3, edges, 3, source, t1, t2, t3, mode, args, factor);
    } else {
        // The four sides go round the outline without the diagonal from p2 to p3, so each row is
        // one span across the whole shape.
        const RasterEdge edges[4] = {RasterEdge(p1, p2), RasterEdge(p3, p1), RasterEdge(p4, p3), RasterEdge(p2, p4)};
        Rasterize(destination, corners, 4, edges, 4, source, t1, t2, t3, mode, args, factor);
    }
}

void RasterizeTexturedTriangle(const TPixMapView& destination, FPoint p1, FPoint p2, FPoint p3,
                               const TPixMapView& source, FPoint t1, FPoint t2, FPoint t3, uint32_t key) {
    // Keyed mode uses only the key; the factor, replacement and tint given here have no effect.
    RasterizeTexturedPolygon(destination, p1, p2, p3, source, t1, t2, t3, key, kRasterKeyed, 65536, 0, 0, true);
}
