/*
 * Stores wanted cells as 64-bit keys in a hash set, or as a flag for the whole grid or one range.
 * The two flags and the set exclude each other: each switch goes through ClearWanted, which also
 * empties the range.
 */
#include "stars/chunks/sparse_chunker.h"

#include <algorithm>

bool SetChunkBefore(const TSetChunk& a, const TSetChunk& b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
}

TSparseChunker::TSparseChunker(int32_t frameNumber, int32_t columns, int32_t rows, void* owner)
    : TChunkerBase(frameNumber, columns, rows, owner) {
    mSet.reserve(200);
}

bool TSparseChunker::RangeContains(int32_t column, int32_t row) const {
    const TWantedRange& r = GetWantedRange();
    return row >= r.firstRow && row < r.endRow && column >= r.firstColumn && column < r.endColumn;
}

// In set mode a listed cell outside the current range is not wanted.
bool TSparseChunker::IsWanted(int32_t column, int32_t row) const {
    if (mWholeGrid) return true;
    if (mRangeMode) return RangeContains(column, row);
    if (!RangeContains(column, row)) return false;
    return mSet.count(KeyOf(column, row)) != 0;
}

// In set mode a cell can be taken once; the flag modes give the same answer each time.
bool TSparseChunker::TakeWanted(int32_t column, int32_t row) {
    if (mWholeGrid || mRangeMode) return IsWanted(column, row);
    return mSet.erase(KeyOf(column, row)) != 0;
}

void TSparseChunker::MarkCell(int32_t column, int32_t row) {
    // Must come before NoteMarked, because ClearWanted also clears the range.
    if (mWholeGrid || mRangeMode) ClearWanted();
    NoteMarked(column, row);
    mSet.insert(KeyOf(column, row));
}

void TSparseChunker::ClearWanted() {
    mWholeGrid = false;
    mRangeMode = false;
    mSet.clear();
    Range().Clear();
}

void TSparseChunker::WantAll() {
    ClearWanted();
    TWantedRange all;
    all.firstRow = 0;
    all.endRow = RowCount();
    all.firstColumn = 0;
    all.endColumn = ColumnCount();
    SetRange(all);
    // Set last, since ClearWanted resets it.
    mWholeGrid = true;
}

void TSparseChunker::WantRange(double northLatitude, double southLatitude, double westLongitude,
                               double eastLongitude) {
    ClearWanted();
    SetRangeOfBox(northLatitude, southLatitude, westLongitude, eastLongitude);
    mRangeMode = true;
}

void TSparseChunker::FoldWrappedColumns() {
    // The flag modes list no cells, so there is nothing to fold.
    if (mWholeGrid || mRangeMode) return;
    TChunkerBase::FoldWrappedColumns();
}

bool TSparseChunker::ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) {
    TCartesian v;
    CellCornerDirection(GridCell{cornerRow, gridColumn}, v);
    return ProjectDirection(v, point);
}

std::vector<TSetChunk> TSparseChunker::GetItems() const {
    std::vector<TSetChunk> items;
    items.reserve(mSet.size());
    // The casts restore negative columns: a high half of 0xFFFFFFFF becomes -1. Sorting follows
    // because hash order is unspecified.
    for (uint64_t key : mSet) items.push_back(TSetChunk{int32_t(uint32_t(key >> 32)), int32_t(uint32_t(key))});
    std::sort(items.begin(), items.end(), SetChunkBefore);
    return items;
}
