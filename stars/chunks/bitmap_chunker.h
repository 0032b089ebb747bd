#pragma once
// Chunk grids that keep their wanted set as one bit per extended cell, with a cache of
// projected grid corners for one drawing pass; and the chunker of a cell-organised data set,
// whose corner directions come from four tables that the data set owns.
#include <cstdint>
#include <memory>
#include <vector>

#include "stars/chunks/chunk_grid.h"

class TBitMapChunker : public TChunkerBase {
public:
    TBitMapChunker(int32_t frameNumber, int32_t columns, int32_t rows, void* owner);
    ~TBitMapChunker() override;

    bool IsWanted(int32_t column, int32_t row) const override;
    void WantAll() override;
    void WantRange(double northLatitude, double southLatitude, double westLongitude, double eastLongitude) override;
    void ClearWanted() override;
    bool TakeWanted(int32_t column, int32_t row) override;
    void FoldWrappedColumns() override;
    void BuildCornerCache() override;
    void FreeCornerCache() override;
    void MarkCell(int32_t column, int32_t row) override;

    int32_t RowBytes() const { return mRowBytes; }

protected:
    // The cached point of grid corner (c, r); false when there is no cache or it is unset.
    bool CachedCorner(int32_t column, int32_t row, FPoint& point) const;
    void CacheCorner(int32_t column, int32_t row, const FPoint& point);

private:
    void SetBit(int32_t e, int32_t row) { mBits[size_t(row) * mRowBytes + e / 8] |= uint8_t(0x80 >> (e % 8)); }
    void ClearBit(int32_t e, int32_t row) { mBits[size_t(row) * mRowBytes + e / 8] &= uint8_t(~(0x80 >> (e % 8))); }
    bool Bit(int32_t e, int32_t row) const { return (mBits[size_t(row) * mRowBytes + e / 8] & (0x80 >> (e % 8))) != 0; }

    std::vector<uint8_t> mBits;
    int32_t mRowBytes;
    std::vector<int16_t> mCorners;   // (R + 1) x (C + 1) pairs x, y; empty while there is no cache
};

// The four corner tables of a grid: cos and sin of the corner columns' longitudes, sin and cos
// of the corner rows' polar angles.
struct TGridTables {
    const double* raCosines = nullptr;
    const double* raSines = nullptr;
    const double* polarSines = nullptr;
    const double* polarCosines = nullptr;
};

class TChunker : public TBitMapChunker {
public:
    TChunker(int32_t frameNumber, int32_t columns, int32_t rows, const TGridTables* tables, void* owner);
    bool ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) override;

private:
    TGridTables mTables;
};
