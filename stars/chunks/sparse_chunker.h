#pragma once
// A chunk grid that keeps its wanted cells as a set of (extended column, row) items instead
// of a bitmap, so that a grid of many small cells costs memory only for the cells near the
// view. Besides the set it has two flag modes: the whole grid, or one rectangular range.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "stars/chunks/chunk_grid.h"

struct TSetChunk {
    int32_t column = 0;
    int32_t row = 0;
};

// Orders cells by column, then by row.
bool SetChunkBefore(const TSetChunk& a, const TSetChunk& b);

class TSparseChunker : public TChunkerBase {
public:
    TSparseChunker(int32_t frameNumber, int32_t columns, int32_t rows, void* owner);

    bool IsWanted(int32_t column, int32_t row) const override;
    void WantAll() override;
    void WantRange(double northLatitude, double southLatitude, double westLongitude, double eastLongitude) override;
    void ClearWanted() override;
    bool TakeWanted(int32_t column, int32_t row) override;
    void FoldWrappedColumns() override;
    bool ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) override;
    void MarkCell(int32_t column, int32_t row) override;

    // The listed cells in column, then row order (empty in the flag modes).
    std::vector<TSetChunk> GetItems() const;
    int32_t GetItemCount() const { return int32_t(mSet.size()); }
    bool IsWholeGrid() const { return mWholeGrid; }
    bool IsRangeMode() const { return mRangeMode; }

private:
    static uint64_t KeyOf(int32_t column, int32_t row) {
        return (uint64_t(uint32_t(column)) << 32) | uint32_t(row);
    }
    bool RangeContains(int32_t column, int32_t row) const;

    // Every marked cell is kept; hashing keeps the fill's lookups constant-time however many
    // cells a view needs.
    std::unordered_set<uint64_t> mSet;
    bool mWholeGrid = false;
    bool mRangeMode = false;
};
