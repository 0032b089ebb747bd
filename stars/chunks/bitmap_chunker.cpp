/*
 * Stores the wanted set as bits, with three copies of the grid columns in each row, and hands the
 * cells out again. The fill in TChunkerBase calls MarkCell, FoldWrappedColumns then leaves one
 * copy of each cell, and TakeWanted reads and clears it. ProjectCorner looks in the corner cache
 * before projecting. The bit helpers check no bounds, so their callers must keep column and row in
 * range.
 */
#include "stars/chunks/bitmap_chunker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Rows are padded to whole 16-bit units: 10 columns need 30 bits and get 4 bytes, 16 columns need
// 48 and get 6.
TBitMapChunker::TBitMapChunker(int32_t frameNumber, int32_t columns, int32_t rows, void* owner)
    : TChunkerBase(frameNumber, columns, rows, owner), mRowBytes(2 * ((3 * columns - 1) / 16 + 1)) {
    mBits.assign(size_t(rows) * size_t(mRowBytes), 0);
}

TBitMapChunker::~TBitMapChunker() { FreeCornerCache(); }

bool TBitMapChunker::IsWanted(int32_t column, int32_t row) const {
    if (column < 0 || column >= ExtendedColumns() || row < 0 || row >= RowCount()) return false;
    return Bit(column, row);
}

void TBitMapChunker::MarkCell(int32_t column, int32_t row) {
    NoteMarked(column, row);
    const int32_t g = column % ColumnCount();
    // Setting all three copies makes a fill that goes round the sphere meet its own cells as
    // already wanted and stop. With 36 columns, column 40 sets bits 4, 40 and 76.
    for (int i = 0; i < 3; ++i) SetBit(g + i * ColumnCount(), row);
}

void TBitMapChunker::ClearWanted() {
    Range().Clear();
    std::fill(mBits.begin(), mBits.end(), uint8_t(0));
}

void TBitMapChunker::WantAll() {
    SetRange(TWantedRange{0, 0, RowCount(), ColumnCount()});
    std::fill(mBits.begin(), mBits.end(), uint8_t(0xFF));
}

void TBitMapChunker::WantRange(double northLatitude, double southLatitude, double westLongitude,
                               double eastLongitude) {
    ClearWanted();
    const TWantedRange range = SetRangeOfBox(northLatitude, southLatitude, westLongitude, eastLongitude);
    for (int32_t row = range.firstRow; row < range.endRow; ++row)
        for (int32_t e = range.firstColumn; e < range.endColumn; ++e)
            if (e >= 0 && e < ExtendedColumns() && row >= 0 && row < RowCount()) SetBit(e, row);
}

bool TBitMapChunker::TakeWanted(int32_t column, int32_t row) {
    if (row < 0 || row >= RowCount()) return false;
    const int32_t g = ((column % ColumnCount()) + ColumnCount()) % ColumnCount();
    bool wanted = false;
    for (int i = 0; i < 3; ++i) {
        const int32_t e = g + i * ColumnCount();
        wanted = wanted || Bit(e, row);
        ClearBit(e, row);
    }
    const bool poleRow = row == 0 || row == RowCount() - 1;
    // Column 0 answers for a whole pole row; the other columns are cleared but refused. It counts
    // as wanted whenever the range reaches the row, and as taking leaves the range alone, asking
    // again gives true again.
    if (poleRow && g != 0) return false;
    if (row == 0 && GetWantedRange().firstRow <= 0) wanted = true;
    if (row == RowCount() - 1 && GetWantedRange().endRow >= RowCount()) wanted = true;
    return wanted;
}

void TBitMapChunker::FoldWrappedColumns() {
    // If no bit is found, the range becomes 100000 to 1, which IsEmpty reports as empty.
    int32_t lowest = 100000, highest = 0;
    const TWantedRange range = GetWantedRange();
    for (int32_t row = range.firstRow; row < range.endRow; ++row) {
        for (int32_t e = range.firstColumn; e < range.endColumn; ++e) {
            if (!Bit(e, row)) continue;
            highest = std::max(highest, e);
            lowest = std::min(lowest, e);
            const int32_t g = e % ColumnCount();
            for (int i = 0; i < 3; ++i)
                if (g + i * ColumnCount() != e) ClearBit(g + i * ColumnCount(), row);
        }
    }
    Range().firstColumn = lowest;
    Range().endColumn = highest + 1;
}

void TBitMapChunker::BuildCornerCache() {
    mCorners.assign(size_t(RowCount() + 1) * size_t(ColumnCount() + 1) * 2, 0);
}

void TBitMapChunker::FreeCornerCache() { std::vector<int16_t>().swap(mCorners); }

bool TBitMapChunker::CachedCorner(int32_t column, int32_t row, FPoint& point) const {
    if (mCorners.empty()) return false;
    const size_t at = (size_t(row) * size_t(ColumnCount() + 1) + size_t(column)) * 2;
    // The pair 0, 0 means unset, so a corner that really lands there is simply projected anew each
    // time.
    if (mCorners[at] == 0 && mCorners[at + 1] == 0) return false;
    point.h = mCorners[at];
    point.v = mCorners[at + 1];
    return true;
}

void TBitMapChunker::CacheCorner(int32_t column, int32_t row, const FPoint& point) {
    // The negated comparisons also turn away NaN. What passes fits int16_t but loses its fraction:
    // 12.7 is read back as 12.
    if (mCorners.empty() || !(std::fabs(point.v) < 32767) || !(std::fabs(point.h) < 32767)) return;
    const size_t at = (size_t(row) * size_t(ColumnCount() + 1) + size_t(column)) * 2;
    mCorners[at] = int16_t(point.h);
    mCorners[at + 1] = int16_t(point.v);
}

TChunker::TChunker(int32_t frameNumber, int32_t columns, int32_t rows, const TGridTables* tables, void* owner)
    : TBitMapChunker(frameNumber, columns, rows, owner) {
    // Only the pointers are copied, so the tables must outlive this object.
    if (tables != nullptr) mTables = *tables;
}

bool TChunker::ProjectCorner(int32_t gridColumn, int32_t cornerRow, FPoint& point) {
    // The corner after the last column is column 0 again. Corner rows run from 0 to RowCount(), so
    // the polar tables need one entry more than there are rows.
    const int32_t g = gridColumn % ColumnCount();
    if (CachedCorner(g, cornerRow, point)) return true;
    const TCartesian v(mTables.polarSines[cornerRow] * mTables.raCosines[g],
                       mTables.polarSines[cornerRow] * mTables.raSines[g], mTables.polarCosines[cornerRow]);
    const bool inFront = ProjectDirection(v, point);
    if (inFront) CacheCorner(g, cornerRow, point);
    return inFront;
}
