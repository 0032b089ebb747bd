// The planet mapper's geometry: mesh density, cull margin, level tiles, texture coordinates,
// the triangles of a quad and the software shading codes.
#include <algorithm>
#include <cmath>

#include "solarsystem/surface/planet_mapper.h"
#include "solarsystem/surface/planet_surface_chunker.h"

bool TPlanetMapper::sFailBuffers = false;

void TPlanetMapper::FailBufferAllocationForTesting(bool fail) { sFailBuffers = fail; }

double TPlanetMapper::LevelSizeFor(double diameter, double distance, double radius) {
    double h = std::fabs(distance - radius);
    if (h < 0.001 * radius) h = 0.001 * radius;
    return (0.7 * radius / h + 1.0) * diameter;
}

int32_t TPlanetMapper::MeshRows(double size) {
    const double root = std::sqrt(std::max(size, 0.0)) * 1.3;
    int32_t n = root < 12.0 ? 12 : root > 300.0 ? 300 : int32_t(root);
    if (n % 2 != 0) ++n;
    return std::min(n, 300);
}

int32_t TPlanetMapper::CullMargin(double radius, double distance, int32_t columns, double pixelsPerRadian) {
    const double above = distance - radius;
    if (!(above > 0.0) || columns <= 0) return 1;
    const double margin = (2.0 * 3.141592653589793 * radius / columns) / above * pixelsPerRadian;
    if (!(margin >= 1.0)) return 1;
    return margin > 1310700.0 ? 1310700 : int32_t(margin);
}

TShadeCodes TPlanetMapper::ShadeCodes(double darkSideBrightness, float s1, float s2, float s3, float s4) {
    TShadeCodes codes;
    if (darkSideBrightness > 0.99) return codes;
    const std::array<uint8_t, 256>& tone = GetToneTable();
    const double k = 256.0 * darkSideBrightness + 256.0;
    auto q = [&](float s) { return tone[size_t(std::clamp(int32_t(double(s) * k), 0, 255))]; };
    codes.mode = 600;
    codes.packed = (uint32_t(q(s1)) << 24) | (uint32_t(q(s2)) << 16) | (uint32_t(q(s3)) << 8) | uint32_t(q(s4));
    return codes;
}

int32_t TPlanetMapper::CoveringTile(int32_t baseTile, int32_t baseTiles, int32_t levelTiles) {
    // A level with more tiles than the base would divide by zero: it cannot cover.
    if (levelTiles <= 0 || baseTiles < levelTiles) return 0;
    return (baseTile - 1) / (baseTiles / levelTiles) + 1;
}

void TPlanetMapper::TileTexCoords(int32_t gridColumns, int32_t gridRows, int32_t levelColumns, int32_t levelRows,
                                  int32_t column, int32_t row, float (&st)[4][2]) {
    const int32_t qc = std::max(1, gridColumns / std::max(1, levelColumns));
    const int32_t qr = std::max(1, gridRows / std::max(1, levelRows));
    const float s0 = float(column % qc) / float(qc), s1 = s0 + 1.0f / float(qc);
    const float t0 = float(row % qr) / float(qr), t1 = t0 + 1.0f / float(qr);
    const float coords[4][2] = {{s0, t0}, {s1, t0}, {s0, t1}, {s1, t1}};
    std::copy(&coords[0][0], &coords[0][0] + 8, &st[0][0]);
}

void TPlanetMapper::AppendQuad(const TSurfaceCorner (&k)[4], const float (&st)[4][2], const float (&view)[3],
                               std::vector<TSurfaceTriangle>& out) {
    // Corners k00, k10, k01, k11.
    static constexpr int kOrder[2][3] = {{0, 2, 3}, {0, 3, 1}};
    for (const auto& order : kOrder) {
        TSurfaceTriangle triangle;
        float sum[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            const TSurfaceCorner& c = k[order[i]];
            TSurfaceVertex& v = triangle.v[i];
            std::copy(c.normal, c.normal + 3, v.normal);
            v.x = c.point.h;
            v.y = c.point.v;
            v.s = st[order[i]][0];
            v.t = st[order[i]][1];
            v.shade = std::max(0.0f, -c.sunCosine);
            for (int a = 0; a < 3; ++a) sum[a] += c.normal[a];
        }
        // Against the view direction, so that ascending keys draw the far-facing first.
        triangle.key = -(sum[0] * view[0] + sum[1] * view[1] + sum[2] * view[2]);
        out.push_back(triangle);
    }
}
