#pragma once
// A spiral galaxy seen from outside is drawn as its upper and lower surfaces, each cut into
// screen-adaptive squares kept in a quad tree: a square splits where it is large on screen
// or where the projected surface bends away from it, squares turned away are neither split
// nor drawn, shared corners are computed once, and a corner on a coarser neighbour's edge
// is put on that edge so that no cracks open. All squares are drawn far to near as two
// triangles each, so no depth buffer is needed.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "layers/galaxies/galaxy_view.h"

// What the refinement draws with: the galaxy's view, the scene's view rectangle, the facing
// test and the textured triangle.
class TSpiralSurfaceDrawer {
public:
    virtual ~TSpiralSurfaceDrawer() = default;
    virtual const TGalaxyView* GetSurfaceView() const = 0;
    virtual FRect GetSurfaceViewRect() const = 0;
    virtual bool NeedsRefinement(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c, int32_t n,
                                 bool upper) const = 0;
    virtual void DrawSurfaceTriangle(const SGalaxyVertex& a, const SGalaxyVertex& b, const SGalaxyVertex& c,
                                     bool upper) = 0;
};

class TQuadTree {
public:
    enum : int32_t { kTopLeft, kTopRight, kBottomLeft, kBottomRight };

    TQuadTree(TQuadTree* parent, int32_t level) : mLevel(level), mParent(parent) {}
    virtual int32_t GetNodeKind() const { return 2; }

    // The node of that level holding the point (u in h, v in v), or the leaf above it.
    TQuadTree* FindNode(int32_t level, FPoint point);
    // The same, climbing first to the nearest ancestor whose bounds hold the point.
    TQuadTree* FindNodeFromHere(int32_t level, FPoint point);

    bool Contains(FPoint point) const;
    int32_t GetLevel() const { return mLevel; }
    bool IsSubdivided() const { return mSubdivided; }
    TQuadTree* GetChild(int32_t which) const { return mChildren[which]; }

protected:
    ~TQuadTree() = default;

    FRect mBounds;
    int32_t mLevel;
    bool mSubdivided = false;
    TQuadTree* mParent;
    TQuadTree* mChildren[4] = {nullptr, nullptr, nullptr, nullptr};
};

class TRenderSquare final : public TQuadTree {
public:
    // Corners given are copied; a missing one gets only its grid point.
    TRenderSquare(bool upper, FPoint origin, double size, TRenderSquare* parent, int32_t level,
                  const SGalaxyVertex* topLeft, const SGalaxyVertex* topRight, const SGalaxyVertex* bottomLeft,
                  const SGalaxyVertex* bottomRight);
    int32_t GetNodeKind() const override { return 3; }

    void Evaluate(int32_t level, TSpiralSurfaceDrawer& drawer);
    void Subdivide(bool& more, int32_t level, TSpiralSurfaceDrawer& drawer);
    void ResolveCorner(TSpiralSurfaceDrawer& drawer, SGalaxyVertex& corner, TRenderSquare* a, TRenderSquare* b);
    void FindNeighbours(TRenderSquare*& up, TRenderSquare*& left, TRenderSquare*& right, TRenderSquare*& down);
    void ExchangeVertex(SGalaxyVertex& vertex);
    void InterpolateOnEdge(SGalaxyVertex& vertex) const;
    void Finalise(TSpiralSurfaceDrawer& drawer);
    bool NeedsSplit(TSpiralSurfaceDrawer& drawer, SGalaxyVertex& centre);

    bool IsUpper() const { return mUpper; }
    bool IsDrawable() const { return mDrawable; }
    double GetSize() const { return mSize; }
    double GetMeanEyeDistance() const { return mMeanEyeDistance; }
    const SGalaxyVertex& Corner(int32_t which) const { return mCorners[which]; }

private:
    double mMeanEyeDistance = 0.0;
    bool mUpper;
    bool mDrawable = false;
    double mSize;
    FRect mScreenBounds;
    SGalaxyVertex mCorners[4];
};

// Draws both surfaces of the drawer's galaxy; the squares live only for the call (also
// when it throws). Answers how many squares were made.
int32_t DrawSpiralSurface(TSpiralSurfaceDrawer& drawer);
void Refine(TRenderSquare& root, TSpiralSurfaceDrawer& drawer);

// The process-wide list of the squares being drawn; empty between calls.
void SortRenderSquares();
void DrawRenderSquares(TSpiralSurfaceDrawer& drawer);
void ClearRenderSquares();
int32_t GetRenderSquareCount();

constexpr int32_t kDeepestSurfaceLevel = 10;
