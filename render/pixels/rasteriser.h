#pragma once
// The software texture mapper: an affine map fills a parallelogram (or one triangle of it)
// of a destination pixel map from a source pixel map of the same depth, in one of six
// combination modes; and the one-to-one and stretched rectangle copies that skip a key
// colour. Texture coordinates, factors and light are 16.16 fixed point.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

// Pixel memory of one image: rows of rowBytes from base, covering bounds (the world
// coordinates of its pixels).
struct TPixMapView {
    uint8_t* base = nullptr;
    int32_t rowBytes = 0;
    int32_t pixelSize = 32;   // 8, 16 or 32
    uint32_t format = 0;      // 'L565' selects 5-6-5 in 16-bit work
    VRect bounds;

    int32_t Width() const { return bounds.right - bounds.left; }
    int32_t Height() const { return bounds.bottom - bounds.top; }
};

enum : int32_t {
    kRasterCopy = 100,
    kRasterKeyed = 200,
    kRasterRecolour = 300,
    kRasterAdd = 400,
    kRasterTint = 500,
    kRasterLit = 600,
};

struct AffineTextureMap {
    // u = a x + b y + c, v = d x + e y + f (x horizontal, y vertical).
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    bool valid = false;

    void Build(FPoint p1, FPoint p2, FPoint p3, FPoint t1, FPoint t2, FPoint t3);
};

struct RasterEdge {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double slope = 0;
    bool horizontal = false, vertical = false, downward = false;

    RasterEdge(FPoint from, FPoint to);
    // Widens [minX, maxX] by the edge's crossing of the row centre y; false when none.
    bool IntersectRow(double y, float& minX, float& maxX) const;
};

// Fills p1, p2, p4, p3 with p4 = p2 + p3 - p1 (only p1, p2, p3 with `triangle`) mapping p1,
// p2, p3 to the texel points t1, t2, t3. Texels outside the source leave the destination
// pixel as it is.
void RasterizeTexturedPolygon(const TPixMapView& destination, FPoint p1, FPoint p2, FPoint p3,
                              const TPixMapView& source, FPoint t1, FPoint t2, FPoint t3, uint32_t key, int32_t mode,
                              uint32_t factor, uint32_t replacement, uint32_t tint, bool triangle);
// The triangle in the keyed-copy mode.
void RasterizeTexturedTriangle(const TPixMapView& destination, FPoint p1, FPoint p2, FPoint p3,
                               const TPixMapView& source, FPoint t1, FPoint t2, FPoint t3, uint32_t key);

// One-to-one copy skipping the key; a factor below 65536 scales copied 16- and 32-bit
// pixels. 0 when the depths differ, else 1.
int32_t CopyPixMapKeyed(const TPixMapView& destination, const VRect& destinationRect, const TPixMapView& source,
                        const VRect& sourceRect, uint32_t key, uint32_t factor);
// Nearest-neighbour stretch skipping the key; mode 100 adds with saturation.
void CopyPixMapStretched(const TPixMapView& destination, const VRect& destinationRect, const TPixMapView& source,
                         VRect& sourceRect, uint32_t key, int32_t mode);
// The key with its top bit (16 bits) or alpha byte (32 bits) matching the map's first pixel.
uint32_t MatchKeyTopBits(const TPixMapView& map, uint32_t key);
// The ambient light level of the lit mode.
void SetRasterAmbient(double level);
// Bilinear sampling in the add and lit modes (off until the application turns it on).
void SetRasterFilteredSampling(bool on);
double GetRasterAmbient();
