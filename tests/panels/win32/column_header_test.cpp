// The column header over a data browser: its parts and their 5-pixel edge zones, the
// cursor over each edge, a column resized by its edge within its limits, and sorting by a
// click on a column (a second click flips the direction).
#include "browser_test_support.h"
#include "panels/browser/column_header.h"
#include "tests/framework/win32/theme_texture_folder.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/win32/system_events.h"
#include <functional>
#include <windows.h>

namespace {

using browser_test::gAtEachPoll;
using browser_test::HeldAlong;
using browser_test::kName;
using browser_test::kSeen;
using browser_test::kSize;
using browser_test::Row;
using browser_test::RowComparator;
using browser_test::TestBrowser;


// Fixture with a browser of three columns, 120, 60 and 17 pixels wide, so their right edges lie at
// 120, 180 and 197 from the header's left side. The tests name horizontal places by that distance
// (dh), and the expected numbers follow from these widths.
class ColumnHeaderTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        browser = new TestBrowser(pane_test::MakePaneRecord(0, 10, 10, 300, 221));
        browser->CompleteCreation();
        LPane::SetDefaultSuperView(host.get());   // a new view makes itself the default
        // The three numbers after the title are the least, the greatest and the current width:
        // dragging 'Name' below stops at 40 and at 200, starting from 120.
        browser->AddColumn(new TColumnInfo(kName, LStr255("Name"), 40, 200, 120, true, 0, false, false), true);
        browser->AddColumn(new TColumnInfo(kSize, LStr255("Size"), 40, 120, 60, true, -1, false, false), true);
        browser->AddColumn(new TColumnInfo(kSeen, LStr255("Seen"), 17, 17, 17, false, 0, true, false), true);
        browser->SetComparator(new RowComparator, true);
        header = browser->GetHeader();
        header->GetFrameRectLocal(frame);
    }
    QDPoint At(int16_t dh) const { return QDPoint{int16_t(frame.top + 10), int16_t(frame.left + dh)}; }
    // Goes from header to window to screen coordinates, since the held-button path moves the real
    // cursor. QDPoint holds v before h, POINT x before y, hence the swapped order.
    POINT Screen(int16_t dh) const {
        QDPoint p = At(dh);
        header->LocalPointToWindow(p);
        POINT screen{p.h, p.v};
        ClientToScreen(host->Window(), &screen);
        return screen;
    }
    // Installs the path before the click, because the header polls the button while it handles the
    // press. An empty path means released at the first poll, a plain click. The end of the press
    // also clears gAtEachPoll, so a test sets it anew before a press it wants to watch.
    void Press(int16_t dh, std::vector<POINT> path) {
        const HeldAlong held(std::move(path));
        QDPoint p = At(dh);
        header->LocalPointToWindow(p);
        // Times 1000 apart keep two presses in a row from being taken for a double click.
        SMouseDownEvent click = pane_test::MakeClick(p.h, p.v, ++mClicks * 1000);
        header->HandleLeftMouseDown(click);
    }

    TestBrowser* browser = nullptr;
    TColumnHeaderView* header = nullptr;
    QDRect frame;
    uint32_t mClicks = 0;
};

// For the edge at 120 the zone is 115 to 124, for the one at 180 it is 175 to 184. Edges answer
// 100 plus the column's index from zero, buttons 400 plus it. The third column answers 0 both
// inside and near its right edge.
TEST_F(ColumnHeaderTest, EachRightEdgeHasAFivePixelZoneOnEitherSide) {
    struct Case {
        int16_t dh;
        int16_t part;
    };
    for (const Case& c : {Case{10, 400}, Case{114, 400}, Case{115, 100}, Case{124, 100}, Case{125, 401},
                          Case{174, 401}, Case{175, 101}, Case{184, 101}, Case{186, 0}, Case{196, 0}, Case{250, 0}}) {
        EXPECT_EQ(header->PartAtPoint(At(c.dh)), c.part) << c.dh;
    }
    // Both code ranges lead to the same columns; a code outside them gives null.
    EXPECT_EQ(header->ColumnForPart(100)->GetID(), kName);
    EXPECT_EQ(header->ColumnForPart(401)->GetID(), kSize);
    EXPECT_EQ(header->ColumnForPart(99), nullptr);
    EXPECT_EQ(header->ColumnForPart(104), nullptr);
}

TEST_F(ColumnHeaderTest, TheCursorOverAnEdgeSaysWhichWayTheColumnCanGo) {
    auto cursorAt = [&](int16_t dh) {
        QDPoint p = At(dh);
        header->LocalPointToWindow(p);
        header->SetPaneCursor(p, ToolboxEventRecord{}, nullptr);
        return header->GetLastCursor();
    };
    EXPECT_EQ(cursorAt(118), 17);
    EXPECT_EQ(cursorAt(60), 0);
    // At its least width of 40 the column's edge lies at 120 + 40 = 160, so 158 is in the zone and
    // the cursor is the one for widening. At 120, the greatest, the edge is at 240 and 238 gets
    // the one for narrowing.
    browser->FindColumn(kSize)->SetWidth(40);
    EXPECT_EQ(cursorAt(158), 16);
    browser->FindColumn(kSize)->SetWidth(120);
    EXPECT_EQ(cursorAt(238), 15);
}

TEST_F(ColumnHeaderTest, DraggingAnEdgeResizesLiveWithinTheLimits) {
    TColumnInfo* name = browser->FindColumn(kName);
    std::vector<std::pair<int, int32_t>> seen;
    // The note is taken before the cursor moves on, so seen[i] shows the result of the i-th point
    // and seen[0] the state before any. Three points make four polls, the last finding the button
    // up.
    gAtEachPoll = [&] { seen.emplace_back(name->GetWidth(), header->GetLastCursor()); };
    Press(120, {Screen(220), Screen(20), Screen(150)});
    ASSERT_EQ(seen.size(), 4u);
    // The drag from 120 to 220 asks for 220 and is held at 200; the one to 20 is held at 40; 150
    // is within the limits.
    EXPECT_EQ(seen[1], (std::pair<int, int32_t>{200, 15}));
    EXPECT_EQ(seen[2], (std::pair<int, int32_t>{40, 16}));
    EXPECT_EQ(seen[3], (std::pair<int, int32_t>{150, 17}));
    EXPECT_EQ(name->GetWidth(), 150);
    SImagePoint image;
    browser->CopyImageSize(image);
    EXPECT_EQ(image.h, 150 + 60 + 17);
    EXPECT_EQ(browser->GetSortColumn(), 0u);   // an edge never sorts
}

TEST_F(ColumnHeaderTest, AWidenedOutlineColumnStoresItsWidthWithoutTheIndentation) {
    std::vector<std::string> log;
    browser->SetOutlineColumn(kName);
    auto* group = new Row(log, "G", 0, true, true);
    browser->AddItem(group, nullptr);
    browser->AddItem(new Row(log, "c", 0, false, true), group);
    group->SetOpen(true);
    // Ending the deferral makes the browser measure the outline's depth again; one open level adds
    // 11 pixels, 120 + 11 = 131.
    browser->SetUpdatesDeferred(true);
    browser->SetUpdatesDeferred(false);
    TColumnInfo* name = browser->FindColumn(kName);
    ASSERT_EQ(name->GetWidth(), 131);
    Press(131, {Screen(141)});
    EXPECT_EQ(name->GetWidth(), 141);
    // The stored width leaves out the 11 pixels of the level shown: 141 - 11 = 130.
    EXPECT_EQ(name->GetStoredWidth(), 130);
    browser->RemoveAllItems();   // the rows log into this test's list
}

TEST_F(ColumnHeaderTest, AClickSortsByTheColumnAndASecondFlipsTheDirection) {
    Press(140, {});
    EXPECT_EQ(browser->GetSortColumn(), kSize);
    EXPECT_FALSE(browser->IsDescending());
    Press(140, {});
    EXPECT_TRUE(browser->IsDescending());
    Press(20, {});
    EXPECT_EQ(browser->GetSortColumn(), kName);
    EXPECT_TRUE(browser->IsDescending());   // the direction already set stays
    Press(190, {});   // not sortable
    EXPECT_EQ(browser->GetSortColumn(), kName);
    // Pressed, moved out of the button and released there: no sort.
    POINT outside = Screen(140);
    // The press lies 10 pixels below the top of a header 21 high, so 60 more is well below the
    // button.
    outside.y += 60;
    Press(140, {outside});
    EXPECT_EQ(browser->GetSortColumn(), kName);
}

TEST_F(ColumnHeaderTest, TheSortColumnButtonShowsItsMarkForEachDirection) {
    const theme_test::TextureFolder folder;
    folder.Write(kThemeBarItem, theme_test::Solid(150, 21, 0xC0C0C0));
    folder.Write(kThemeMarkItem, theme_test::Solid(8, 8, 0x204080));
    folder.Write(kThemeMarkAltItem, theme_test::Solid(8, 8, 0x802040));
    browser->SetSortColumn(kSize);
    // The mark lies 20 pixels in from the button's right edge, 8 below its top.
    auto pixel = [&](int16_t dv, int16_t dh) {
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
        QDPoint p{int16_t(frame.top + dv), int16_t(frame.left + dh)};
        header->LocalPointToWindow(p);
        return caelix_test::WindowPixel(host->Window(), p.h, p.v);
    };
    // The 'Size' button ends at 180, so its mark covers 160 to 167 across and 8 to 15 down. The
    // point (11, 163) is inside it, (3, 163) above it, and 103 is the matching place on 'Name'.
    EXPECT_EQ(pixel(11, 163), theme_test::AsColorRef(0x204080));
    EXPECT_EQ(pixel(3, 163), theme_test::AsColorRef(0xC0C0C0));
    EXPECT_EQ(pixel(11, 103), theme_test::AsColorRef(0xC0C0C0));   // no mark on 'Name'
    browser->SetSortDescending(true);
    EXPECT_EQ(pixel(11, 163), theme_test::AsColorRef(0x802040));
}

}  // namespace
