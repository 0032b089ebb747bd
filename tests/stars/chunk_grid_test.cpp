// The wanted cells of a chunk grid for a view, against brute-force sampling of every cell.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "stars/chunks/bitmap_chunker.h"
#include "stars/chunks/chunked_di.h"
#include "stars/star_test_support.h"

namespace {

using namespace star_test;

// Owns the sine and cosine arrays that a chunker reads through raw pointers, so it must outlive
// the chunker. A copy's pointers would still lead to the original's arrays.
struct Tables {
    std::vector<double> raCos, raSin, polarSin, polarCos;
    TGridTables tables;
    Tables(int32_t columns, int32_t rows) {
        // The edges of the cells are stored, one more than there are cells: 36 columns give 37
        // values, 10 degrees apart, the last closing the circle.
        for (int32_t i = 0; i <= columns; ++i) {
            raCos.push_back(std::cos(i * 2 * std::numbers::pi / columns));
            raSin.push_back(std::sin(i * 2 * std::numbers::pi / columns));
        }
        // The angle runs from the north pole: j = 0 has cosine 1, and j = rows is the south pole.
        for (int32_t j = 0; j <= rows; ++j) {
            polarSin.push_back(std::sin(j * std::numbers::pi / rows));
            polarCos.push_back(std::cos(j * std::numbers::pi / rows));
        }
        // The pointers are taken only after the last push_back, because a growing vector may move
        // its storage.
        tables = {raCos.data(), raSin.data(), polarSin.data(), polarCos.data()};
    }
};

// Whether a point sampled inside the cell projects in front and into the view.
bool SampledInView(TTestProjection& p, int32_t column, int32_t row, int32_t columns, int32_t rows, const VRect& v) {
    // Samples 13 by 13 points, the cell's edges included. A view can slip between them, so true
    // proves that the cell is seen, but false proves nothing; the test therefore demands no more
    // than that seen cells are wanted.
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const double lon = (column + double(i) / kSteps) * 360.0 / columns;
            // Rows count down from the north pole: with 18 rows, row 8 spans latitudes 10 to 0.
            const double lat = 90.0 - (row + double(j) / kSteps) * 180.0 / rows;
            FPoint q;
            if (p.ProjectFromFrame(4, Direction(lon, lat), q) && q.h >= v.left && q.h < v.right && q.v >= v.top &&
                q.v < v.bottom)
                return true;
        }
    return false;
}

// A bitmap grid without corner projection, for its bit operations.
class TPlainBitmap : public TBitMapChunker {
public:
    using TBitMapChunker::TBitMapChunker;
    bool ProjectCorner(int32_t, int32_t, FPoint&) override { return false; }
};

// The centre of the view and its field, all in degrees.
struct View {
    double ra, dec, field;
};

class ChunkGrid : public testing::TestWithParam<View> {};

TEST_P(ChunkGrid, WantsEveryCellThatMeetsTheViewEachOnce) {
    const View view = GetParam();
    constexpr int32_t kColumns = 36, kRows = 18;
    Tables tables(kColumns, kRows);
    TChunker chunker(4, kColumns, kRows, &tables.tables, nullptr);
    TTestProjection projection(view.ra, view.dec, view.field, 640, 480);
    chunker.UpdateWantedCells(&projection, projection.View(), true);
    const TWantedRange range = chunker.GetWantedRange();
    // Each grid cell in at most one copy after the fold.
    std::vector<int> copies(size_t(kColumns * kRows), 0);
    for (int32_t row = range.firstRow; row < range.endRow; ++row)
        for (int32_t e = range.firstColumn; e < range.endColumn; ++e)
            if (chunker.IsWanted(e, row)) ++copies[size_t(row * kColumns + e % kColumns)];
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            const bool seen = SampledInView(projection, column, row, kColumns, kRows, projection.View());
            const int wanted = copies[size_t(row * kColumns + column)];
            EXPECT_LE(wanted, 1) << column << "," << row;
            // Pole rows are handed out through column 0.
            const bool pole = row == 0 || row == kRows - 1;
            // An unseen cell may still be wanted, as the grid is allowed to ask for more than the
            // samples show.
            if (seen && !pole) {
                EXPECT_EQ(wanted, 1) << "missed cell " << column << "," << row;
            }
            if (seen && pole) {
                EXPECT_TRUE(chunker.IsWantedWithPoles(column, row)) << "missed cap " << row;
            }
        }
    }
    // Taking a cell clears every copy of it.
    for (int32_t row = 1; row < kRows - 1; ++row)
        for (int32_t column = 0; column < kColumns; ++column)
            if (copies[size_t(row * kColumns + column)] == 1) {
                // Taking changes the grid, so this pass comes after the checks above that still
                // read it. The second take must find nothing left.
                EXPECT_TRUE(chunker.TakeWanted(column, row));
                EXPECT_FALSE(chunker.TakeWanted(column, row));
            }
}

// The views cover longitude 0 (0 and 359), both poles (88 and -85) and very wide fields. The 2
// degree field at 73, 33 lies inside the single cell of 70 to 80 by 30 to 40 degrees, so no cell
// corner falls within it.
INSTANTIATE_TEST_SUITE_P(Views, ChunkGrid,
                         testing::Values(View{0, 0, 60}, View{359, 10, 40}, View{100, -20, 120}, View{45, 88, 60},
                                         View{200, -85, 90}, View{73, 33, 2}, View{180, 0, 150}));

TEST(ChunkGridCells, CellOfPolesAndWrappedLongitudes) {
    constexpr int32_t kColumns = 36, kRows = 18;
    Tables tables(kColumns, kRows);
    TChunker chunker(4, kColumns, kRows, &tables.tables, nullptr);
    GridCell cell;
    // Angles are in radians. At the south pole plain division gives row 18, one past the end, so
    // the result must be held to 17.
    chunker.ChunkCellOf(0.1, std::numbers::pi / 2, cell);
    EXPECT_EQ(cell.row, 0);
    chunker.ChunkCellOf(0.1, -std::numbers::pi / 2, cell);
    EXPECT_EQ(cell.row, kRows - 1);
    // Just below zero wraps to the last column, 35, and not to -1.
    chunker.ChunkCellOf(-1e-9, 0, cell);
    EXPECT_EQ(cell.column, kColumns - 1);
    // The values descend, and a value on a boundary belongs to the interval it opens: 60 gives 1,
    // as 45 does. Values outside the table are held to the first or last index.
    const double values[] = {90, 60, 30, 0, -30};
    EXPECT_EQ(TChunkerBase::FindIntervalIndex(45, values, 5), 1);
    EXPECT_EQ(TChunkerBase::FindIntervalIndex(60, values, 5), 1);
    EXPECT_EQ(TChunkerBase::FindIntervalIndex(100, values, 5), 0);
    EXPECT_EQ(TChunkerBase::FindIntervalIndex(-40, values, 5), 4);
}

TEST(ChunkGridCells, BitmapRowsCopiesAndFolding) {
    // A row has one bit for each column in three side-by-side copies, rounded up to whole 16-bit
    // words: 5 columns need 15 bits or 2 bytes, 6 need 18 bits and so 4 bytes, 16 need 48 bits or
    // 6 bytes.
    for (auto [columns, rowBytes] : {std::pair{5, 2}, std::pair{6, 4}, std::pair{16, 6}}) {
        TPlainBitmap chunker(4, columns, 4, nullptr);
        EXPECT_EQ(chunker.RowBytes(), rowBytes);
    }
    constexpr int32_t C = 16;
    TPlainBitmap chunker(4, C, 4, nullptr);
    chunker.ClearWanted();
    // Marking one copy marks all three: column 18 also sets 2 and 34.
    chunker.MarkCell(C + 2, 1);
    EXPECT_TRUE(chunker.IsWanted(2, 1));
    EXPECT_TRUE(chunker.IsWanted(2 * C + 2, 1));
    chunker.ClearWanted();
    // These columns straddle the wrap. Folding must keep 15, 16 and 17 as one unbroken run and
    // clear their copies at 31, 47, 0, 32, 1 and 33.
    for (int32_t e : {C - 1, C, C + 1}) chunker.MarkCell(e, 2);
    chunker.FoldWrappedColumns();
    // The first copy met, scanning upward, stays.
    EXPECT_EQ(chunker.GetWantedRange().firstColumn, C - 1);
    EXPECT_EQ(chunker.GetWantedRange().endColumn, C + 2);
    for (int32_t e : {C - 1, C, C + 1}) EXPECT_TRUE(chunker.IsWanted(e, 2)) << e;
    for (int32_t e : {2 * C - 1, 3 * C - 1, 0, 2 * C, 1, 2 * C + 1}) EXPECT_FALSE(chunker.IsWanted(e, 2)) << e;
    chunker.ClearWanted();
    chunker.FoldWrappedColumns();
    // With nothing wanted the start lies beyond the end, so a loop from firstColumn to endColumn
    // makes no pass.
    EXPECT_EQ(chunker.GetWantedRange().firstColumn, 100000);
    EXPECT_EQ(chunker.GetWantedRange().endColumn, 1);
}

TEST(ChunkGridCells, WantRangeAcrossLongitudeZero) {
    constexpr int32_t C = 36;
    TPlainBitmap chunker(4, C, 18, nullptr);
    // The bounds are north, south, west, east in radians, with west greater than east as the range
    // crosses zero. West falls in column 35 and east in column 0, which becomes 36 in the next
    // copy, so the range is 35 up to 37.
    chunker.WantRange(0.2, -0.2, 6.2, 0.1);
    const int32_t first = int32_t(C * 6.2 / (2 * std::numbers::pi)), last = int32_t(C * 0.1 / (2 * std::numbers::pi)) + C;
    EXPECT_EQ(chunker.GetWantedRange().firstColumn, first);
    EXPECT_EQ(chunker.GetWantedRange().endColumn, last + 1);
    EXPECT_TRUE(chunker.IsWanted(first, 8));
    EXPECT_TRUE(chunker.IsWanted(last, 8));
    EXPECT_FALSE(chunker.IsWanted(first - 1, 8));
}

}  // namespace
