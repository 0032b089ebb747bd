/*
 * Finds the cells of a longitude and latitude grid that a view shows, by growing outwards from one
 * cell under the view. UpdateWantedCells drives it: FindSeedCell unprojects a screen point to the
 * seed, SeedFill spreads from there, and FoldWrappedColumns removes duplicate copies. IsCellToFill
 * decides on a cell and MarkCell, supplied by the derived class, records it; the fill ends because
 * a marked cell is refused the next time. Projection, view rectangle, seed and range are members
 * that these steps share, so their order matters.
 */
#include "stars/chunks/chunk_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "foundation/core/exceptions.h"
#include "scene/view/grid_projection.h"

namespace {

// Outcodes of the clipping test: 8 right, 4 left, plus 2 below, 1 above; 0 inside.
int OutCodeOf(const FRect& r, FPoint p) {
    int code = 0;
    if (p.h > r.right) code = 8;
    else if (p.h < r.left) code = 4;
    if (p.v > r.bottom) code += 2;
    else if (p.v < r.top) code += 1;
    return code;
}

}  // namespace

// Divides the smaller difference by the larger, so s stays within -1 to 1 and the divisor is not
// 0. True means s is dx / dy: from (0, 0) to (2, 8) it is 0.25. Equal differences, including two
// identical points, give 1 or -1 without dividing.
bool SlopeOf(FPoint a, FPoint b, float& s) {
    const float dx = b.h - a.h, dy = b.v - a.v;
    if (std::fabs(dy) > std::fabs(dx)) {
        s = dx / dy;
        return true;
    }
    if (std::fabs(dy) < std::fabs(dx)) {
        s = dy / dx;
        return false;
    }
    s = ((dx >= 0) == (dy >= 0)) ? 1.0f : -1.0f;
    return true;
}

TChunkerBase::TChunkerBase(int32_t frameNumber, int32_t columns, int32_t rows, void* owner)
    : mOwner(owner), mFrame(frameNumber), mColumns(columns), mRows(rows), mExtended(3 * columns) {
    mStack.reserve(size_t(std::clamp(rows, 50, 500)));
}

bool TChunkerBase::IsWantedWithPoles(int32_t column, int32_t row) const {
    // A pole row gives the same answer for any column: column 0 stands for the row, and its three
    // copies are asked because folding may have kept any one of them.
    if (row == 0) return FirstRowWanted();
    if (row == mRows - 1) return LastRowWanted();
    return IsWanted(column, row);
}

bool TChunkerBase::LastRowWanted() const {
    return IsWanted(0, mRows - 1) || IsWanted(mColumns, mRows - 1) || IsWanted(2 * mColumns, mRows - 1);
}

bool TChunkerBase::FirstRowWanted() const {
    return IsWanted(0, 0) || IsWanted(mColumns, 0) || IsWanted(2 * mColumns, 0);
}

void TChunkerBase::NoteMarked(int32_t column, int32_t row) {
    if (!mSeedReached && column == mSeedColumn && row == mSeedRow) mSeedReached = true;
    if (column >= mRange.endColumn) mRange.endColumn = column + 1;
    if (column < mRange.firstColumn) mRange.firstColumn = column;
    if (row >= mRange.endRow) mRange.endRow = row + 1;
    if (row < mRange.firstRow) mRange.firstRow = row;
}

void TChunkerBase::UpdateWantedCells(TGridProjection* projection, const VRect& viewRect, bool resetCornerCache) {
    mView = FRect(float(viewRect.top), float(viewRect.left), float(viewRect.bottom), float(viewRect.right));
    if (mColumns == 1) {
        WantAll();
        return;
    }
    try {
        // Cached corners belong to the projection they were made with, so the reset may be left
        // out only while that projection is unchanged.
        if (resetCornerCache) BuildCornerCache();
        SetProjection(projection);
        // Must come before FindSeedCell, which sets the range to the seed cell; clearing later
        // would wipe that. With no seed the set stays empty.
        ClearWanted();
        GridCell seed;
        if (!FindSeedCell(viewRect, seed)) return;
        SeedFill(seed.column, seed.row);
    } catch (const LException&) {
        // What was marked stays wanted.
    }
    // The seed cell is marked without a bounds test, and folding may read cells straight from the
    // range, so the range is cut to the grid first.
    mRange.firstColumn = std::max(mRange.firstColumn, 0);
    mRange.endColumn = std::min(mRange.endColumn, mExtended);
    mRange.firstRow = std::max(mRange.firstRow, 0);
    mRange.endRow = std::min(mRange.endRow, mRows);
    FoldWrappedColumns();
}

void TChunkerBase::ChunkCellOf(double longitude, double latitude, GridCell& cell) const {
    // With 36 columns a longitude of -0.1 gives -0.57, floored to -1 and moved to column 35. With
    // 18 rows latitude 0 gives row 9, and the south pole gives 18, which is pulled back to the
    // last row, 17.
    double column = std::floor(mColumns * longitude * 0.15915494309189535);
    if (column < 0) column += mColumns;
    cell.column = int32_t(std::clamp(column, -2147483647.0, 2147483647.0));
    int32_t row = int32_t(mRows * (0.5 - latitude * 0.3183098861837907));
    if (row >= mRows) row = mRows - 1;
    if (row < 0) row = 0;
    cell.row = row;
}

TWantedRange TChunkerBase::SetRangeOfBox(double northLatitude, double southLatitude, double westLongitude,
                                         double eastLongitude) {
    GridCell a, b;
    ChunkCellOf(westLongitude, northLatitude, a);
    ChunkCellOf(eastLongitude, southLatitude, b);
    // A box across longitude 0 runs on into the next copy: with 36 columns, 355 to 5 degrees gives
    // columns 35 and 0, the latter becomes 36, and the range is 35 to 37, end exclusive.
    if (a.column > b.column) b.column += ColumnCount();
    SetRange(TWantedRange{a.row, a.column, b.row + 1, b.column + 1});
    return mRange;
}

void TChunkerBase::CellOfDirection(const TCartesian& v, GridCell& cell) const {
    double longitude = (v.x == 0 && v.y == 0) ? 0.0 : std::atan2(v.y, v.x);
    if (longitude < 0) longitude += 2 * std::numbers::pi;
    // Adding a full turn to a tiny negative angle can round to exactly one turn, which would be a
    // column past the end.
    if (std::isnan(longitude) || longitude >= 2 * std::numbers::pi) longitude = 0;
    // Expects a unit vector; fabs keeps the root real when rounding leaves z just over 1.
    double latitude = std::atan2(v.z, std::sqrt(std::fabs(1.0 - v.z * v.z)));
    if (std::isnan(latitude)) latitude = 0;
    ChunkCellOf(longitude, latitude, cell);
}

void TChunkerBase::CellCornerSpherical(const GridCell& cell, double& longitude, double& latitude) const {
    longitude = cell.column * 2 * std::numbers::pi / mColumns;
    latitude = std::numbers::pi / 2 - cell.row * std::numbers::pi / mRows;
}

void TChunkerBase::CellCornerDirection(const GridCell& cell, TCartesian& v) const {
    double longitude, latitude;
    CellCornerSpherical(cell, longitude, latitude);
    v.Set(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude));
}

// Bisects values in descending order and returns the last index whose value is not below x: for
// 90, 60, 30, 0 and x = 45 it returns 1. An x above the first value gives 0.
int32_t TChunkerBase::FindIntervalIndex(double x, const double* values, int32_t n) {
    int32_t lo = 0, hi = n;
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (!(x > values[mid])) lo = mid;
        else hi = mid;
    }
    return lo;
}

bool TChunkerBase::PointToCell(const FPoint& point, GridCell& cell) {
    cell = GridCell{};
    if (!mProjection->IsWithinSkyArea(point.h, point.v)) return false;
    TCartesian v;
    if (!mProjection->UnprojectFPointToFrame(mFrame, point.h, point.v, v)) return false;
    CellOfDirection(v, cell);
    cell.column = std::clamp(cell.column, 0, mExtended);
    return true;
}

bool TChunkerBase::ProjectDirection(const TCartesian& direction, FPoint& point) {
    return mProjection->ProjectFromFrame(mFrame, direction, point);
}

bool TChunkerBase::FindSeedCell(VRect rect, GridCell& cell) {
    rect.top += 1;
    rect.left += 1;
    rect.bottom -= 1;
    rect.right -= 1;
    const FPoint centre = mProjection->GetScreenCentre();
    const float cx = centre.h, cy = centre.v;
    // Picks the nearer edge for each axis, replaced below by the centre when that lies inside: for
    // edges 1 and 199 and a centre at 500, x is 199.
    int32_t y = std::abs(int32_t(rect.top - cy)) < std::abs(int32_t(rect.bottom - cy)) ? rect.top : rect.bottom;
    int32_t x = std::abs(int32_t(rect.left - cx)) < std::abs(int32_t(rect.right - cx)) ? rect.left : rect.right;
    if (rect.top < cy && cy < rect.bottom) y = int32_t(cy);
    if (rect.left < cx && cx < rect.right) x = int32_t(cx);
    FPoint seed;
    seed.h = float(int16_t(x));
    seed.v = float(int16_t(y));
    if (!PointToCell(seed, cell)) return false;
    // Starting in the middle copy leaves a full turn of columns free on either side, so the fill
    // can cross longitude 0 both ways.
    cell.column += mColumns;
    StartFillAt(cell);
    return true;
}

void TChunkerBase::StartFillAt(const GridCell& cell) {
    mRange = TWantedRange{cell.row, cell.column, cell.row + 1, cell.column + 1};
    mSeedReached = false;
    mSeedRow = cell.row;
    mSeedColumn = cell.column;
}

bool TChunkerBase::IsCellToFill(int32_t column, int32_t row) {
    // The seed is taken untested, once: a view lying wholly inside one cell contains no corner and
    // crosses no edge, so CellMeetsView would refuse it.
    if (!mSeedReached && column == mSeedColumn && row == mSeedRow) return true;
    if (column < 0 || column >= mExtended || row < 0 || row >= mRows) return false;
    if (IsWanted(column, row)) return false;
    return CellMeetsView(row, column);
}

bool TChunkerBase::CellMeetsView(int32_t row, int32_t column) {
    const int32_t g0 = column % mColumns, g1 = (column + 1) % mColumns;
    FPoint p[4];
    // Listed around the outline, so that each corner and the next one form an edge for the segment
    // test below.
    const int32_t corners[4][2] = {{g0, row}, {g1, row}, {g1, row + 1}, {g0, row + 1}};
    bool anyInFront = false;
    for (int k = 0; k < 4; ++k) {
        const bool inFront = ProjectCorner(corners[k][0], corners[k][1], p[k]);
        if (inFront) {
            anyInFront = true;
            if (mView.left <= p[k].h && p[k].h < mView.right && mView.top <= p[k].v && p[k].v < mView.bottom)
                return true;
        }
    }
    if (!anyInFront) return false;
    for (int k = 0; k < 4; ++k)
        if (SegmentMeetsView(p[k], p[(k + 1) % 4])) return true;
    return false;
}

bool TChunkerBase::SegmentMeetsView(FPoint a, FPoint b) const {
    int codeA = OutCodeOf(mView, a), codeB = OutCodeOf(mView, b);
    // Bounds the clipping in case rounding keeps an end just outside; running out counts as no
    // meeting.
    for (int guard = 0; guard < 16; ++guard) {
        if (codeA == 0 && codeB == 0) return true;
        if ((codeA & codeB) != 0) return false;
        const bool moveA = codeA != 0;
        FPoint& p = moveA ? a : b;
        const int code = moveA ? codeA : codeB;
        float s;
        const bool steep = SlopeOf(a, b, s);
        FPoint moved;
        // For a view from 0 to 100, the segment (-10, 50) to (30, 70) has s = 0.5, and its first
        // end moves to (0, 55), inside. Dividing by s is possible because a segment with no extent
        // across this edge has both ends beyond it and was rejected above.
        if (code & (8 | 4)) {
            const float edge = (code & 8) ? mView.right : mView.left;
            moved.h = edge;
            moved.v = steep ? a.v + (edge - a.h) / s : a.v + (edge - a.h) * s;
        } else {
            const float edge = (code & 2) ? mView.bottom : mView.top;
            moved.v = edge;
            moved.h = steep ? a.h + (edge - a.v) * s : a.h + (edge - a.v) / s;
        }
        p = moved;
        (moveA ? codeA : codeB) = OutCodeOf(mView, p);
    }
    return false;
}

// Queues the next row under the whole run, and the row it came from where the run overhangs its
// parent: with parent bounds 5 to 10, a run from 3 to 12 also queues 11 to 12 and 3 to 4. The
// bounds passed on are one column wider than the run, since the cell next to its end has already
// been refused.
void TChunkerBase::PushChildren(const FillSegment& s, int32_t last) {
    mStack.push_back({s.left, last, s.row + s.direction, s.left - 1, last + 1, s.direction});
    if (last > s.parentRight)
        mStack.push_back({s.parentRight + 1, last, s.row - s.direction, s.left - 1, last + 1, s.direction});
    if (s.left < s.parentLeft)
        mStack.push_back({s.left, s.parentLeft - 1, s.row - s.direction, s.left - 1, last + 1, s.direction});
}

void TChunkerBase::SeedFill(int32_t seedColumn, int32_t seedRow) {
    mStack.clear();
    int32_t x = seedColumn;
    while (IsCellToFill(x, seedRow)) MarkCell(x--, seedRow);
    const int32_t left = x;
    x = seedColumn + 1;
    while (IsCellToFill(x, seedRow)) MarkCell(x++, seedRow);
    const int32_t right = x;
    mStack.push_back({left, right, seedRow + 1, left, right, +1});
    mStack.push_back({left, right, seedRow - 1, left, right, -1});
    while (!mStack.empty()) {
        FillSegment s = mStack.back();
        mStack.pop_back();
        if (s.row < 0 || s.row >= mRows) continue;
        // Taken before the loop below moves s.left, so that the scan to the right starts next to
        // the original left end.
        x = s.left + 1;
        bool inRun = IsCellToFill(s.left, s.row);
        if (inRun) {
            do {
                MarkCell(s.left, s.row);
                --s.left;
            } while (IsCellToFill(s.left, s.row));
        }
        for (; x <= mExtended - 1; ++x) {
            if (inRun) {
                if (IsCellToFill(x, s.row)) {
                    MarkCell(x, s.row);
                } else {
                    PushChildren(s, x - 1);
                    inRun = false;
                }
            } else {
                // A new run may start only within the parent's span, though one already begun may
                // go on past it.
                if (x > s.right) break;
                if (IsCellToFill(x, s.row)) {
                    MarkCell(x, s.row);
                    inRun = true;
                    s.left = x;
                }
            }
        }
        // A run that reaches the last extended column has met no refused cell, so its children are
        // queued here.
        if (inRun) PushChildren(s, x - 1);
    }
}

void TChunkerBase::FoldWrappedColumns() {
    int32_t newFirst = 2147483647, newLast = -2147483647 - 1;
    for (int32_t row = mRange.firstRow; row < mRange.endRow; ++row) {
        for (int32_t e = mRange.firstColumn; e < mRange.endColumn; ++e) {
            int32_t candidate = e;
            // Prefers the middle copy: with 36 columns, 4 and 76 both lead to 40 if that is
            // wanted. The other copies are dropped through TakeWanted, so this version suits only
            // classes where taking one copy leaves the others alone.
            const int32_t middle = e % mColumns + mColumns;
            if (candidate != middle && IsWanted(middle, row)) candidate = middle;
            if (!IsWanted(candidate, row)) continue;
            newLast = std::max(newLast, candidate);
            newFirst = std::min(newFirst, candidate);
            for (int i = 0; i < 3; ++i) {
                const int32_t k = candidate % mColumns + i * mColumns;
                if (k != candidate) TakeWanted(k, row);
            }
        }
    }
    mRange.firstColumn = newFirst;
    mRange.endColumn = newLast + 1;
}
