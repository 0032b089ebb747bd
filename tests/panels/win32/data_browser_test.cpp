// The data browser in a real window: its geometry, sorting and deferred updates, the
// notifications its rows hear, removal and destruction, clicks, disclosure marks, checkbox
// drags, the keys, type-ahead on injected ticks and what the rows look like on the screen.
#include "browser_test_support.h"
#include "panels/browser/column_header.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/clock.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

namespace {

using browser_test::gAtEachPoll;
using browser_test::gPath;
using browser_test::gStep;
using browser_test::HeldAlong;
using browser_test::kName;
using browser_test::kSeen;
using browser_test::kSize;
using browser_test::Row;
using browser_test::RowComparator;
using browser_test::TestBrowser;

// The column widths before any indentation. The expected positions are worked out from them, for
// example the 'Size' column from 120 to 180.
constexpr int16_t kNameWidth = 120;
constexpr int16_t kSizeWidth = 60;


// The time the browser sees once a test installs FakeMicroseconds; it moves only when the test
// moves it.
uint64_t gMicroseconds = 0;
uint64_t FakeMicroseconds() { return gMicroseconds; }

// Fixture with a sorted browser of three columns, 300 pixels wide and 200 high below its header,
// with rows 20 pixels high. Rows write what they hear into the shared log, and the helpers turn
// local points of the browser into clicks, keys, screen points and pixels.
class DataBrowserTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        browser = new TestBrowser(pane_test::MakePaneRecord(0, 10, 10, 300, 221));
        browser->CompleteCreation();
        LPane::SetDefaultSuperView(host.get());   // a new view makes itself the default
        browser->AddColumn(new TColumnInfo(kName, LStr255("Name"), 40, 200, kNameWidth, true, 0, false, false), true);
        browser->AddColumn(new TColumnInfo(kSize, LStr255("Size"), 40, 120, kSizeWidth, true, -1, false, false), true);
        browser->AddColumn(new TColumnInfo(kSeen, LStr255("Seen"), 17, 17, 17, false, 0, true, false), true);
        // The test keeps the pointer to count the comparisons made.
        comparator = new RowComparator;
        browser->SetComparator(comparator, true);
    }
    void TearDown() override {
        // The clock source is global, so the real one must be put back or the next test would run
        // on a frozen time.
        SetMicrosecondSource(nullptr);
        PaneTest::TearDown();
    }

    // The row is self-owned: it deletes itself when it is removed from the browser, so the
    // returned pointer must not be used after that. A null parent makes a top-level row.
    Row* Add(const std::string& name, int size, Row* parent = nullptr, bool container = false) {
        auto* row = new Row(log, name, size, container, true);
        browser->AddItem(row, parent);
        return row;
    }
    // Five flat rows added in an order that is not sorted.
    std::vector<Row*> AddPlanets() {
        // The result keeps the order of adding: rows[0] is Mars, rows[1] earth and rows[2] Venus,
        // whatever place the sort gives them in the browser.
        std::vector<Row*> rows;
        for (auto [name, size] : {std::pair{"Mars", 6779}, {"earth", 12742}, {"Venus", 12104}, {"Jupiter", 139820},
                                  {"Mercury", 4879}})
            rows.push_back(Add(name, size));
        return rows;
    }
    std::vector<std::string> TopNames() const {
        std::vector<std::string> names;
        // RowAt counts from one, while the returned vector counts from zero.
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
            names.push_back(static_cast<Row*>(browser->RowAt(i))->Name());
        return names;
    }
    // Asked anew each time, as the header takes its height out of the frame and some tests resize
    // it.
    QDRect Frame() const {
        QDRect frame;
        browser->GetFrameRectLocal(frame);
        return frame;
    }
    QDRect RowRect(const TDataBrowserItem* row) const {
        QDRect rect;
        // EXPECT instead of ASSERT, because a function that returns a value cannot use ASSERT.
        EXPECT_TRUE(browser->GetItemRect(row, rect));
        return rect;
    }
    // A press at a local point of the browser, counted as the framework counts clicks.
    void ClickAt(QDPoint local, uint16_t modifiers = 0, uint32_t when = 0) {
        browser->LocalPointToWindow(local);
        // A time of 0 means 1000 later than the last such click, so that separate clicks do not
        // join into a double click. A test that wants a double click gives its own times.
        SMouseDownEvent click = pane_test::MakeClick(local.h, local.v, when != 0 ? when : (mNextClick += 1000));
        click.event.modifiers = modifiers;
        browser->HandleLeftMouseDown(click);
    }
    // Aims at the middle of a 20-pixel row and, unless told otherwise, at the middle of the 'Name'
    // column.
    void ClickRow(const TDataBrowserItem* row, int16_t dh = 60, uint16_t modifiers = 0, uint32_t when = 0) {
        const QDRect r = RowRect(row);
        ClickAt(QDPoint{int16_t(r.top + 10), int16_t(r.left + dh)}, modifiers, when);
    }
    void Key(uint8_t c, uint16_t modifiers = 0) {
        ToolboxEventRecord key;
        // Event code 3 is the Toolbox's key-down; the character is in the low byte of the message.
        key.what = 3;
        key.message = c;
        key.modifiers = modifiers;
        browser->HandleKey(key);
    }
    POINT ScreenOf(QDPoint local) const {
        browser->LocalPointToWindow(local);
        POINT p{local.h, local.v};
        ClientToScreen(host->Window(), &p);
        return p;
    }
    COLORREF PixelAt(QDPoint local) const {
        browser->LocalPointToWindow(local);
        return caelix_test::WindowPixel(host->Window(), local.h, local.v);
    }
    // Draws at once instead of waiting for a paint message. Tests that read pixels call it first,
    // since PixelAt only reads what is on the window.
    void Draw() {
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
    }
    std::string Log() const {
        std::string text;
        for (const std::string& entry : log) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    // Rows hold a reference to this list and also write to it while they are being removed. As a
    // member it outlives TearDown, which a local of a test would not.
    std::vector<std::string> log;
    TestBrowser* browser = nullptr;
    RowComparator* comparator = nullptr;
    uint32_t mNextClick = 0;
};

TEST_F(DataBrowserTest, TheFirstColumnMakesAHeaderAboveTheBrowser) {
    TColumnHeaderView* header = browser->GetHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetPaneID(), kColumnHeaderPaneID);
    ASSERT_NE(header->GetSuperView(), nullptr);
    EXPECT_EQ(header->GetSuperView()->GetPaneID(), kColumnHeaderHolderID);
    int32_t left, top;
    int16_t width, height;
    browser->CopyFrameLocation(left, top);
    browser->CopyFrameSize(width, height);
    // The header takes its 21 pixels from the top of the browser: the top goes from 10 to 31 and
    // the height from 221 to 200, while the holder stands at the old top.
    EXPECT_EQ(top, 10 + 21);
    EXPECT_EQ(height, 221 - 21);
    header->GetSuperView()->CopyFrameLocation(left, top);
    header->CopyFrameSize(width, height);
    EXPECT_EQ(top, 10);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 21);
    // A second column with the same id is not added.
    auto* twin = new TColumnInfo(kSize, LStr255("Twin"), 1, 2, 3, false, 0, false, false);
    browser->AddColumn(twin, true);
    EXPECT_EQ(browser->GetColumns().GetCount(), 3u);
    // The refused column was not taken over by the browser, so the test still has to delete it.
    delete twin;
}

TEST_F(DataBrowserTest, OutlineGeometryShiftsTopRowsAndIndentsEachLevel) {
    browser->SetVariableRows(true);
    browser->SetOutlineColumn(kName);
    Row* group = Add("Group", 0, nullptr, true);
    Row* child = Add("Child", 1, group, true);
    Row* grandchild = Add("Grandchild", 2, child);
    Row* after = Add("Zeta", 3);
    EXPECT_EQ(browser->GetShownDepth(), 0);
    group->SetOpen(true);
    child->SetOpen(true);
    browser->SetUpdatesDeferred(true);
    browser->SetUpdatesDeferred(false);   // the exact depth is taken again here
    ASSERT_EQ(browser->GetShownDepth(), 2);
    // Each level shown adds 11 pixels to the outline column: 120 + 2 * 11 = 142. The image is then
    // 142 + 60 + 17 = 219 wide.
    EXPECT_EQ(browser->FindColumn(kName)->GetWidth(), kNameWidth + 2 * 11);
    SImagePoint image;
    browser->CopyImageSize(image);
    EXPECT_EQ(image.h, kNameWidth + 22 + kSizeWidth + 17);
    EXPECT_EQ(image.v, 4 * 20);

    const QDRect f = Frame();
    const TColumnInfo* name = browser->FindColumn(kName);
    struct Case {
        Row* row;
        int16_t rowTop, contentLeft, markLeft;
    };
    // The content starts after a margin of 7, the mark's 9 and an indentation: 7 for top-level
    // rows and 11 per level below them. That gives 23 for the group, 27 for its child and 38 for
    // the grandchild; the mark itself starts at 7, 11 and 22.
    for (const Case& c : {Case{group, 0, 7 + 9 + 7, 7}, Case{child, 20, 7 + 9 + 11, 11},
                          Case{grandchild, 40, 7 + 9 + 22, 22}, Case{after, 60, 7 + 9 + 7, 7}}) {
        SCOPED_TRACE(c.row->Name());
        const QDRect r = RowRect(c.row);
        EXPECT_EQ(r.top, f.top + c.rowTop);
        EXPECT_EQ(r.bottom, r.top + 20);
        // Passed in as the whole cell; GetCellContentRect narrows it in place by the indentation,
        // by 7 on the right and by 2 above and below.
        QDRect content{r.top, r.left, r.bottom, int16_t(r.left + name->GetWidth())};
        c.row->GetCellContentRect(name, c.row->GetDepth(), content);
        EXPECT_EQ(content.left, f.left + c.contentLeft);
        EXPECT_EQ(content.right, f.left + name->GetWidth() - 7);
        EXPECT_EQ(content.top, r.top + 2);
        EXPECT_EQ(content.bottom, r.bottom - 2);
        // Passed in as an empty rectangle at the row's top left corner, from which
        // GetDisclosureRect places the mark.
        QDRect mark{r.top, r.left, r.top, r.left};
        ASSERT_TRUE(browser->GetDisclosureRect(c.row, mark));
        EXPECT_EQ(mark.left, f.left + c.markLeft);
        EXPECT_EQ(mark.right, mark.left + 9);
        EXPECT_EQ(mark.top, r.top + 5);
        EXPECT_EQ(mark.bottom, r.top + 14);
    }
    QDRect cell;
    ASSERT_TRUE(browser->GetColumnCellRect(after, kSize, cell));
    EXPECT_EQ(cell.left, f.left + kNameWidth + 22);
    EXPECT_EQ(cell.right, cell.left + kSizeWidth);
    // No column has this id, so the answer is false.
    EXPECT_FALSE(browser->GetColumnCellRect(after, 0x4E6F6E65, cell));
    // Closing the middle level: the outline narrows back to one level.
    browser->ToggleContainer(child);
    // Closing takes the depth again by itself; no deferral has to be switched on and off for it.
    EXPECT_EQ(browser->GetShownDepth(), 1);
    EXPECT_EQ(browser->FindColumn(kName)->GetWidth(), kNameWidth + 11);
    browser->CopyImageSize(image);
    EXPECT_EQ(image.v, 3 * 20);
}

TEST_F(DataBrowserTest, ASecondOutlineColumnGetsNoShiftAndAFlatListCountsTopRowsOnly) {
    browser->SetOutlineColumn(kSize);
    Row* group = Add("Group", 0, nullptr, true);
    Add("Child", 1, group);
    group->SetOpen(true);
    const QDRect r = RowRect(group);
    QDRect mark{r.top, r.left, r.top, r.left};
    ASSERT_TRUE(browser->GetDisclosureRect(group, mark));
    EXPECT_EQ(mark.left, Frame().left + kNameWidth);   // no 7-pixel shift outside the first column
    SImagePoint image;
    browser->CopyImageSize(image);
    EXPECT_EQ(image.v, 20);   // fixed rows: the image counts the top-level rows only
    // With -1 as the first argument the rows are counted whatever their state; the second argument
    // says whether nested rows count too. Here that is the group and its child, or the group
    // alone.
    EXPECT_EQ(browser->CountItems(-1, true), 2u);
    EXPECT_EQ(browser->CountItems(-1, false), 1u);
    EXPECT_EQ(browser->CountItems(2, true), 0u);
}

TEST_F(DataBrowserTest, SortingFollowsTheSortColumnAndItsDirection) {
    AddPlanets();
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"earth", "Jupiter", "Mars", "Mercury", "Venus"}));
    browser->SetSortColumn(kSize);
    EXPECT_EQ(browser->GetSortColumn(), kSize);
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Mercury", "Mars", "Venus", "earth", "Jupiter"}));
    browser->SetSortDescending(true);
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Jupiter", "earth", "Venus", "Mars", "Mercury"}));
    // Neither a column that does not sort nor an unknown id changes anything.
    browser->SetSortColumn(kSeen);
    browser->SetSortColumn(0x4E6F6E65);
    EXPECT_EQ(browser->GetSortColumn(), kSize);
    // A row added later goes to its sorted place.
    Add("Saturn", 116460);
    // Sizes now run downwards, so 116460 falls between Jupiter's 139820 and earth's 12742, at
    // index 1 of the zero-based list.
    EXPECT_EQ(TopNames()[1], "Saturn");
}

TEST_F(DataBrowserTest, GetItemAtHalvesTheSortedListAndAnswersNullPastTheEnd) {
    AddPlanets();
    struct Case {
        const char* key;
        const char* row;
    };
    // The answer is the first row that does not sort before the key. "MER" equals Mercury cut to
    // three letters, "k" matches nothing and gives the next row, Mars, and "a" gives the first
    // row. "W" comes after Venus, so nothing is left.
    for (const Case& c : {Case{"ma", "Mars"}, Case{"MER", "Mercury"}, Case{"j", "Jupiter"}, Case{"k", "Mars"},
                          Case{"a", "earth"}, Case{"W", nullptr}}) {
        SCOPED_TRACE(c.key);
        const LStr255 key(c.key);
        auto* row = static_cast<Row*>(browser->GetItemAt(&key));
        if (c.row == nullptr) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Name(), c.row);
        }
    }
}

// Typed text that several rows match finds the first of them in the list (a halving search
// stops at whichever it meets first).
TEST_F(DataBrowserTest, GetItemAtFindsTheFirstOfTheRowsTheKeyMatches) {
    for (auto [name, size] : {std::pair{"Sydney", 1}, {"Adelaide", 2}, {"Sydney", 3}, {"Zurich", 4}, {"Sydney", 5},
                              {"Sydney", 6}})
        Add(name, size);
    ASSERT_EQ(TopNames(), (std::vector<std::string>{"Adelaide", "Sydney", "Sydney", "Sydney", "Sydney", "Zurich"}));
    for (const char* typed : {"Sydney", "SYD", "s"}) {
        const LStr255 key(typed);
        // Compares the row itself, since four rows have the same name and a check of the name
        // would accept any of them.
        EXPECT_EQ(browser->GetItemAt(&key), browser->RowAt(2)) << typed;
    }
}

TEST_F(DataBrowserTest, DeferredRowsStayUnsortedAndUnmeasuredUntilOneSortAtTheEnd) {
    browser->SetUpdatesDeferred(true);
    AddPlanets();
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"Mars", "earth", "Venus", "Jupiter", "Mercury"}));
    // While updates are deferred, adding a row does not call the comparator at all.
    EXPECT_EQ(comparator->comparisons, 0);
    const LStr255 key("Mars");
    EXPECT_EQ(browser->GetItemAt(&key), nullptr);   // not sorted yet
    SImagePoint image;
    browser->CopyImageSize(image);
    EXPECT_EQ(image.v, 0);
    browser->SetUpdatesDeferred(false);
    EXPECT_EQ(TopNames(), (std::vector<std::string>{"earth", "Jupiter", "Mars", "Mercury", "Venus"}));
    EXPECT_GT(comparator->comparisons, 0);
    // Five rows make 5 * 4 / 2 = 10 pairs, so a single sort need not compare any pair twice.
    EXPECT_LE(comparator->comparisons, 10);   // one sort of five, not an insertion per row
    browser->CopyImageSize(image);
    EXPECT_EQ(image.v, 5 * 20);
    EXPECT_NE(browser->GetItemAt(&key), nullptr);
}

TEST_F(DataBrowserTest, ABrowserWithoutComparatorKeepsInsertionOrderAndMatchesNothing) {
    auto* plain = new TestBrowser(pane_test::MakePaneRecord(0, 320, 10, 70, 100));
    plain->CompleteCreation();
    LPane::SetDefaultSuperView(host.get());
    // The last argument, false here and true in SetUp, decides whether the first column brings a
    // header with it.
    plain->AddColumn(new TColumnInfo(kName, LStr255("Name"), 40, 200, 70, true, 0, false, false), false);
    // The names run against the order of adding, so a browser that sorted would show the second
    // row first.
    Row a(log, "b"), b(log, "a");
    plain->AddItem(&a, nullptr);
    plain->AddItem(&b, nullptr);
    const LStr255 key("a");
    EXPECT_EQ(plain->GetItemAt(&key), nullptr);
    EXPECT_EQ(plain->RowAt(1), &a);
    EXPECT_EQ(plain->GetHeader(), nullptr);
    // These rows are locals and not self-owned: the browser has to let go of them before they end
    // with the test.
    plain->RemoveAllItems();
}

TEST_F(DataBrowserTest, RowsHearAddingSelectingOpeningClosingAndSubtreeRemovalInOrder) {
    browser->SetOutlineColumn(kName);
    Row* group = Add("G", 0, nullptr, true);
    Row* a = Add("a", 1, group);
    Row* b = Add("b", 2, group, true);
    Row* c = Add("c", 3, b);
    // Message 1 tells a row that it was added. Rows inside a closed container hear it as well.
    EXPECT_EQ(Log(), "G:1 a:1 b:1 c:1");
    log.clear();
    browser->SelectItem(group);
    browser->SelectItem(group);   // already selected: nothing
    browser->SelectItem(a);
    browser->DeselectItem(group);   // not selected: nothing
    // Message 5 is selected and 6 deselected. Selecting another row first tells the old one, so
    // "G:6" comes before "a:5".
    EXPECT_EQ(Log(), "G:5 G:6 a:5");
    log.clear();
    group->SetOpen(true);
    group->SetOpen(true);
    b->SetOpen(true);
    // Message 8 goes to the container that opens and 100 to the rows that come into view. Opening
    // G shows a and b but not c, which hears 100 only when b opens. The second SetOpen(true)
    // changes nothing and sends nothing.
    EXPECT_EQ(Log(), "G:8 a:100 b:100 b:8 c:100");
    log.clear();
    b->SetOpen(false);
    // Closing sends 10 to the container and 110 to the child that goes out of view.
    EXPECT_EQ(Log(), "b:10 c:110");
    log.clear();
    // The row can be selected although its container is closed. The log is cleared after this, so
    // that the "c:6" below can only come from the removal.
    browser->SelectItem(c);
    log.clear();
    browser->RemoveItem(group);
    // The group, then its children last to first, each deselected before it goes.
    EXPECT_EQ(Log(), "G:2 b:2 c:6 c:2 a:2");
    // The rows were self-owned and are gone by now, so a selection still pointing at c would point
    // at a deleted row.
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    EXPECT_EQ(browser->CountItems(-1, true), 0u);
}

TEST_F(DataBrowserTest, ARowInsideAClosedContainerIsRemovedFromItsList) {
    browser->SetOutlineColumn(kName);
    Row* group = Add("G", 0, nullptr, true);
    // Not self-owned, so the row is still there after its removal and can be handed to RemoveItem
    // again.
    Row kept(log, "kept");
    browser->AddItem(&kept, group);
    Row* other = Add("other", 1, group);
    ASSERT_FALSE(group->IsOpen());
    browser->RemoveItem(&kept);
    ASSERT_EQ(group->CountChildren(), 1u);
    // The list counts from one: the remaining row has moved up to the first place.
    EXPECT_EQ(group->GetChildren()->ItemAt(1), other);
    browser->RemoveItem(&kept);   // a second time: in no list, nothing happens
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept:2"), 1);
}

TEST_F(DataBrowserTest, ADestroyedBrowserRemovesItsRowsSoSelfOwnedOnesGo) {
    int deaths = 0;
    auto* owned = new Row(log, "owned", 1, true, true, &deaths);
    browser->SetOutlineColumn(kName);
    browser->AddItem(owned, nullptr);
    browser->AddItem(new Row(log, "child", 2, false, true, &deaths), owned);
    // Not self-owned: the browser removes it with the others but leaves it alive, so the test
    // deletes it at the end.
    Row* kept = new Row(log, "kept", 3);
    browser->AddItem(kept, nullptr);
    browser->SelectItem(kept);
    log.clear();
    delete browser;
    browser = nullptr;
    // Only the two self-owned rows were given the counter, so 2 means that both deleted
    // themselves.
    EXPECT_EQ(deaths, 2);
    // Top-level rows go last to first. By name "kept" sorts before "owned", so owned goes first,
    // followed by its child; kept is deselected before it is removed.
    EXPECT_EQ(Log(), "owned:2 child:2 kept:6 kept:2");
    delete kept;
}

TEST_F(DataBrowserTest, ClicksSelectAndAModifierOnTheSelectedRowClearsIt) {
    auto rows = AddPlanets();   // sorted: earth, Jupiter, Mars, Mercury, Venus
    Row* mars = rows[0];
    ClickRow(mars);
    EXPECT_EQ(browser->GetSelectedItem(), mars);
    ClickRow(mars);
    EXPECT_EQ(browser->GetSelectedItem(), mars);
    // 0x0100 is the command key and 0x0200 the shift key in the Toolbox's modifier bits. The row
    // is selected again in each round because the click before cleared it.
    for (uint16_t modifier : {uint16_t(0x0100), uint16_t(0x0200)}) {
        browser->SelectItem(mars);
        ClickRow(mars, 60, modifier);
        EXPECT_EQ(browser->GetSelectedItem(), nullptr) << modifier;
    }
    // The loop above left nothing selected, so a null selection after this click shows that the
    // cell's answer of -1 kept the row from being selected.
    rows[1]->clickAnswer = -1;   // a cell that keeps the click to itself
    ClickRow(rows[1]);
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    browser->SelectItem(mars);
    // Five rows fill 100 of the 200 pixels, so 150 is in the empty part of the list.
    ClickAt(QDPoint{int16_t(Frame().top + 150), int16_t(Frame().left + 40)});   // below the rows
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    browser->SelectItem(mars);
    // With this switched off, the same click in the empty part leaves the selection as it was.
    browser->SetClickSelects(false);
    ClickAt(QDPoint{int16_t(Frame().top + 150), int16_t(Frame().left + 40)});
    EXPECT_EQ(browser->GetSelectedItem(), mars);
}

TEST_F(DataBrowserTest, ADoubleClickNotifiesTheRowAfterTheFirstClickSelectedIt) {
    auto rows = AddPlanets();
    log.clear();
    ClickRow(rows[2], 60, 0, 50000);
    // One tick later and two pixels to the side still counts as the second click of a pair. The
    // row hears 7 for it and no second 5, since it is already selected.
    ClickRow(rows[2], 62, 0, 50001);
    EXPECT_EQ(Log(), "Venus:5 Venus:7");
    // The context click reaches the row and leaves the selection.
    SMouseDownEvent right = pane_test::MakeClick(0, 0, 60000);
    const QDRect r = RowRect(rows[0]);
    // The handler is called directly, so the local point it reads has to be filled in here; the
    // window point given to MakeClick is not the row's.
    right.whereLocal = QDPoint{int16_t(r.top + 5), int16_t(r.left + 5)};
    browser->OnRightMouseDown(right);
    EXPECT_EQ(log.back(), "Mars:context");
    EXPECT_EQ(browser->GetSelectedItem(), rows[2]);
}

TEST_F(DataBrowserTest, TheDisclosureMarkTogglesWithoutSelectingAndAnimatesBy15) {
    browser->SetVariableRows(true);
    browser->SetOutlineColumn(kName);
    browser->SetAnimateDisclosure(true);
    Row* group = Add("A group", 0, nullptr, true);
    for (int i = 0; i < 4; ++i) Add("child " + std::to_string(i), i, group);   // 80 pixels of children
    Add("Z last", 9);
    auto clickMark = [&](Row* row) {
        const QDRect r = RowRect(row);
        QDRect mark{r.top, r.left, r.top, r.left};
        browser->GetDisclosureRect(row, mark);
        // The mark is 9 pixels wide and high, so 4 in from its corner is its centre.
        ClickAt(QDPoint{int16_t(mark.top + 4), int16_t(mark.left + 4)});
    };
    browser->watched = group;
    Draw();
    // The drawing just made has itself noted an offset, which would otherwise stand at the front
    // of the animation's list.
    browser->offsets.clear();
    log.clear();
    clickMark(group);
    EXPECT_TRUE(group->IsOpen());
    // The four children are 80 pixels high. The offset grows by 15 for as long as it stays below
    // 80, so the last step drawn is 75.
    EXPECT_EQ(browser->offsets, (std::vector<int>{15, 30, 45, 60, 75}));
    EXPECT_EQ(group->GetAnimationOffset(), 0);
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    EXPECT_EQ(log.front(), "A group:8");
    EXPECT_EQ(log.back(), "child 3:100");
    browser->offsets.clear();
    clickMark(group);
    EXPECT_FALSE(group->IsOpen());
    // Closing runs the other way from 80: 80 - 15 = 65, and so on down to 5.
    EXPECT_EQ(browser->offsets, (std::vector<int>{65, 50, 35, 20, 5}));
    // The last top-level row is not animated.
    Row* last = Add("Zz container", 0, nullptr, true);
    Add("inner", 0, last);
    browser->watched = last;
    browser->offsets.clear();
    clickMark(last);
    EXPECT_TRUE(last->IsOpen());
    EXPECT_TRUE(browser->offsets.empty());
}

TEST_F(DataBrowserTest, DraggingFromACheckboxSetsEveryRowPassedAndLeavesTheSelection) {
    auto rows = AddPlanets();   // earth, Jupiter, Mars, Mercury, Venus
    std::vector<Row*> shown;
    for (ArrayIndexT i = 1; i <= 5; ++i) shown.push_back(static_cast<Row*>(browser->RowAt(i)));
    browser->SelectItem(shown[4]);
    Draw();
    // The checkbox column starts at 120 + 60 = 180 and is 17 wide, so 188 is its middle.
    const int16_t seenH = int16_t(Frame().left + kNameWidth + kSizeWidth + 8);
    auto seenPoint = [&](int row, int16_t h) { return ScreenOf(QDPoint{int16_t(RowRect(shown[size_t(row)]).top + 10), h}); };
    // Down from earth over Jupiter, sideways into 'Size' over Mars (ignored), back over Mercury.
    {
        // The path needs its own block: leaving it puts back the usual key source before the
        // checks. The path and the step count keep their values, which lets the next check see
        // that all points were used.
        const HeldAlong held({seenPoint(1, seenH), seenPoint(2, int16_t(seenH - 30)), seenPoint(3, seenH),
                              seenPoint(3, seenH)});
        ClickAt(QDPoint{int16_t(RowRect(shown[0]).top + 10), seenH});
    }
    EXPECT_EQ(gStep, gPath.size());
    // The press turns earth's box on, and the rows passed take that same value instead of each
    // being toggled.
    EXPECT_TRUE(shown[0]->seen);
    EXPECT_TRUE(shown[1]->seen);
    EXPECT_FALSE(shown[2]->seen);   // passed only beside its column
    EXPECT_TRUE(shown[3]->seen);
    EXPECT_FALSE(shown[4]->seen);
    EXPECT_EQ(browser->GetSelectedItem(), shown[4]);
    // The drag leaves the click count at 0.
    EXPECT_EQ(LPane::GetClickCount(), 0);
}

TEST_F(DataBrowserTest, ThePointerTracksTheRowUnderItInOrder) {
    auto rows = AddPlanets();
    const Row* earth = static_cast<Row*>(browser->RowAt(1));
    const Row* jupiter = static_cast<Row*>(browser->RowAt(2));
    auto moveTo = [&](const Row* row, int16_t dv) {
        QDPoint p{int16_t(RowRect(row).top + dv), 30};
        browser->LocalPointToWindow(p);
        browser->PointerMovedInside(p, ToolboxEventRecord{});
    };
    log.clear();
    moveTo(earth, 3);
    moveTo(earth, 9);
    moveTo(jupiter, 3);
    browser->PointerLeft();
    // Entering a row sends only activate; a further move inside it sends track. On a change of row
    // the old one is deactivated before the new one is activated, so two rows are never active at
    // once here.
    EXPECT_EQ(Log(), "earth:activate earth:track earth:deactivate Jupiter:activate Jupiter:deactivate");
    EXPECT_EQ(browser->GetHotRow(), nullptr);
}

TEST_F(DataBrowserTest, KeysMoveTheSelectionAndBackspaceRemovesOnlyWhenAllowed) {
    // The leading zero makes the order by name agree with the numbers: without it "Row 10" would
    // come before "Row 2".
    for (int i = 0; i < 30; ++i) Add("Row " + std::string(i < 10 ? "0" : "") + std::to_string(i), i);
    constexpr uint8_t kHome = 1, kEnd = 4, kUp = 30, kDown = 31, kBackspace = 8;
    // With nothing selected, the up key selects the first row.
    Key(kUp);
    EXPECT_EQ(browser->GetSelectedIndex(), 1u);
    Key(kDown);
    Key(kDown);
    EXPECT_EQ(browser->GetSelectedIndex(), 3u);
    Key(kEnd);
    EXPECT_EQ(browser->GetSelectedIndex(), 30u);
    // Thirty rows are 600 pixels high in a list of 200, so the last one has to be scrolled to.
    EXPECT_EQ(RowRect(browser->GetSelectedItem()).bottom, Frame().bottom);   // scrolled just into view
    Key(kDown);
    EXPECT_EQ(browser->GetSelectedIndex(), 30u);
    Key(kHome);
    EXPECT_EQ(browser->GetSelectedIndex(), 1u);
    Key(kBackspace);
    EXPECT_EQ(browser->CountItems(-1, false), 30u);
    browser->SetDeleteAllowed(true);
    Key(kBackspace);
    EXPECT_EQ(browser->CountItems(-1, false), 29u);
    // Removing the selected row leaves nothing selected; the selection does not pass to a
    // neighbour.
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    // In an outline browser the arrows do nothing while Home and End still work.
    browser->SetOutlineColumn(kName);
    Key(kDown);
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    Key(kEnd);
    EXPECT_EQ(browser->GetSelectedIndex(), 29u);
    // The command 116 does here what the Home key does: from row 29 it goes to the first.
    EXPECT_TRUE(browser->HandleCommand(116, nullptr));
    EXPECT_EQ(browser->GetSelectedIndex(), 1u);
}

TEST_F(DataBrowserTest, TypedCharactersAreSearchedOnceBetweenOneAndOneAndAHalfSeconds) {
    AddPlanets();
    gMicroseconds = 1'000'000'000;
    SetMicrosecondSource(FakeMicroseconds);
    Key('m');
    gMicroseconds += 500'000;
    // The second key comes within the waiting time, so it joins the first: "mE" is searched as one
    // text, without regard to case.
    Key('E');
    TNavTableTypingTimeout* timeout = browser->GetTypingTimeout();
    ASSERT_NE(timeout, nullptr);
    EXPECT_TRUE(timeout->IsTimerRunning());
    // The timer looks every half second after the second key.
    gMicroseconds += 500'000;
    timeout->Tick(nullptr);
    // Only half a second has passed since the last key, so nothing is searched yet.
    EXPECT_EQ(browser->GetSelectedItem(), nullptr);
    gMicroseconds += 500'000;
    // Now a full second has passed since the last key, and this tick searches. "mE" passes over
    // Mars and finds Mercury; the text and the deadline are cleared and the timer stops.
    timeout->Tick(nullptr);
    ASSERT_NE(browser->GetSelectedItem(), nullptr);
    EXPECT_EQ(static_cast<Row*>(browser->GetSelectedItem())->Name(), "Mercury");
    EXPECT_EQ(timeout->GetDeadline(), 0u);
    EXPECT_FALSE(timeout->IsTimerRunning());
    EXPECT_EQ(timeout->GetTyped().Length(), 0);
    // A key with the command modifier goes up the chain instead.
    Key('v', 0x0100);
    // A deadline of 0 means that no typed text is waiting, so the command key's character was not
    // taken as typing.
    EXPECT_EQ(timeout->GetDeadline(), 0u);
    // Characters past 255 are dropped.
    for (int i = 0; i < 300; ++i) Key('x');
    // 255 is the most that a string with a one-byte length can hold.
    EXPECT_EQ(timeout->GetTyped().Length(), 255);
}

TEST_F(DataBrowserTest, TheSelectedRowAndTheSortColumnStripeShowOnTheScreen) {
    auto rows = AddPlanets();
    browser->SetSortColumn(kSize);   // Mercury, Mars, Venus, earth, Jupiter
    browser->SelectItem(browser->RowAt(2));
    Draw();
    const QDRect f = Frame();
    const QDRect selected = RowRect(browser->RowAt(2));
    const QDRect plain = RowRect(browser->RowAt(4));
    const COLORREF white = caelix_test::DrawnColour(0xFFFF, 0xFFFF, 0xFFFF);
    const COLORREF stripe = caelix_test::DrawnColour(0xF5F5, 0xF5F5, 0xF5F5);
    const COLORREF hilite = GetSysColor(COLOR_HIGHLIGHT) & 0x00FFFFFF;
    // Between the name's text and the size column, and at the far right past the last column.
    EXPECT_EQ(PixelAt(QDPoint{int16_t(plain.top + 10), int16_t(f.left + kNameWidth - 3)}), white);
    EXPECT_EQ(PixelAt(QDPoint{int16_t(plain.top + 2), int16_t(f.left + kNameWidth + 3)}), stripe);
    EXPECT_EQ(PixelAt(QDPoint{int16_t(selected.top + 10), int16_t(f.left + kNameWidth - 3)}), hilite);
    // The columns end at 197 of 300 pixels: the highlight of the selected row goes on to the
    // frame's edge.
    EXPECT_EQ(PixelAt(QDPoint{int16_t(selected.top + 10), int16_t(f.right - 5)}), hilite);
    // Below the rows the list background and the stripe go on.
    EXPECT_EQ(PixelAt(QDPoint{int16_t(f.bottom - 5), int16_t(f.left + 30)}), white);
    // The rows end 100 pixels down, so this point shows that the stripe belongs to the column and
    // not to its rows.
    EXPECT_EQ(PixelAt(QDPoint{int16_t(f.bottom - 5), int16_t(f.left + kNameWidth + 30)}), stripe);
}

// A name wider than the list's visible width ends with an ellipsis before the list's edge:
// the last pixels before the edge stay blank along the row (the letters ran into the edge,
// cut off there).
TEST_F(DataBrowserTest, TextPastTheVisibleEdgeEndsWithAnEllipsisBeforeIt) {
    // Grows by the difference to the wanted width: 120 - 20 - 300 = -200. The list is then 100
    // wide, less than its 120-pixel 'Name' column.
    browser->GrowFrameBy(int16_t(kNameWidth - 20 - (Frame().right - Frame().left)), 0, false);
    Add("WWWWWWWWWWWWWWWWWWWWWWWWWWWW", 1);
    Draw();
    const QDRect f = Frame();
    const QDRect row = RowRect(browser->RowAt(1));
    const COLORREF white = caelix_test::DrawnColour(0xFFFF, 0xFFFF, 0xFFFF);
    // The second count guards the first: with no text drawn at all, the pixels near the edge would
    // be blank too and the test would prove nothing.
    int inkNearTheEdge = 0, inkBefore = 0;
    for (int16_t v = row.top; v < row.bottom; ++v) {
        for (int16_t h = int16_t(f.right - 5); h < f.right; ++h) inkNearTheEdge += PixelAt(QDPoint{v, h}) != white ? 1 : 0;
        for (int16_t h = int16_t(f.left + 10); h < f.left + 40; ++h) inkBefore += PixelAt(QDPoint{v, h}) != white ? 1 : 0;
    }
    EXPECT_GT(inkBefore, 0);
    EXPECT_EQ(inkNearTheEdge, 0);
}

// Paged down to the end and back with only what waits to be painted drawn each time, as the
// window paints: one row is drawn selected (its blue reaches past the columns to the frame's
// edge), and the first row shown is whole (the frame is not a whole number of rows high).
TEST_F(DataBrowserTest, PagingDrawsOneSelectedRowAndShowsTheFirstRowWhole) {
    for (int i = 0; i < 40; ++i) Add("Row " + std::string(i < 10 ? "0" : "") + std::to_string(i), i);
    constexpr uint8_t kHome = 1, kPageDown = 12, kPageUp = 11;
    // 200 - 9 = 191 pixels hold nine whole rows and 11 pixels of a tenth.
    browser->GrowFrameBy(0, -9, false);
    Draw();
    // Drops what is already waiting to be painted, so that later only the areas the keys make
    // invalid are drawn.
    host->ClearUpdate();
    Key(kHome);
    ASSERT_NE((Frame().bottom - Frame().top) % 20, 0);
    const COLORREF hilite = GetSysColor(COLOR_HIGHLIGHT) & 0x00FFFFFF;
    // Paints as the window would. GetUpdateRgn copies into a region that must already exist, so an
    // empty one is made first. Only that region is drawn; the update is then cleared, so the next
    // key starts with nothing pending. The region belongs to this code and is deleted here.
    auto paintPending = [&] {
        HRGN pending = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(host->Window(), pending, FALSE);
        host->RestorePortState();
        host->DrawPane(ToolboxRegion(pending), true, true);
        host->ClearUpdate();
        DeleteObject(pending);
    };
    for (const auto& [key, presses] : {std::pair{kPageDown, 6}, std::pair{kPageUp, 6}}) {
        for (int i = 1; i <= presses; ++i) {
            Key(key);
            paintPending();
            // Measured after the key, because paging both moves the selection and scrolls the
            // rows.
            const QDRect f = Frame(), selected = RowRect(browser->GetSelectedItem());
            int outside = 0, inside = 0;
            for (int16_t v = f.top; v < f.bottom; ++v) {
                // This line of pixels lies to the right of the last column, where no text can be
                // mistaken for the highlight. A selected row left over from before the scroll
                // would show up as outside.
                if (PixelAt(QDPoint{v, int16_t(f.right - 5)}) != hilite) continue;
                // The conditional picks one of the two counters itself, so the increment goes to
                // that counter.
                ++(v >= selected.top && v < selected.bottom ? inside : outside);
            }
            EXPECT_EQ(outside, 0) << "press " << i << " of key " << int(key);
            EXPECT_GT(inside, 0) << "press " << i << " of key " << int(key);
            SImagePoint offset;
            browser->CopyImageOffset(offset);
            // Rows are 20 high, so an offset that is a multiple of 20 puts the top of a row at the
            // top of the list.
            EXPECT_EQ(offset.v % 20, 0) << "press " << i << " of key " << int(key);
        }
    }
    EXPECT_EQ(browser->GetSelectedIndex(), 1u);
}

TEST_F(DataBrowserTest, TheFrameAttachmentOutlinesItsHostNinePixelsIn) {
    LView* holder = AddView("holder", 320, 10, 70, 100, browser_test::BrowserViewRecord());
    holder->Attach(new TDataBrowserFrameAttachment(false, browser));
    Draw();
    const COLORREF grey = caelix_test::DrawnColour(0x7777, 0x7777, 0x7777);
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 320 + 30, 10 + 9), grey);   // top edge
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), 320 + 9, 10 + 50), grey);   // left edge
    EXPECT_NE(caelix_test::WindowPixel(host->Window(), 320 + 30, 10 + 10), grey);
    EXPECT_NE(caelix_test::WindowPixel(host->Window(), 320 + 30, 10 + 8), grey);
}

}  // namespace
