// The sparse chunk grid against the bitmap grid's wanted set, and its list and flag modes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "stars/chunks/bitmap_chunker.h"
#include "stars/chunks/sparse_chunker.h"
#include "stars/star_test_support.h"

namespace {

using namespace star_test;

// A bitmap grid whose corners are computed like the sparse grid's, as the reference.
class TReferenceBitmap : public TBitMapChunker {
public:
    using TBitMapChunker::TBitMapChunker;
    // Using the sparse grid's corner directions keeps small differences in corner arithmetic from
    // making the two grids disagree about a cell. Note the order: this method takes column then
    // row, GridCell row then column.
    bool ProjectCorner(int32_t column, int32_t row, FPoint& point) override {
        TCartesian v;
        CellCornerDirection(GridCell{row, column}, v);
        return ProjectDirection(v, point);
    }
};

using CellSet = std::set<std::pair<int32_t, int32_t>>;

// The range's ends are exclusive, and its columns may run past the grid where a view crosses
// longitude 0. The remainder folds them back: column 361 of 360 becomes 1. The set merges repeated
// copies of a cell.
CellSet WantedCells(TChunkerBase& chunker) {
    CellSet cells;
    const TWantedRange& r = chunker.GetWantedRange();
    for (int32_t row = r.firstRow; row < r.endRow; ++row)
        for (int32_t c = r.firstColumn; c < r.endColumn; ++c)
            if (chunker.IsWanted(c, row)) cells.insert({c % chunker.ColumnCount(), row});
    return cells;
}

struct SparseView {
    double ra, dec, field;
    int32_t columns, rows;
};

class SparseChunkerView : public testing::TestWithParam<SparseView> {};

// Every cell the bitmap grid wants, each once, also when the view needs far more than a
// thousand cells.
TEST_P(SparseChunkerView, WantsTheSameCellsAsTheBitmapGrid) {
    const SparseView v = GetParam();
    TTestProjection projection(v.ra, v.dec, v.field, 800, 600);
    TSparseChunker sparse(4, v.columns, v.rows, nullptr);
    TReferenceBitmap bitmap(4, v.columns, v.rows, nullptr);
    sparse.UpdateWantedCells(&projection, projection.View(), false);
    bitmap.UpdateWantedCells(&projection, projection.View(), false);
    const CellSet expected = WantedCells(bitmap);
    const CellSet got = WantedCells(sparse);
    EXPECT_EQ(got, expected);
    // The set would hide a cell listed twice, so the list's own count is compared as well.
    EXPECT_EQ(sparse.GetItemCount(), int32_t(expected.size()));
    // Two empty sets would be equal, too.
    EXPECT_FALSE(expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, SparseChunkerView,
                         testing::Values(SparseView{0, 0, 60, 360, 180},      // across longitude 0, ~3,500 cells
                                         SparseView{120, 89.5, 40, 180, 90},  // on the north pole
                                         SparseView{200, -30, 5, 72, 36},     // inside one cell
                                         SparseView{350, 10, 100, 36, 18}));

TEST(SparseChunker, KeepsMoreThanAThousandCellsForAWideView) {
    TTestProjection projection(10, 20, 90, 800, 600);
    TSparseChunker sparse(4, 360, 180, nullptr);
    sparse.UpdateWantedCells(&projection, projection.View(), false);
    EXPECT_GT(sparse.GetItemCount(), 1500);
    // Sorted by column, then row, each grid cell once.
    const auto items = sparse.GetItems();
    // Each item strictly before the next proves both the order and the absence of duplicates.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_TRUE(SetChunkBefore(items[i - 1], items[i]));
}

TEST(SparseChunker, WholeGridAndRangeModesReturnToTheListWhenACellIsMarked) {
    TSparseChunker chunker(5, 36, 18, nullptr);
    chunker.WantAll();
    // In whole-grid mode even a place outside the grid counts as wanted, and taking a cell does
    // not remove it, as the next two lines show.
    EXPECT_TRUE(chunker.IsWanted(500, -3));
    EXPECT_TRUE(chunker.TakeWanted(4, 4));
    EXPECT_TRUE(chunker.IsWanted(4, 4));

    const double deg = std::numbers::pi / 180;
    // Cells are 10 degrees wide and high. Declinations 38 and 22 lie 52 and 68 degrees from the
    // north pole, in rows 5 and 6, so the end row is 7. Longitude 350 is column 35; 15 is column
    // 1, counted on past the edge as 37, so the end column is 38.
    chunker.WantRange(38 * deg, 22 * deg, 350 * deg, 15 * deg);   // across longitude 0
    EXPECT_TRUE(chunker.IsRangeMode());
    const TWantedRange r = chunker.GetWantedRange();
    EXPECT_EQ(r.firstRow, 5);
    EXPECT_EQ(r.endRow, 7);
    EXPECT_EQ(r.firstColumn, 35);
    EXPECT_EQ(r.endColumn, 38);
    EXPECT_TRUE(chunker.IsWanted(36, 6));
    EXPECT_FALSE(chunker.IsWanted(38, 6));
    EXPECT_FALSE(chunker.IsWanted(36, 7));

    // Marking one cell leaves range mode and drops the range, so cell 36, 6 is no longer wanted.
    chunker.MarkCell(3, 3);
    EXPECT_FALSE(chunker.IsRangeMode());
    EXPECT_EQ(chunker.GetItemCount(), 1);
    EXPECT_FALSE(chunker.IsWanted(36, 6));
    EXPECT_TRUE(chunker.IsWanted(3, 3));
    // In list mode taking a cell removes it, so the second call finds nothing.
    EXPECT_TRUE(chunker.TakeWanted(3, 3));
    EXPECT_FALSE(chunker.TakeWanted(3, 3));
}

TEST(SparseChunker, FoldingKeepsTheMiddleCopy) {
    TSparseChunker chunker(5, 36, 18, nullptr);
    // Columns 38 and 2 are the same cell on a 36-column grid, as 38 - 36 = 2. Folding leaves the
    // copy between 36 and 71.
    chunker.MarkCell(38, 7);
    chunker.MarkCell(2, 7);
    chunker.FoldWrappedColumns();
    const auto items = chunker.GetItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].column, 38);
    EXPECT_EQ(items[0].row, 7);
}

TEST(SparseChunker, OrdersCellsByColumnThenRow) {
    EXPECT_TRUE(SetChunkBefore({3, 9}, {4, 0}));
    EXPECT_TRUE(SetChunkBefore({4, 0}, {4, 1}));
    // A cell is not before itself; the order is strict, which the duplicate check above depends
    // on.
    EXPECT_FALSE(SetChunkBefore({4, 1}, {4, 1}));
}

}  // namespace
