#pragma once
// A body's surface cut into a latitude-longitude grid of quads: row 0 at the north pole,
// column 0 at longitude 180° and columns growing with longitude. For one view it answers
// which quads can be seen, through the chunk grid's seed fill, and caches each grid corner's
// screen point, normal and lighting for the draw that follows.
#include <cstdint>
#include <vector>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "stars/chunks/bitmap_chunker.h"

class TDynamicPlanet;

// Corner flags.
enum : uint32_t {
    kCornerVisibleInBounds = 1,   // faces the observer and its screen point lies inside the bounds
    kCornerFacing = 2,
    kCornerProjectedInBounds = 4,
    kCornerComputed = 16,         // may be cached
};

struct TSurfaceCorner {
    FPoint point;                  // pixels
    float normal[3] = {0, 0, 0};   // unit, from the centre, OpenGL eye axes
    uint32_t flags = 0;
    float sunCosine = 0;           // against the sunlight's travel: negative on the day side
    float distance = 0;            // from the observer, AU
};

// One stub of the rotation axis: from the pole outward, on screen.
struct TAxisStub {
    FPoint from, to;
    bool north = true;
};

class TPlanetSurfaceChunker : public TBitMapChunker {
public:
    TPlanetSurfaceChunker(int32_t columns, int32_t rows, const FRect* bounds, TDynamicPlanet* body);
    ~TPlanetSurfaceChunker() override;

    // Points the chunker at another body, view and bounds; the grid stays.
    void SetBody(TDynamicPlanet* body, const FRect* bounds);
    void SetView(const TBodyScreenView& view) { mView = view; }
    const TBodyScreenView& GetView() const { return mView; }
    TDynamicPlanet* GetBody() const { return mBody; }

    TSurfaceCorner GetCorner(int32_t column, int32_t row);
    bool HasCornerCache() const { return !mCorners.empty(); }

    // The body's rotation axis beyond the poles (1 to 1.25 polar radii); with frontOnly, a
    // pole that faces away or cannot be projected gives no stub.
    std::vector<TAxisStub> AxisStubs(bool frontOnly);

    void BuildCornerCache() override;
    void FreeCornerCache() override;
    bool ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) override;
    bool PointToCell(const FPoint& point, GridCell& cell) override;
    bool ProjectDirection(const TCartesian& direction, FPoint& point) override;
    bool FindSeedCell(VRect rect, GridCell& cell) override;

    // The cell holding a body-fixed surface point (AU).
    void SurfacePointToCell(const TCartesian& point, GridCell& cell) const;
    // Scaled radius and polar factor 1 - flattening (both 1 without a body).
    void BodyShape(double& radius, double& polar) const;

    // Test seam: the cache's allocation fails as memory running out would.
    static void FailCacheAllocationForTesting(bool fail);

private:
    TCartesian GetBodyPoint(int32_t column, int32_t row) const;
    TSurfaceCorner ComputeCorner(const TCartesian& bodyPoint) const;

    std::vector<TSurfaceCorner> mCorners;   // (columns + 1) x (rows + 1); empty: no cache
    std::vector<bool> mCornerKnown;
    FRect mBounds;
    TDynamicPlanet* mBody;
    TBodyScreenView mView;
    std::vector<double> mCosLatitude, mSinLatitude, mCosLongitude, mSinLongitude;
};
