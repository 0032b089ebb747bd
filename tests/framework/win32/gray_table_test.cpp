// Grey tables in a real window: rows painted in the list colours with a white line under
// each, the selected row repainted at once in the selection colour, the announcement of
// each selection change, and redrawing on deactivation.
#include "control_test_support.h"
#include "framework/tables/gray_table_view.h"
#include "table_test_support.h"
#include <windows.h>

namespace {

using caelix_test::DrawnColour;

// The test pane is 100 high, so rows of this height fill it with exactly five of the list's six
// rows.
constexpr int16_t kRowHeight = 20;
const COLORREF kRow = DrawnColour(0xCCCC, 0xCCCC, 0xAAAA);
const COLORREF kSelectedRow = DrawnColour(0x9999, 0x9999, 0x6666);
const COLORREF kWhite = RGB(255, 255, 255);

// The defaulted comparison lets a test check a whole vector of drawings at once, including their
// order.
struct Content {
    SCellPos cell;
    bool selected;
    bool operator==(const Content&) const = default;
};

// Rows whose content is a record of how each was drawn.
class RowList : public TGrayTableView {
public:
    // Geometry, selector and storage are installed before any column or row is inserted, so the
    // insertions already find them in place.
    explicit RowList(const PaneRecord& pane) : TGrayTableView(pane, table_test::TableViewRecord()) {
        SetGeometry(new LTableMonoGeometry(this, 200, kRowHeight));
        SetSelector(new LTableSingleSelector(this));
        SetStorage(new LTableArrayStorage(this, uint32_t(4)));
        InsertCols(1, 0, nullptr, 0, false);
        // One four-byte zero is the data for the new rows; its size matches the element size given
        // to the storage.
        int32_t zero = 0;
        InsertRows(6, 0, &zero, sizeof(zero), false);
    }
    // Nothing is painted here, so the colours a test reads from the window come from the table
    // view's own row drawing.
    void DrawCellContent(const SCellPos& cell, const QDRect&, bool selected) override {
        drawn.push_back({cell, selected});
    }
    std::vector<Content> drawn;
};

// Rows and a selector but no geometry.
class BareRows : public TGrayTableView {
public:
    // Without a storage the rows carry no data, hence the null pointer and zero size.
    explicit BareRows(const PaneRecord& pane) : TGrayTableView(pane, table_test::TableViewRecord()) {
        SetSelector(new LTableSingleSelector(this));
        InsertCols(1, 0, nullptr, 0, false);
        InsertRows(3, 0, nullptr, 0, false);
    }
    void DrawCellContent(const SCellPos&, const QDRect&, bool) override { ++drawn; }
    int drawn = 0;
};

class GrayTableTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        list = new RowList(pane_test::MakePaneRecord(0, 20, 20, 200, 100));
        list->CompleteCreation();
        list->AttachListener(&heard);
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
        // The first full drawing leaves its records behind; they are dropped so that a test sees
        // only what its own actions draw.
        list->drawn.clear();
    }
    // Reads the window pixel dv below the row's top and 100 in from its left edge. The point takes
    // its vertical part first and is converted in place from pane to window coordinates.
    COLORREF RowPixel(uint32_t row, int16_t dv) {
        QDRect rect;
        list->GetLocalCellRect(SCellPos{row, 1}, rect);
        QDPoint p{int16_t(rect.top + dv), int16_t(rect.left + 100)};
        list->LocalPointToWindow(p);
        return caelix_test::WindowPixel(host->Window(), p.h, p.v);
    }

    RowList* list = nullptr;
    control_test::Recorder heard;
};

// Row 6 would start at 100, below the pane, so the loop stops at 5. In a 20-high row, offset 18 is
// the last in the row colour and 19 is the white line.
TEST_F(GrayTableTest, RowsArePaintedWithAWhiteLineUnderEach) {
    for (uint32_t row = 1; row <= 5; ++row) {
        EXPECT_EQ(RowPixel(row, 0), kRow) << row;
        EXPECT_EQ(RowPixel(row, kRowHeight - 2), kRow) << row;
        EXPECT_EQ(RowPixel(row, kRowHeight - 1), kWhite) << row;
    }
}

// No DrawPane call follows SelectCell, so the pixels show what the selection itself painted. The
// exact list of drawings also proves that row 3 was left alone and that the old row is drawn
// before the new one.
TEST_F(GrayTableTest, ANewSelectionRepaintsBothRowsAtOnceAndIsAnnouncedOnce) {
    list->SelectCell(SCellPos{2, 1});
    EXPECT_EQ(RowPixel(2, 5), kSelectedRow);
    EXPECT_EQ(RowPixel(2, kRowHeight - 1), kWhite);
    list->drawn.clear();
    heard.heard.clear();
    list->SelectCell(SCellPos{4, 1});
    EXPECT_EQ(RowPixel(2, 5), kRow);
    EXPECT_EQ(RowPixel(4, 5), kSelectedRow);
    EXPECT_EQ(RowPixel(3, 5), kRow);
    EXPECT_EQ(list->drawn, (std::vector<Content>{{{2, 1}, false}, {{4, 1}, true}}));
    EXPECT_EQ(heard.heard, (std::vector<control_test::Heard>{{10016, 0, 0}}));
}

// Pending updates are cleared after the selection, so the bounds measured later come from the
// deactivation.
TEST_F(GrayTableTest, DeactivationInvalidatesTheWholeListAndKeepsTheSelectionColour) {
    list->SelectCell(SCellPos{3, 1});
    host->ClearUpdate();
    list->DeactivatePane();
    QDRect frame;
    list->GetFrameRectInWindow(frame);
    const QDRect update = host->UpdateBounds();
    EXPECT_LE(update.top, frame.top);
    EXPECT_GE(update.bottom, frame.bottom);
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    EXPECT_EQ(RowPixel(3, 5), kSelectedRow);
    EXPECT_EQ(RowPixel(2, 5), kRow);
}

TEST_F(GrayTableTest, ATableWithoutGeometryDrawsNothing) {
    auto* bare = new BareRows(pane_test::MakePaneRecord(0, 240, 20, 100, 100));
    bare->CompleteCreation();
    // Blue marks the pane's area beforehand; a pixel still blue after DrawPane shows that no row
    // background was painted over it.
    caelix_test::PaintWindowArea(host->Window(), RECT{240, 20, 340, 120}, RGB(0, 0, 255));
    host->RestorePortState();
    host->DrawPane(nullptr, true, true);
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 250, 25), RGB(0, 0, 255));
    // Selecting and deactivating must also work without geometry; the zero count covers these
    // calls as well as the drawing above.
    bare->SelectCell(SCellPos{1, 1});
    bare->DeactivatePane();
    EXPECT_EQ(bare->drawn, 0);
}

}  // namespace
