#pragma once
// Chunk grids: a sphere cut into C columns of longitude by R rows of latitude (row 0 at the +z
// pole), and for each view the set of cells whose projected outline meets the view rectangle.
// The set is grown by a scan-line seed fill from a cell under the view over three side-by-side
// copies of the columns, so that a view across longitude 0 is one connected run, then folded
// so that each grid cell is wanted in one copy only.
#include <cstdint>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TGridProjection;

struct GridCell {
    int32_t row = 0;
    int32_t column = 0;
};

struct FillSegment {
    int32_t left, right, row, parentLeft, parentRight, direction;
};

// The wanted range: rows along the horizontal axis, extended columns along the vertical one,
// ends exclusive.
struct TWantedRange {
    int32_t firstRow = 2147483647, firstColumn = 2147483647;
    int32_t endRow = -2147483647, endColumn = -2147483647;
    void Clear() { *this = TWantedRange(); }
    bool IsEmpty() const { return firstRow >= endRow || firstColumn >= endColumn; }
};

class TChunkerBase {
public:
    TChunkerBase(int32_t frameNumber, int32_t columns, int32_t rows, void* owner);
    virtual ~TChunkerBase() = default;
    TChunkerBase(const TChunkerBase&) = delete;
    TChunkerBase& operator=(const TChunkerBase&) = delete;

    virtual bool IsWanted(int32_t column, int32_t row) const = 0;
    virtual bool IsWantedWithPoles(int32_t column, int32_t row) const;
    virtual void WantAll() = 0;
    virtual void WantRange(double northLatitude, double southLatitude, double westLongitude, double eastLongitude) = 0;
    virtual void ClearWanted() = 0;
    virtual bool TakeWanted(int32_t column, int32_t row) = 0;
    virtual void FoldWrappedColumns();
    virtual void BuildCornerCache() {}
    virtual void FreeCornerCache() {}
    virtual bool LastRowWanted() const;
    virtual bool FirstRowWanted() const;
    int32_t ColumnCount() const { return mColumns; }
    int32_t RowCount() const { return mRows; }
    virtual bool ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) = 0;
    virtual bool PointToCell(const FPoint& point, GridCell& cell);
    virtual bool ProjectDirection(const TCartesian& direction, FPoint& point);
    virtual bool FindSeedCell(VRect rect, GridCell& cell);
    virtual void MarkCell(int32_t column, int32_t row) = 0;

    // The wanted set for a view rectangle in the projection's screen coordinates.
    void UpdateWantedCells(TGridProjection* projection, const VRect& viewRect, bool resetCornerCache);
    void SetProjection(TGridProjection* projection) { mProjection = projection; }
    TGridProjection* GetProjection() const { return mProjection; }

    void ChunkCellOf(double longitude, double latitude, GridCell& cell) const;
    void CellOfDirection(const TCartesian& v, GridCell& cell) const;
    void CellCornerSpherical(const GridCell& cell, double& longitude, double& latitude) const;
    void CellCornerDirection(const GridCell& cell, TCartesian& v) const;
    static int32_t FindIntervalIndex(double x, const double* values, int32_t n);

    const TWantedRange& GetWantedRange() const { return mRange; }
    void* GetOwner() const { return mOwner; }
    int32_t GetFrame() const { return mFrame; }

protected:
    // Seed and range bookkeeping that every MarkCell does before storing the cell.
    void NoteMarked(int32_t column, int32_t row);
    // The fill starts at the cell (its column in the extended grid): the range is that cell.
    void StartFillAt(const GridCell& cell);
    // The range of a latitude and longitude box (its north-west and south-east cells, the
    // latter's column past the grid's end when the box wraps), set as the wanted range.
    TWantedRange SetRangeOfBox(double northLatitude, double southLatitude, double westLongitude,
                               double eastLongitude);
    void SetRange(const TWantedRange& range) { mRange = range; }
    TWantedRange& Range() { return mRange; }
    int32_t ExtendedColumns() const { return mExtended; }

private:
    void SeedFill(int32_t seedColumn, int32_t seedRow);
    void PushChildren(const FillSegment& s, int32_t last);
    bool IsCellToFill(int32_t column, int32_t row);
    bool CellMeetsView(int32_t row, int32_t column);
    bool SegmentMeetsView(FPoint a, FPoint b) const;

    void* mOwner;
    TWantedRange mRange;
    TGridProjection* mProjection = nullptr;
    int32_t mFrame;
    int32_t mColumns, mRows, mExtended;
    FRect mView;
    bool mSeedReached = false;
    int32_t mSeedRow = 0, mSeedColumn = 0;
    // Grows as needed: the fill never drops a segment.
    std::vector<FillSegment> mStack;
};

bool SlopeOf(FPoint a, FPoint b, float& s);
