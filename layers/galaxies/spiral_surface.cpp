/*
 * Draws the upper and lower surfaces of a galaxy as two quad trees of squares, refined where the
 * screen shows a need for it. Refine works level by level: Evaluate settles the corners of a level
 * and decides which squares are drawable, then Subdivide splits those that are too large or too
 * curved. The squares of both trees live in one shared list, which is sorted from far to near and
 * drawn as triangles, so nearer pieces cover farther ones. The list serves one drawing at a time,
 * and DrawSpiralSurface empties it on the way out.
 */
#include "layers/galaxies/spiral_surface.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/exceptions.h"

namespace {

// In pixels, compared with the mean of a square's screen width and height.
constexpr double kLargestScreenSquare = 250.0;
// In pixels, as the horizontal plus the vertical miss.
constexpr double kLargestMidpointMiss = 1.7;
// Compared with squares per grid edge, so levels 0 and 1 (1 and 2 squares) skip the facing test
// and level 2 (4 squares) is the first to take it.
constexpr double kAlwaysDrawnBelow = 3.0;

// Every square of the surfaces being drawn, roots and children alike.
std::vector<std::unique_ptr<TRenderSquare>> gRenderSquares;
bool gDrawing = false;

// Takes u first, while FPoint is filled with v first; building grid points through this helper
// keeps the two from being swapped.
FPoint Grid(double u, double v) { return FPoint{float(v), float(u)}; }

// Rectangles that merely touch do not meet, nor does one without width or height.
bool Meets(const FRect& a, const FRect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

TRenderSquare* AsSquare(TQuadTree* node) {
    return node != nullptr && node->GetNodeKind() == 3 ? static_cast<TRenderSquare*>(node) : nullptr;
}

// The returned pointer stays valid while the list grows or is sorted, since the list moves the
// owning pointers and not the squares. Parent and child links rely on this.
TRenderSquare* Append(std::unique_ptr<TRenderSquare> square) {
    gRenderSquares.push_back(std::move(square));
    return gRenderSquares.back().get();
}

// Leaves the list empty however the drawing ends.
struct TRenderListScope {
    TRenderListScope() {
        // A throw here leaves the object unconstructed, so its destructor does not run and the
        // drawing already in progress keeps its list and flag.
        if (gDrawing) ThrowLException('asrt');
        gDrawing = true;
    }
    ~TRenderListScope() {
        ClearRenderSquares();
        gDrawing = false;
    }
};

}  // namespace

// ---- the quad tree ------------------------------------------------------------------------

bool TQuadTree::Contains(FPoint p) const {
    // Left and top edges belong to the square, right and bottom edges do not, so a point on a
    // shared edge has a single owner.
    return mBounds.left <= p.h && p.h < mBounds.right && mBounds.top <= p.v && p.v < mBounds.bottom;
}

// May return a shallower node than asked for, when the tree is not split that far at the point.
// Callers that care must compare the level.
TQuadTree* TQuadTree::FindNode(int32_t level, FPoint point) {
    if (!Contains(point)) return nullptr;
    if (mLevel == level || !mSubdivided) return this;
    for (TQuadTree* child : mChildren)
        if (child != nullptr)
            if (TQuadTree* found = child->FindNode(level, point)) return found;
    return nullptr;
}

// Climbs to the nearest ancestor that holds the point and searches down from there. A point off
// the grid climbs past the root and gives null.
TQuadTree* TQuadTree::FindNodeFromHere(int32_t level, FPoint point) {
    TQuadTree* node = this;
    while (node != nullptr && !node->Contains(point)) node = node->mParent;
    return node != nullptr ? node->FindNode(level, point) : nullptr;
}

// ---- one square ---------------------------------------------------------------------------

TRenderSquare::TRenderSquare(bool upper, FPoint origin, double size, TRenderSquare* parent, int32_t level,
                             const SGalaxyVertex* topLeft, const SGalaxyVertex* topRight,
                             const SGalaxyVertex* bottomLeft, const SGalaxyVertex* bottomRight)
    : TQuadTree(parent, level), mUpper(upper), mSize(size) {
    const double u = origin.h, v = origin.v;
    const SGalaxyVertex* given[4] = {topLeft, topRight, bottomLeft, bottomRight};
    const FPoint grids[4] = {Grid(u, v), Grid(u + size, v), Grid(u, v + size), Grid(u + size, v + size)};
    for (int i = 0; i < 4; ++i) {
        if (given[i] != nullptr) {
            // Copied with its flags, so a corner that is already projected is not worked out
            // again. A missing corner gets just its grid position and waits for Evaluate.
            mCorners[i] = *given[i];
        } else {
            mCorners[i] = SGalaxyVertex{};
            mCorners[i].grid = grids[i];
        }
    }
    mBounds.left = float(u);
    mBounds.top = float(v);
    mBounds.right = float(u + size);
    mBounds.bottom = float(v + size);
}

void TRenderSquare::Evaluate(int32_t level, TSpiralSurfaceDrawer& drawer) {
    if (level == mLevel) {
        if (!mCorners[kTopLeft].projected || !mCorners[kTopRight].projected || !mCorners[kBottomLeft].projected ||
            !mCorners[kBottomRight].projected) {
            // Each corner is offered to the two neighbours whose shared edges meet in it. The
            // neighbours are looked up once, and not at all when the four corners are already
            // settled.
            TRenderSquare *up = nullptr, *left = nullptr, *right = nullptr, *down = nullptr;
            FindNeighbours(up, left, right, down);
            if (!mCorners[kTopLeft].projected) ResolveCorner(drawer, mCorners[kTopLeft], left, up);
            if (!mCorners[kTopRight].projected) ResolveCorner(drawer, mCorners[kTopRight], up, right);
            if (!mCorners[kBottomLeft].projected) ResolveCorner(drawer, mCorners[kBottomLeft], down, left);
            if (!mCorners[kBottomRight].projected) ResolveCorner(drawer, mCorners[kBottomRight], right, down);
        }
        Finalise(drawer);
    } else if (level > mLevel && mSubdivided) {
        // The cast holds because Subdivide, which sets mSubdivided, fills all four children with
        // render squares.
        for (TQuadTree* child : mChildren) static_cast<TRenderSquare*>(child)->Evaluate(level, drawer);
    }
}

void TRenderSquare::FindNeighbours(TRenderSquare*& up, TRenderSquare*& left, TRenderSquare*& right,
                                   TRenderSquare*& down) {
    // Looks up the centres of the adjoining squares, which keeps the points clear of shared edges.
    // A square of size 0.25 starting at u = 0.5 has its centre at 0.625 and looks left at 0.375.
    // The result may be a larger, unsplit square, or null at the border of the grid.
    const double cu = mBounds.left + mSize / 2.0, cv = mBounds.top + mSize / 2.0;
    up = AsSquare(FindNodeFromHere(mLevel, Grid(cu, cv - mSize)));
    left = AsSquare(FindNodeFromHere(mLevel, Grid(cu - mSize, cv)));
    right = AsSquare(FindNodeFromHere(mLevel, Grid(cu + mSize, cv)));
    down = AsSquare(FindNodeFromHere(mLevel, Grid(cu, cv + mSize)));
}

void TRenderSquare::ResolveCorner(TSpiralSurfaceDrawer& drawer, SGalaxyVertex& corner, TRenderSquare* a,
                                  TRenderSquare* b) {
    const TGalaxyView* view = drawer.GetSurfaceView();
    auto compute = [&] {
        if (view != nullptr) view->ComputeAndProject(corner, mUpper);
        else corner.projected = true;
    };
    // At the border of the grid there is at most one neighbour to ask; the corner is computed if
    // that one has no projected copy.
    if (a == nullptr || b == nullptr) {
        if (a != nullptr) a->ExchangeVertex(corner);
        if (!corner.projected && b != nullptr) b->ExchangeVertex(corner);
        if (!corner.projected) compute();
        return;
    }
    // A larger neighbour draws a straight edge past this corner. Putting the corner on that edge,
    // instead of on the true surface, avoids a crack between the two squares. If the neighbour is
    // not drawable there is no edge to match, and the corner is handled as usual.
    if (a->GetLevel() != mLevel && a->IsDrawable()) return a->InterpolateOnEdge(corner);
    if (b->GetLevel() != mLevel && b->IsDrawable()) return b->InterpolateOnEdge(corner);
    a->ExchangeVertex(corner);
    if (!corner.projected) b->ExchangeVertex(corner);
    if (!corner.projected) {
        compute();
        // Hands the new result to both neighbours, which then need not compute the same point.
        a->ExchangeVertex(corner);
        b->ExchangeVertex(corner);
    }
}

// Copies in whichever direction is useful: from the projected side to the one that is not. Exact
// comparison of the grid positions works because sizes come from halving 1.0, which gives binary
// fractions that float holds exactly down to very small squares.
void TRenderSquare::ExchangeVertex(SGalaxyVertex& vertex) {
    for (SGalaxyVertex& corner : mCorners) {
        if (corner.grid.h != vertex.grid.h || corner.grid.v != vertex.grid.v) continue;
        if (vertex.projected && !corner.projected) corner = vertex;
        else if (corner.projected && !vertex.projected) vertex = corner;
        return;
    }
}

void TRenderSquare::InterpolateOnEdge(SGalaxyVertex& vertex) const {
    const SGalaxyVertex* match[2] = {nullptr, nullptr};
    int found = 0;
    for (const SGalaxyVertex& corner : mCorners) {
        if (found == 2) break;
        // A point on an edge, but not at its end, shares one coordinate with exactly the two
        // corners of that edge. For the square 0 to 0.5, the point u = 0.5, v = 0.25 matches the
        // top right and bottom right corners.
        if (corner.grid.h == vertex.grid.h || corner.grid.v == vertex.grid.v) match[found++] = &corner;
    }
    if (found < 2) return;
    const SGalaxyVertex& p = *match[0];
    const SGalaxyVertex& q = *match[1];
    // Fraction of the way from q to p, along whichever coordinate differs. In the example above,
    // (0.25 - 0.5) / (0 - 0.5) = 0.5.
    const double t = p.grid.v != q.grid.v ? (double(vertex.grid.v) - q.grid.v) / (double(p.grid.v) - q.grid.v)
                                          : (double(vertex.grid.h) - q.grid.h) / (double(p.grid.h) - q.grid.h);
    auto mix = [t](const TCartesian& from, const TCartesian& to) {
        return TCartesian(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), from.z + t * (to.z - from.z));
    };
    // Mixed in screen space, so the point falls on the straight line drawn between the two
    // projected corners.
    vertex.screen = FPoint{float(q.screen.v + t * (p.screen.v - q.screen.v)),
                           float(q.screen.h + t * (p.screen.h - q.screen.h))};
    vertex.eyeDistance = (1.0 - t) * q.eyeDistance + t * p.eyeDistance;
    vertex.local = mix(q.local, p.local);
    vertex.offset = mix(q.offset, p.offset);
    vertex.eye = mix(q.eye, p.eye);
    vertex.visible = p.visible;
    // The interpolated mark later keeps this corner out of the curvature test in NeedsSplit.
    vertex.projected = vertex.computed = vertex.interpolated = true;
}

// Must run after the corners are settled, since it derives the sort distance, the screen box and
// drawability from them.
void TRenderSquare::Finalise(TSpiralSurfaceDrawer& drawer) {
    double sum = 0.0;
    bool anyVisible = false;
    mScreenBounds.left = mScreenBounds.right = mCorners[0].screen.h;
    mScreenBounds.top = mScreenBounds.bottom = mCorners[0].screen.v;
    for (const SGalaxyVertex& c : mCorners) {
        sum += c.eyeDistance;
        anyVisible = anyVisible || c.visible;
        mScreenBounds.left = std::min(mScreenBounds.left, c.screen.h);
        mScreenBounds.right = std::max(mScreenBounds.right, c.screen.h);
        mScreenBounds.top = std::min(mScreenBounds.top, c.screen.v);
        mScreenBounds.bottom = std::max(mScreenBounds.bottom, c.screen.v);
    }
    mMeanEyeDistance = sum * 0.25;
    mDrawable = false;
    // One visible corner is enough to keep a square that lies partly behind the viewer.
    if (!anyVisible || !Meets(mScreenBounds, drawer.GetSurfaceViewRect())) return;
    const double n = 1.0 / mSize;
    if (n < kAlwaysDrawnBelow) {
        mDrawable = true;
        return;
    }
    // Sizes are powers of one half, so the reciprocal is a whole number and nothing is cut off.
    const int32_t whole = int32_t(n);
    mDrawable = drawer.NeedsRefinement(mCorners[kTopLeft], mCorners[kTopRight], mCorners[kBottomLeft], whole, mUpper) ||
                drawer.NeedsRefinement(mCorners[kBottomRight], mCorners[kTopRight], mCorners[kBottomLeft], whole, mUpper);
}

// Fills centre when the square is drawable; Subdivide passes it on to the children, which is why
// it is projected before the size test can return.
bool TRenderSquare::NeedsSplit(TSpiralSurfaceDrawer& drawer, SGalaxyVertex& centre) {
    if (!mDrawable) return false;
    centre = SGalaxyVertex{};
    centre.grid = Grid(mBounds.left + mSize / 2.0, mBounds.top + mSize / 2.0);
    if (const TGalaxyView* view = drawer.GetSurfaceView()) view->ComputeAndProject(centre, mUpper);
    const double extent = ((mScreenBounds.right - mScreenBounds.left) + (mScreenBounds.bottom - mScreenBounds.top)) / 2.0;
    if (extent >= kLargestScreenSquare) return true;
    auto misses = [&](const SGalaxyVertex& a, const SGalaxyVertex& b) {
        // An interpolated corner lies on a neighbour's edge and not on the surface, so its miss
        // would say nothing about curvature.
        if (a.interpolated || b.interpolated) return false;
        const double mh = (double(a.screen.h) + b.screen.h) / 2.0, mv = (double(a.screen.v) + b.screen.v) / 2.0;
        // Compares the middle of a screen diagonal with the true projected centre. Corners at
        // (100, 100) and (140, 120) have their middle at (120, 110); a centre at (121, 111) misses
        // by 2 and forces a split.
        return std::abs(mh - centre.screen.h) + std::abs(mv - centre.screen.v) >= kLargestMidpointMiss;
    };
    return misses(mCorners[kTopLeft], mCorners[kBottomRight]) || misses(mCorners[kTopRight], mCorners[kBottomLeft]);
}

void TRenderSquare::Subdivide(bool& more, int32_t level, TSpiralSurfaceDrawer& drawer) {
    if (level == mLevel) {
        SGalaxyVertex centre;
        if (!NeedsSplit(drawer, centre)) return;
        const double half = mSize / 2.0;
        const double u = mBounds.left, v = mBounds.top;
        const int32_t next = level + 1;
        // Each child inherits one corner of this square and the shared centre. The two null
        // corners are midpoints of this square's edges, left to the next Evaluate because a
        // neighbour may already have them or may require interpolation.
        mChildren[kTopLeft] = Append(std::make_unique<TRenderSquare>(mUpper, Grid(u, v), half, this, next,
                                                                     &mCorners[kTopLeft], nullptr, nullptr, &centre));
        mChildren[kTopRight] = Append(std::make_unique<TRenderSquare>(mUpper, Grid(u + half, v), half, this, next,
                                                                      nullptr, &mCorners[kTopRight], &centre, nullptr));
        mChildren[kBottomLeft] = Append(std::make_unique<TRenderSquare>(
            mUpper, Grid(u, v + half), half, this, next, nullptr, &centre, &mCorners[kBottomLeft], nullptr));
        mChildren[kBottomRight] = Append(std::make_unique<TRenderSquare>(
            mUpper, Grid(u + half, v + half), half, this, next, &centre, nullptr, nullptr, &mCorners[kBottomRight]));
        mSubdivided = true;
        // Set but not cleared here, so a single split anywhere in the level asks for another
        // round.
        more = true;
    } else if (level > mLevel && mSubdivided) {
        for (TQuadTree* child : mChildren) static_cast<TRenderSquare*>(child)->Subdivide(more, level, drawer);
    }
}

// ---- the surfaces -------------------------------------------------------------------------

void Refine(TRenderSquare& root, TSpiralSurfaceDrawer& drawer) {
    int32_t level = 0;
    bool more = true;
    while (more && level < kDeepestSurfaceLevel) {
        more = false;
        // The whole level is evaluated before any of it is split. Neighbours found meanwhile are
        // therefore of the same level, or larger unsplit squares whose drawability is already
        // known.
        root.Evaluate(level, drawer);
        root.Subdivide(more, level, drawer);
        ++level;
    }
    // Settles the squares made by the last split when the depth limit ended the loop. If the loop
    // ended for lack of splits, no square has this level and the call does nothing.
    root.Evaluate(level, drawer);
}

int32_t DrawSpiralSurface(TSpiralSurfaceDrawer& drawer) {
    TRenderListScope scope;
    SGalaxyVertex corners[4];
    const FPoint grids[4] = {Grid(0, 0), Grid(1, 0), Grid(0, 1), Grid(1, 1)};
    for (int i = 0; i < 4; ++i) {
        corners[i].grid = grids[i];
        // Computed once for both surfaces: the grid corners lie outside the disc, at 1.41 times
        // its radius, where upper and lower height are both 0.
        if (const TGalaxyView* view = drawer.GetSurfaceView()) view->ComputeAndProject(corners[i], true);
    }
    for (const bool upper : {true, false}) {
        TRenderSquare* root = Append(std::make_unique<TRenderSquare>(upper, Grid(0, 0), 1.0, nullptr, 0, &corners[0],
                                                                     &corners[1], &corners[2], &corners[3]));
        Refine(*root, drawer);
    }
    // Counts parents and undrawable squares as well as those drawn.
    const int32_t made = GetRenderSquareCount();
    // Both surfaces are sorted together, since parts of one may lie in front of the other.
    SortRenderSquares();
    DrawRenderSquares(drawer);
    return made;
}

// A Shell sort with gaps 1, 4, 13, 40 and so on; 20 squares start at gap 13, and whole division by
// 3 leads back through 4 and 1 to 0. The farthest squares end up first.
void SortRenderSquares() {
    const size_t count = gRenderSquares.size();
    size_t gap = 1;
    while (gap * 3 + 1 <= count) gap = gap * 3 + 1;
    for (; gap > 0; gap /= 3) {
        for (size_t i = gap; i < count; ++i)
            for (size_t j = i; j >= gap && gRenderSquares[j - gap]->GetMeanEyeDistance() <
                                               gRenderSquares[j]->GetMeanEyeDistance();
                 j -= gap)
                std::swap(gRenderSquares[j - gap], gRenderSquares[j]);
    }
}

void DrawRenderSquares(TSpiralSurfaceDrawer& drawer) {
    for (const auto& square : gRenderSquares) {
        // Split squares stay in the list for the neighbour search, but their children are drawn in
        // their place.
        if (!square->IsDrawable() || square->IsSubdivided()) continue;
        const SGalaxyVertex& tl = square->Corner(TQuadTree::kTopLeft);
        const SGalaxyVertex& tr = square->Corner(TQuadTree::kTopRight);
        const SGalaxyVertex& bl = square->Corner(TQuadTree::kBottomLeft);
        const SGalaxyVertex& br = square->Corner(TQuadTree::kBottomRight);
        // The two triangles share the diagonal from top left to bottom right and together cover
        // the square.
        drawer.DrawSurfaceTriangle(tl, tr, br, square->IsUpper());
        drawer.DrawSurfaceTriangle(tl, bl, br, square->IsUpper());
    }
}

// Destroys the squares, so root and child pointers taken earlier must not be used afterwards.
void ClearRenderSquares() { gRenderSquares.clear(); }

int32_t GetRenderSquareCount() { return int32_t(gRenderSquares.size()); }
