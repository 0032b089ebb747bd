/*
 * Turns directions between the catalogue frame and the boundary frame, packs them into 12 bytes,
 * and tests them against outlines. GridCellOf takes a boundary-frame direction to its lookup cell.
 * For the exact test OutlineSum adds up EdgeCrossing over the closed outline, and SumMeansInside
 * judges the sum. The functions keep no state, and the two edge walkers return boundary-frame
 * points, which a caller has to turn with ToCatalogueFrame before projecting them.
 */
#include "layers/constellations/constellation_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace constellation_geometry {

// The matrix is a rotation, so its transpose is its inverse: the same table read by columns undoes
// ToCatalogueFrame.
TCartesian ToBoundaryFrame(const TCartesian& p) {
    const auto& m = kToCatalogueFrame;
    return TCartesian(m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
                      m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z);
}

TCartesian ToCatalogueFrame(const TCartesian& q) {
    const auto& m = kToCatalogueFrame;
    return TCartesian(m[0][0] * q.x + m[0][1] * q.y + m[0][2] * q.z, m[1][0] * q.x + m[1][1] * q.y + m[1][2] * q.z,
                      m[2][0] * q.x + m[2][1] * q.y + m[2][2] * q.z);
}

void PackDirection(const TCartesian& v, uint8_t out[12]) {
    const double c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k) {
        // The clamp keeps 1.0 within a signed 32-bit value: 2147483648 becomes 2147483647, is
        // stored as 7F FF FF FF, and unpacks a hair under 1.
        const auto u = uint32_t(int32_t(std::clamp(std::round(c[k] * 2147483648.0), -2147483647.0, 2147483647.0)));
        for (int b = 0; b < 4; ++b) out[4 * k + b] = uint8_t(u >> (24 - 8 * b));
    }
}

TCartesian UnpackDirection(const uint8_t* p) {
    double c[3];
    for (int k = 0; k < 3; ++k) {
        const uint32_t u = uint32_t(p[4 * k]) << 24 | uint32_t(p[4 * k + 1]) << 16 | uint32_t(p[4 * k + 2]) << 8 |
                           p[4 * k + 3];
        c[k] = double(int32_t(u)) / 2147483648.0;
    }
    return TCartesian(c[0], c[1], c[2]);
}

bool GridCellOf(const TCartesian& q, int& column, int& row) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return false;
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (length == 0.0) return false;
    const double lon = std::atan2(q.y, q.x);
    const double lat = std::asin(std::clamp(q.z / length, -1.0, 1.0));
    // Rounded down, not toward zero: a western longitude belongs to the column it lies in.
    int c = int(std::floor(double(kColumns) * lon / (2.0 * std::numbers::pi)));
    // One degree west gives floor(-0.17) = -1 and so column 59.
    if (c < 0) c += kColumns;
    // Latitude 0 gives 22.5 and row 22; the south pole gives 45, which the clamp below brings back
    // to 44.
    int r = int(double(kRows) * (0.5 - lat / std::numbers::pi));
    column = std::clamp(c, 0, kColumns - 1);
    row = std::clamp(r, 0, kRows - 1);
    return true;
}

// The sign tells which way the edge runs round p. North along the eastern side and west along the
// northern side give +1 each, so a point within a plain four-sided outline sums to +4, or to -4
// with the order of points reversed.
int EdgeCrossing(const TCartesian& p, const TCartesian& a, const TCartesian& b) {
    const TCartesian d(b.x - a.x, b.y - a.y, b.z - a.z);
    const double ra = std::sqrt(a.x * a.x + a.y * a.y);
    const double rp = std::sqrt(p.x * p.x + p.y * p.y);
    TCartesian q;
    if (std::fabs(a.z - b.z) < 1e-6) {
        if (rp == 0.0) return 0;   // p on the pole meets no parallel edge
        q.Set(p.x * ra / rp, p.y * ra / rp, a.z);
        const double ab = a.x * b.x + a.y * b.y;
        // q must be nearer to each end than the ends are to each other; a meridian that runs
        // through an end does not count.
        if (!(a.x * q.x + a.y * q.y > ab && b.x * q.x + b.y * q.y > ab)) return 0;
    } else {
        if (!(std::fmin(a.z, b.z) < p.z && p.z < std::fmax(a.z, b.z)) || ra == 0.0) return 0;
        q.Set(a.x * rp / ra, a.y * rp / ra, p.z);
    }
    TCartesian c;
    c.SetCross(p, q);
    return c.x * d.x + c.y * d.y + c.z * d.z > 0.0 ? 1 : -1;
}

int OutlineSum(const TCartesian& p, std::span<const TCartesian> outline) {
    if (outline.empty()) return 0;
    int sum = 0;
    for (size_t k = 1; k < outline.size(); ++k) sum += EdgeCrossing(p, outline[k - 1], outline[k]);
    return sum + EdgeCrossing(p, outline.back(), outline.front());
}

// Exactly +4 or -4 passes for every entry. Other non-zero sums are inside for ordinary entries,
// while a polar entry goes by the sign: +2 is inside for kNorthPolarEntry and outside for
// kSouthPolarEntry.
bool SumMeansInside(int sum, uint32_t entry) {
    if (sum != 0 && sum != 4 && sum != -4) {
        if (entry == kSouthPolarEntry) sum = sum < 0 ? -4 : 0;
        else if (entry == kNorthPolarEntry) sum = sum > 0 ? 4 : 0;
        else sum = 4;
    }
    return sum != 0;
}

std::vector<TCartesian> ParallelEdgePoints(const TCartesian& a, const TCartesian& b) {
    constexpr double kStep = 5.0 * std::numbers::pi / 180.0;
    const double la = std::atan2(a.y, a.x), lb = std::atan2(b.y, b.x), d = lb - la;
    const TCartesian* start = &a;
    const TCartesian* end = &b;
    double span = d;
    if (std::fabs(d) > std::numbers::pi) {
        if (d >= 0) {
            start = &b, end = &a;
            // Ends at -170 and 170 degrees differ by 340, so the walk starts at 170 and spans 20
            // degrees eastward.
            span = d - 2 * std::numbers::pi;
        } else {
            span = d + 2 * std::numbers::pi;
        }
    } else if (d < 0) {
        start = &b, end = &a;
    }
    const int k = int(std::fabs(span) / kStep);
    std::vector<TCartesian> points{*start};
    const double c = 0.9961946979147357, s = 0.08715574261134292;   // cos and sin of 5 degrees
    TCartesian p = *start;
    // A 12 degree span has k = 2 and yields points at 0, 5 and 12; stopping one step early avoids
    // a tiny last piece.
    for (int i = 1; i < k; ++i) {
        p = TCartesian(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
        points.push_back(p);
    }
    points.push_back(*end);
    return points;
}

std::vector<TCartesian> MeridianEdgePoints(const TCartesian& a, const TCartesian& b, int pieces) {
    pieces = std::max(pieces, 1);
    std::vector<TCartesian> points{a};
    for (int i = 1; i < pieces; ++i) {
        const double t = double(i) / pieces;
        TCartesian p((1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z);
        const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // The split is even along the chord, and the division brings the point back to unit
        // length. The midpoint of two opposite ends has no length and is left as it is.
        if (length > 0) p = TCartesian(p.x / length, p.y / length, p.z / length);
        points.push_back(p);
    }
    points.push_back(b);
    return points;
}

}  // namespace constellation_geometry
