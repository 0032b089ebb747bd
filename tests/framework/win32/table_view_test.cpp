// Table views in a real window: a list of 1,000 rows selected by clicks, shift-clicks and
// keys, scrolled to cells, hilited (read back from pixels), typed ahead, and tables whose
// geometry is missing or whose cells come from outside the table.
#include "framework/tables/table_parts.h"
#include "table_test_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/clock.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

namespace {

using table_test::NamedList;

constexpr int16_t kRowHeight = 16;
constexpr int16_t kColWidth = 150;
constexpr int16_t kFrameHeight = 160;   // ten rows

// Lets the tick clock pass a deadline.
void WaitPast(uint32_t deadline) {
    while (int32_t(TickCount() - deadline) <= 0) PauseTicks(1);
}

// Four digits give each name from 1 to 1000 the same nine characters, as "Star 0005" for row 5. No
// name is then the start of another, and a whole typed name can match one row alone.
std::string RowName(int row) {
    char text[32];
    snprintf(text, sizeof(text), "Star %04d", row);
    return text;
}

// Each test starts with a fresh table of 1,000 named rows in one column, of which the frame shows
// ten. Tests that need other contents make a second table beside it.
class TableViewTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        table = MakeTable(20, 20, kFrameHeight);
        std::vector<std::string> names;
        for (int row = 1; row <= 1000; ++row) names.push_back(RowName(row));
        table->AddNames(names);
        // Filling the table is not part of what the tests count.
        table->selectionChanges = 0;
    }

    // Builds a list with one column and no rows; rows are added by the caller. With withGeometry
    // false the list has a selector and a storage but nothing that gives its cells a place, so
    // GetLocalCellRect fails and ClickOn cannot be used on it.
    NamedList* MakeTable(int16_t left, int16_t top, int16_t height, bool withGeometry = true) {
        auto* list = new NamedList(pane_test::MakePaneRecord(0, left, top, kColWidth, height));
        if (withGeometry) list->SetGeometry(new LTableMonoGeometry(list, kColWidth, kRowHeight));
        list->SetSelector(new LTableSingleSelector(list));
        list->SetStorage(new LTableArrayStorage(list, uint32_t(0)));
        list->InsertCols(1, 0, nullptr, 0, false);
        list->CompleteCreation();
        return list;
    }

    // A press at the middle of a cell, in the table's local coordinates.
    SMouseDownEvent ClickOn(NamedList* list, SCellPos cell, uint16_t modifiers = 0) {
        QDRect rect;
        EXPECT_TRUE(list->GetLocalCellRect(cell, rect));
        SMouseDownEvent click = pane_test::MakeClick(0, 0, 100);
        // The point takes the vertical coordinate first. A cell from 32 to 48 is pressed at 40,
        // well away from its neighbours.
        click.whereLocal = QDPoint{int16_t((rect.top + rect.bottom) / 2), int16_t((rect.left + rect.right) / 2)};
        click.event.modifiers = modifiers;
        return click;
    }
    void Click(NamedList* list, SCellPos cell, uint16_t modifiers = 0) {
        SMouseDownEvent click = ClickOn(list, cell, modifiers);
        list->OnClick(click);
    }
    static void Key(NamedList* list, uint8_t c, uint16_t modifiers = 0) {
        ToolboxEventRecord key;
        key.what = 3;
        key.message = c;
        key.modifiers = modifiers;
        // The key goes straight to the list, so the tests do not depend on which pane has the
        // keyboard.
        list->HandleKey(key);
    }
    // The first row whose top lies in the frame.
    uint32_t TopRow(NamedList* list) {
        QDRect frame;
        list->GetFrameRectLocal(frame);
        // Found from the cell under the frame's top left corner, so the answer follows the scroll
        // position and not the selection.
        return list->CellAtLocalPoint(QDPoint{frame.top, frame.left}).row;
    }
    bool RowFullyShown(NamedList* list, uint32_t row) {
        QDRect frame, rect;
        list->GetFrameRectLocal(frame);
        // Both edges must lie in the frame, so a row cut by either one counts as not shown. A cell
        // without a rectangle fails before its edges are compared.
        return list->GetLocalCellRect(SCellPos{row, 1}, rect) && rect.top >= frame.top && rect.bottom <= frame.bottom;
    }
    // dh and dv are offsets from the cell's top left corner. The colour is read from the window
    // itself, so it shows what has really been painted by then.
    COLORREF PixelInCell(NamedList* list, SCellPos cell, int16_t dh, int16_t dv) {
        QDRect rect;
        list->GetLocalCellRect(cell, rect);
        QDPoint p{int16_t(rect.top + dv), int16_t(rect.left + dh)};
        list->LocalPointToWindow(p);
        return caelix_test::WindowPixel(host->Window(), p.h, p.v);
    }
    void Draw() {
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
    }

    NamedList* table = nullptr;
};

TEST_F(TableViewTest, CellIndicesAndWalksFollowRowMajorOrder) {
    NamedList* grid = MakeTable(200, 20, 40);
    // The column from MakeTable is followed by two more, and two rows make a grid of six cells.
    grid->InsertCols(2, 1, nullptr, 0, false);   // three columns
    grid->InsertRows(2, 0, nullptr, 0, false);
    struct Case {
        SCellPos cell;
        uint32_t index;
    };
    // The index is (row - 1) * 3 + column: (2, 1) gives 3 + 1 = 4 and (2, 3) gives 3 + 3 = 6.
    // Index 0 stands for no cell, (0, 0).
    for (const Case& c : {Case{{0, 0}, 0}, Case{{1, 1}, 1}, Case{{2, 1}, 4}, Case{{2, 3}, 6}}) {
        // Neither 99 here nor (9, 9) below is an expected result, so an output left unwritten
        // fails the test.
        uint32_t index = 99;
        grid->CellToIndex(c.cell, index);
        EXPECT_EQ(index, c.index);
        SCellPos back{9, 9};
        grid->IndexToCell(c.index, back);
        EXPECT_EQ(back, c.cell);
    }
    SCellPos cell;
    EXPECT_TRUE(grid->GetNextCell(cell));
    EXPECT_EQ(cell, (SCellPos{1, 1}));
    cell = SCellPos{1, 3};
    EXPECT_TRUE(grid->GetNextCell(cell));
    EXPECT_EQ(cell, (SCellPos{2, 1}));
    cell = SCellPos{2, 3};
    // Walking off the end sets the cell to (0, 0). From there the backward walk starts at the last
    // cell, just as the forward walk starts at the first.
    EXPECT_FALSE(grid->GetNextCell(cell));
    EXPECT_EQ(cell, (SCellPos{0, 0}));
    EXPECT_TRUE(grid->GetPreviousCell(cell));
    EXPECT_EQ(cell, (SCellPos{2, 3}));
    cell = SCellPos{2, 1};
    EXPECT_TRUE(grid->GetPreviousCell(cell));
    EXPECT_EQ(cell, (SCellPos{1, 3}));
    cell = SCellPos{1, 1};
    EXPECT_FALSE(grid->GetPreviousCell(cell));
    // Without columns every index is no cell.
    grid->RemoveAllCols(false);
    grid->IndexToCell(4, cell);
    EXPECT_EQ(cell, (SCellPos{0, 0}));
}

TEST_F(TableViewTest, ClicksSelectAndShiftOnTheSelectedRowUnselects) {
    Click(table, SCellPos{3, 1});
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{3, 1}));
    EXPECT_EQ(table->selectionChanges, 1);
    EXPECT_EQ(table->clicked, (std::vector<SCellPos>{{3, 1}}));
    Click(table, SCellPos{3, 1});   // plain click on the selected row keeps it
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{3, 1}));
    // The hook does not run when the click leaves the selection as it was.
    EXPECT_EQ(table->selectionChanges, 1);
    Click(table, SCellPos{3, 1}, kModShift);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{0, 0}));
    EXPECT_EQ(table->selectionChanges, 2);
    Click(table, SCellPos{7, 1}, kModShift);   // shift on another row selects it
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{7, 1}));
}

TEST_F(TableViewTest, AClickBesideTheCellsUnselectsAndTwoClicksOnDifferentRowsAreNotNear) {
    NamedList* small = MakeTable(200, 20, 100);
    small->AddNames({"Vega", "Deneb"});
    Click(small, SCellPos{2, 1});
    SMouseDownEvent below = pane_test::MakeClick(0, 0, 100);
    QDRect rect;
    small->GetLocalCellRect(SCellPos{2, 1}, rect);
    // Row 2 is the last one, and the two rows take 32 of the frame's 100 pixels. A point 10 below
    // them is still in the frame but on no cell.
    below.whereLocal = QDPoint{int16_t(rect.bottom + 10), int16_t(rect.left + 5)};
    small->OnClick(below);
    EXPECT_EQ(small->GetFirstSelectedCell(), (SCellPos{0, 0}));
    // 3 pixels apart across the boundary of rows 1 and 2.
    const QDPoint a{int16_t(rect.top - 2), int16_t(rect.left + 5)}, b{int16_t(rect.top + 1), int16_t(rect.left + 5)};
    // rect is still that of row 2, so a lies in row 1 and b in row 2. Nearness needs the same cell
    // as well as a short distance; the pair below is 2 apart each way within row 2.
    EXPECT_FALSE(small->ClicksAreNear(a, b));
    EXPECT_TRUE(small->ClicksAreNear(b, QDPoint{int16_t(rect.top + 3), int16_t(rect.left + 7)}));
}

// The pointer's path while the button is held: each step of a tracking loop moves the
// cursor to the next screen point; the button is up after the last one.
std::vector<POINT> gPath;
// How many points of the path have been used. It must go back to 0 whenever gPath is replaced.
size_t gStep = 0;
// Answers the tracking loop's question whether the button is down. A path of three points gives
// three times true, then false. Other keys read as up and use no step, so asking about them does
// not shorten the path.
bool ButtonAlongPath(int virtualKey) {
    if (virtualKey != VK_LBUTTON && virtualKey != VK_RBUTTON) return false;
    if (gStep >= gPath.size()) return false;
    // The pointer moves before the answer is given, so the loop finds it at the new place when it
    // next looks.
    caelix_test::MovePointer(gPath[gStep++]);
    return true;
}

TEST_F(TableViewTest, ADragSelectsEachRowInTurnAndAPressThatStaysIsAClick) {
    table->SetDragSelect(true);
    // Gives a point inside a row in screen coordinates, which the pointer needs: local to window,
    // then window to screen. The rows used here are among the first ten, so they are in view
    // without scrolling.
    auto screenPoint = [&](uint32_t row) {
        QDRect rect;
        table->GetLocalCellRect(SCellPos{row, 1}, rect);
        QDPoint p{int16_t(rect.top + 8), int16_t(rect.left + 20)};
        table->LocalPointToWindow(p);
        POINT screen{p.h, p.v};
        ClientToScreen(host->Window(), &screen);
        return screen;
    };
    // The press selects row 2 and the path then selects 3 and 4, which makes three changes. The
    // second point on row 4 adds none, and since the pointer left the pressed cell no click is
    // reported.
    gPath = {screenPoint(3), screenPoint(4), screenPoint(4)};
    gStep = 0;
    SetKeyDownSource(ButtonAlongPath);
    Click(table, SCellPos{2, 1});
    // The loop asked until the path was used up.
    EXPECT_EQ(gStep, 3u);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{4, 1}));
    EXPECT_EQ(table->selectionChanges, 3);
    EXPECT_TRUE(table->clicked.empty());
    // The pointer stays in the pressed row throughout, so even with drag selection on this ends as
    // a click.
    gPath = {screenPoint(6), screenPoint(6)};
    gStep = 0;
    Click(table, SCellPos{6, 1});
    // The source is not part of the fixture, so it has to be taken out here, or clicks in later
    // tests would still ask ButtonAlongPath. The checks above are EXPECTs, which let the test run
    // on to this line when they fail.
    SetKeyDownSource(nullptr);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{6, 1}));
    EXPECT_EQ(table->clicked, (std::vector<SCellPos>{{6, 1}}));
}

TEST_F(TableViewTest, KeysMoveTheSelectionAndKeepItInView) {
    Key(table, 31);   // Down with nothing selected: the last row
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{1000, 1}));
    EXPECT_TRUE(RowFullyShown(table, 1000));
    Key(table, 30);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{999, 1}));
    Key(table, 1);   // Home
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{1, 1}));
    EXPECT_EQ(TopRow(table), 1u);
    Key(table, 30);   // Up on the first row stays there
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{1, 1}));
    Key(table, 31);
    Key(table, 31);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{3, 1}));
    Key(table, 4);   // End
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{1000, 1}));
    EXPECT_TRUE(RowFullyShown(table, 1000));
    Key(table, 28);   // left and right change nothing
    Key(table, 29);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{1000, 1}));
}

TEST_F(TableViewTest, PageKeysScrollByWholeRowsWithinTheImage) {
    Click(table, SCellPos{2, 1});
    Key(table, 11);   // Page Up at the top: nothing
    EXPECT_EQ(TopRow(table), 1u);
    Key(table, 12);   // (160 - 1) div 16 = 9 rows
    EXPECT_EQ(TopRow(table), 10u);
    // Paging scrolls without selecting: row 2 stays selected although it is now above the frame.
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{2, 1}));
    Key(table, 11);
    EXPECT_EQ(TopRow(table), 1u);
    Key(table, 4);
    const uint32_t bottomTop = TopRow(table);
    // The image is 1000 * 16 = 16000 high. Less the frame's 160 that leaves 15840, or 990 rows,
    // above the frame.
    EXPECT_EQ(bottomTop, 991u);
    Key(table, 12);   // at the bottom: nothing
    EXPECT_EQ(TopRow(table), bottomTop);
}

TEST_F(TableViewTest, ScrollCellIntoViewMovesTheNearestEdgeIn) {
    table->ScrollCellIntoView(SCellPos{500, 1});
    EXPECT_TRUE(RowFullyShown(table, 500));
    // Ten rows fit, so with row 500 last the first is 500 - 9 = 491.
    EXPECT_EQ(TopRow(table), 491u);   // scrolled down just far enough: row 500 last
    table->ScrollCellIntoView(SCellPos{400, 1});
    EXPECT_EQ(TopRow(table), 400u);   // scrolled up: row 400 first
    // Rows 400 to 409 are in view, so there is nothing to scroll.
    table->ScrollCellIntoView(SCellPos{405, 1});   // already shown
    EXPECT_EQ(TopRow(table), 400u);
    // A cell taller than the frame ends with its top at the frame's top.
    table->SetRowHeight(200, 1, 1000);
    // The rows are now 200 high in a frame of 160, so the two edges cannot both be brought in and
    // the top one wins.
    table->ScrollCellIntoView(SCellPos{30, 1});
    QDRect frame, rect;
    table->GetFrameRectLocal(frame);
    ASSERT_TRUE(table->GetLocalCellRect(SCellPos{30, 1}, rect));
    EXPECT_EQ(rect.top, frame.top);
}

TEST_F(TableViewTest, TheSelectionIsHilitedAtOnceAndTheOldRowRestored) {
    Draw();
    // 8 down is the middle of a row 16 high, clear of any line along the cell's edge.
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(255, 255, 255));
    table->SelectCell(SCellPos{2, 1});
    // There is no Draw between the selection and this check: selecting must itself paint the
    // hilite. It inverts the cell, so white turns black.
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(0, 0, 0));
    table->SelectCell(SCellPos{4, 1});
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(255, 255, 255));
    EXPECT_EQ(PixelInCell(table, SCellPos{4, 1}, 40, 8), RGB(0, 0, 0));
    // Redrawn whole, the selection is hilited again.
    Draw();
    EXPECT_EQ(PixelInCell(table, SCellPos{4, 1}, 40, 8), RGB(0, 0, 0));
    EXPECT_EQ(PixelInCell(table, SCellPos{3, 1}, 40, 8), RGB(255, 255, 255));
}

TEST_F(TableViewTest, DeactivationSwapsTheInvertedForTheOutlinedLook) {
    Draw();
    table->SelectCell(SCellPos{2, 1});
    table->OnDeactivate();
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(255, 255, 255));   // inside: plain
    // Offset 0 is the cell's top line, where the outline runs; the check before it looks inside.
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 0), RGB(0, 0, 0));         // outline
    table->OnActivate();
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(0, 0, 0));
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 0), RGB(0, 0, 0));
    // The same hilite drawn twice leaves none.
    table->HiliteSelection(true, true);
    EXPECT_EQ(PixelInCell(table, SCellPos{2, 1}, 40, 8), RGB(255, 255, 255));
}

TEST_F(TableViewTest, TypedTextIsMatchedOnceItsDelayHasPassed) {
    for (uint8_t c : std::string("Star 0500")) Key(table, c);
    // The collector is made by the first typed key; before that GetTypingTimeout gives null.
    LNavTableTypingTimeout* timeout = table->GetTypingTimeout();
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(timeout->GetTypedText().TextPtr()), 9), "Star 0500");
    // Ticked by hand while the deadline is still ahead. The typed text must neither be searched
    // for nor dropped.
    timeout->Tick(nullptr);   // before the deadline: still collecting
    EXPECT_TRUE(table->typedRuns.empty());
    // Waits until the clock is beyond the deadline, not merely at it.
    WaitPast(timeout->GetDeadline());
    // Runs the timeout the way the program's repeaters are run, which also shows that it
    // registered itself.
    LPeriodical::RunRepeaters(nullptr);
    // One entry: the nine keys were gathered into a single search and not looked up letter by
    // letter.
    EXPECT_EQ(table->typedRuns, (std::vector<std::string>{"Star 0500"}));
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{500, 1}));
    EXPECT_TRUE(RowFullyShown(table, 500));
    // After the search the collector is idle again, with deadline 0 and no text, so the next key
    // starts a new run.
    EXPECT_EQ(timeout->GetDeadline(), 0u);
    EXPECT_EQ(timeout->GetTypedText().Length(), 0);
    // No match: the selection is cleared.
    Key(table, 'x');
    // The new key has set a new deadline, so it has to be read again.
    WaitPast(timeout->GetDeadline());
    LPeriodical::RunRepeaters(nullptr);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{0, 0}));
}

TEST_F(TableViewTest, TypeAheadNeverMatchesACellShorterThanTheTypedText) {
    NamedList* list = MakeTable(200, 20, 100);
    list->AddNames({"Ve", "Vega", "vela"});
    LStr255 typed;
    typed.AssignRaw("Vega", 4);
    // The cell's text is "Ve"; the bytes after it spell the rest and must not be read.
    const unsigned char cell[] = {'V', 'e', 'g', 'a'};
    EXPECT_FALSE(LNavigableTable::TypedTextStartsCell(typed, cell, 2));
    // The same bytes match once the length says that all four belong to the cell.
    EXPECT_TRUE(LNavigableTable::TypedTextStartsCell(typed, cell, 4));
    SCellPos found;
    bool matched = false;
    list->FindCellForTypedText(found, typed, matched);
    // Row 1, "Ve", comes first but is shorter than the typed text, so the search goes on to row 2.
    EXPECT_EQ(found, (SCellPos{2, 1}));
    typed.AssignRaw("VEL", 3);
    list->FindCellForTypedText(found, typed, matched);
    // "VEL" finds "vela", so letter case does not count.
    EXPECT_EQ(found, (SCellPos{3, 1}));
}

TEST_F(TableViewTest, KeysThatAreNotTypedGoUpTheChain) {
    Key(table, 'a', 0x0100);   // with the command modifier
    Key(table, 127);
    Key(table, 9);
    // Still null, so none of the three keys was taken as typed text.
    EXPECT_EQ(table->GetTypingTimeout(), nullptr);
}

TEST_F(TableViewTest, TheTableTakesTheKeyboardOnlyWhileEnabled) {
    EXPECT_TRUE(table->HandleCommand(201, nullptr));
    EXPECT_TRUE(table->HandleCommand(116, nullptr));   // select all: handled, one cell stays one
    table->DisablePane();
    // The same command was accepted above, so the refusal comes from the pane being disabled.
    EXPECT_FALSE(table->HandleCommand(201, nullptr));
}

TEST_F(TableViewTest, InsertionsAndRemovalsShiftOrDropTheSelectionQuietly) {
    table->SelectCell(SCellPos{3, 1});
    // SelectCell has just counted a change; from here on the count covers the insertions and
    // removals alone.
    table->selectionChanges = 0;
    // Two rows go in after row 1, so the selected row 3 becomes row 5 and keeps its contents.
    table->InsertRows(2, 1, nullptr, 0, false);
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{5, 1}));
    uint32_t rows, cols;
    table->GetTableSize(rows, cols);
    EXPECT_EQ(rows, 1002u);
    table->RemoveRows(3, 4, false);   // rows 4 to 6 hold the selected row 5
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{0, 0}));
    // Neither the shift nor the loss of the selection runs the hook.
    EXPECT_EQ(table->selectionChanges, 0);
    // The names after the removed rows moved up with them.
    unsigned char name[32] = {};
    uint32_t size = sizeof(name);
    table->GetCellData(SCellPos{4, 1}, name, size);
    // After the insertion row 7 held the name of row 5. Removing rows 4 to 6 brings it up to row
    // 4.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), RowName(5));
    table->RemoveRows(10, 5000, false);   // past the end: nothing
    table->GetTableSize(rows, cols);
    // 1002 - 3 = 999. The removal that reaches past the end is refused as a whole and not cut down
    // to the rows that exist.
    EXPECT_EQ(rows, 999u);
}

TEST_F(TableViewTest, CellsFromOutsideTheTableAreRefused) {
    // With one column, cell (1, 2) would have the array index of cell (2, 1).
    const unsigned char intruder[] = {3, 'B', 'a', 'd'};
    // By (row - 1) * columns + column both cells come to index 2, so a check of the index alone
    // would let this write overwrite the name in row 2. Row and column have to be checked
    // separately.
    table->SetCellData(SCellPos{1, 2}, intruder, sizeof(intruder));
    table->SetCellData(SCellPos{1001, 1}, intruder, sizeof(intruder));
    unsigned char name[32] = {};
    uint32_t size = sizeof(name);
    table->GetCellData(SCellPos{2, 1}, name, size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), RowName(2));
    // The size goes in as the buffer's room and comes back as the length of the data, so it is set
    // anew before each call.
    size = sizeof(name);
    table->GetCellData(SCellPos{1, 2}, name, size);
    // A refused cell reports size 0, which FindCellForTypedText also relies on to pass over cells
    // without data.
    EXPECT_EQ(size, 0u);
    // Selecting a cell outside the table is refused; (0, 0) clears.
    table->SelectCell(SCellPos{5, 1});
    table->SelectCell(SCellPos{1200, 1});
    // The refused cell leaves the earlier selection in place and does not clear it.
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{5, 1}));
    table->SelectCell(SCellPos{0, 0});
    EXPECT_EQ(table->GetFirstSelectedCell(), (SCellPos{0, 0}));
    table->ScrollCellIntoView(SCellPos{1200, 1});
    EXPECT_EQ(TopRow(table), 1u);
}

TEST_F(TableViewTest, ATableWithoutGeometryDrawsNothingAndHasNoCell) {
    NamedList* bare = MakeTable(200, 20, 100, false);
    bare->AddNames({"Vega", "Deneb", "Altair"});
    caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(0, 0, 255));
    Draw();
    EXPECT_TRUE(bare->drawn.empty());
    // The point lies in the table's frame, where its first row would be. The blue painted
    // beforehand shows that nothing was drawn over it.
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 210, 25), RGB(0, 0, 255));
    SCellPos cell{7, 7};
    EXPECT_FALSE(bare->FindCellAtImagePoint(SImagePoint{5, 5}, cell));
    // The cell is cleared on failure, so a caller does not go on with its old value.
    EXPECT_EQ(cell, (SCellPos{0, 0}));
    QDRect rect;
    EXPECT_FALSE(bare->GetLocalCellRect(SCellPos{1, 1}, rect));
    SMouseDownEvent click = pane_test::MakeClick(0, 0, 100);
    bare->OnClick(click);
    EXPECT_TRUE(bare->clicked.empty());
    // These calls need cell rectangles or heights that the table cannot give. Each has to return
    // without effect, apart from the selection that is checked at the end.
    Key(bare, 31);
    Key(bare, 12);
    bare->SelectCell(SCellPos{2, 1});
    bare->HiliteSelection(true, true);
    bare->InvalidateCellRange(SCellPos{1, 1}, SCellPos{3, 1});
    bare->SetRowHeight(20, 1, 3);
    // No geometry kept the height of 20 that was just set, so the answer is 0.
    EXPECT_EQ(bare->GetRowHeight(1), 0);
    EXPECT_EQ(bare->GetFirstSelectedCell(), (SCellPos{2, 1}));   // the selector still works
}

TEST_F(TableViewTest, AnEmptyTableDrawsNothingAndAClickUnselects) {
    NamedList* empty = MakeTable(200, 20, 100);
    Draw();
    EXPECT_TRUE(empty->drawn.empty());
    SMouseDownEvent click = pane_test::MakeClick(0, 0, 100);
    empty->OnClick(click);
    // The count is 1 though no cell was ever selected: a click beside the cells runs the hook even
    // then.
    EXPECT_EQ(empty->selectionChanges, 1);
    EXPECT_TRUE(empty->clicked.empty());
    empty->RemoveAllRows(true);
}

// A layout's image size goes when an empty storage comes, or the empty list could be scrolled.
TEST_F(TableViewTest, AnEmptyStorageGivesTheTableAnEmptyImage) {
    // Built by hand because the order matters: MakeTable would attach the storage before an image
    // size could be set.
    auto* list = new NamedList(pane_test::MakePaneRecord(0, 200, 20, kColWidth, 100));
    list->SetGeometry(new LTableMonoGeometry(list, kColWidth, kRowHeight));
    // 500 is more than the frame's 100, so a size left standing would give the empty list
    // something to scroll.
    list->SetImageSize(kColWidth, 500, false);
    list->SetStorage(new LTableArrayStorage(list, uint32_t(0)));
    SImagePoint image;
    list->CopyImageSize(image);
    EXPECT_EQ(image.v, 0);
}

TEST_F(TableViewTest, OnlyTheCellsBeingDrawnAreDrawn) {
    table->ScrollCellIntoView(SCellPos{600, 1});
    // Scrolling may already have drawn cells; the checks are about the full redraw that follows.
    table->drawn.clear();
    Draw();
    // Stops the test here if nothing was drawn, as front and back need a vector that is not empty.
    ASSERT_FALSE(table->drawn.empty());
    // 160 / 16 = 10 rows, from 591 to 600. Neither the rows above the frame nor those below it are
    // asked to draw.
    EXPECT_EQ(table->drawn.size(), 10u);
    EXPECT_EQ(table->drawn.front(), (SCellPos{591, 1}));
    EXPECT_EQ(table->drawn.back(), (SCellPos{600, 1}));
}

}  // namespace
