// State and family lists from a compiled layout in a real window: clicks that switch
// values on and off or only select, groups that switch their members, the row colours
// of each state read back from pixels, and lists whose state list is missing.
#include "../../framework/win32/control_test_support.h"
#include "framework/registry/layout_creation.h"
#include "layers/attributes/nembra_attribute.h"
#include "layers/attributes/state_list_view.h"
#include "scene/options/state_list.h"
#include "support/win32/window_pixels.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

namespace {

using caelix_test::DrawnColour;

constexpr int16_t kListsLayout = 29977;
// The expected colours pass through DrawnColour so that they can be compared for equality with
// pixels read from the window.
const COLORREF kBack = DrawnColour(0x0404, 0x0404, 0x0404);
const COLORREF kOnRow = DrawnColour(0xCCCC, 0xCCCC, 0xAAAA);
const COLORREF kOffRow = DrawnColour(0xDADA, 0xD1D1, 0xACAC);
const COLORREF kGroupRow = DrawnColour(0xC8C8, 0xB6B6, 0x9292);
const COLORREF kSelectedRow = DrawnColour(0x9999, 0x9999, 0x6666);

bool NoKeyDown(int) { return false; }

LStr255 Name(const char* text) {
    LStr255 name;
    name.AssignRaw(text, strlen(text));
    return name;
}

class StateListTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        SetKeyDownSource(NoKeyDown);   // presses end at once: no drag
        RegisterFrameworkClasses(registry);
        // The list classes must be registered before the layout is built, because the registry is
        // what turns class codes into panes.
        registry.Register(FourCC("AtLi"), CreateStateListView);
        registry.Register(FourCC("FaLi"), CreateFamilyListView);
        root = CreatePaneFromLayout(kListsLayout, host.get(), nullptr, registry);
        ASSERT_NE(root, nullptr);
        states = dynamic_cast<TStateListView*>(root->FindPaneWithId(FourCC("AtLi")));
        families = dynamic_cast<TFamilyListView*>(root->FindPaneWithId(FourCC("AtFa")));
        ASSERT_NE(states, nullptr);
        ASSERT_NE(families, nullptr);
        // A family list is also a TStateListView, so the cast for the plain list would accept
        // either. This makes sure the plain list is not a family list.
        ASSERT_EQ(dynamic_cast<TFamilyListView*>(states), nullptr);
        // Only the plain list is listened to, so clicks on the family list leave nothing in heard.
        states->AttachListener(&heard);
    }
    void TearDown() override {
        // The key source is set for the whole program, so it is cleared here to keep the stub out
        // of later tests.
        SetKeyDownSource(nullptr);
        PaneTest::TearDown();
    }
    // Gives a list its state list and its rows.
    void Fill(TStateListView* list, TStateList* stateList, LArray& rows, std::vector<TNembraAttribute*> attributes) {
        // A row holds the pointer, not the attribute, so the attributes must outlive the rows. The
        // order given here is the row order.
        for (TNembraAttribute* a : attributes) rows.AppendItem(&a, sizeof(a));
        list->SetStateList(stateList);
        list->SetStorage(new LTableArrayStorage(list, &rows));
    }
    void Click(TStateListView* list, uint32_t row, int16_t dh) {
        QDRect rect;
        // Rows and columns count from 1. A row without a cell rectangle fails here and no click is
        // sent.
        ASSERT_TRUE(list->GetLocalCellRect(SCellPos{row, 1}, rect));
        SMouseDownEvent click = pane_test::MakeClick(0, 0, 100);
        // QDPoint takes the vertical value first. The point is 5 below the top of the row and dh
        // from the left edge of the cell, not of the row's indented contents.
        click.whereLocal = QDPoint{int16_t(rect.top + 5), int16_t(rect.left + dh)};
        list->OnClick(click);
    }
    void Draw() {
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
    }
    // A pixel at the right end of a row, clear of icon and name.
    COLORREF RowPixel(TStateListView* list, uint32_t row) {
        QDRect rect;
        list->GetLocalCellRect(SCellPos{row, 1}, rect);
        QDPoint p{int16_t(rect.top + 3), int16_t(rect.right - 4)};
        // The cell rectangle is in the list's own coordinates while WindowPixel reads window
        // coordinates, so the point must be converted first.
        list->LocalPointToWindow(p);
        return caelix_test::WindowPixel(host->Window(), p.h, p.v);
    }
    // Horizontal offsets for Click. 5 hits the box of a row without indent, and 120 is well clear
    // of it but still inside the column, which is 200 wide.
    static constexpr int16_t kInBox = 5;
    static constexpr int16_t kOutsideBox = 120;

    LayoutClassRegistry registry;
    LPane* root = nullptr;
    TStateListView* states = nullptr;
    TFamilyListView* families = nullptr;
    control_test::Recorder heard;
    // The state list is keyed by these ids, not by row. In the plain list the two happen to agree,
    // but in a family list with a group on top Vega is row 2 and still id 1.
    TNembraAttribute vega{1, Name("Vega")}, deneb{2, Name("Deneb")}, altair{3, Name("Altair")};
    LArray rows{sizeof(TNembraAttribute*)};
    TStateList stateList;
};

TEST_F(StateListTest, ListsAreMadeWithRowsOfTwentyAsWideAsTheirFrame) {
    EXPECT_EQ(states->GetRowHeight(1), 20);
    EXPECT_EQ(states->GetColWidth(1), 200);
    EXPECT_TRUE(states->GetDragSelect());
    EXPECT_TRUE(states->GetHiliteByCell());
}

TEST_F(StateListTest, AClickOnARowThatIsOffTurnsItOnAndSelectsIt) {
    // Only id 1 is given a state. Id 2 has none and counts as off, so the click on row 2 meets a
    // row that is off.
    stateList.SetState(1, true);
    Fill(states, &stateList, rows, {&vega, &deneb, &altair});
    Click(states, 2, kOutsideBox);
    EXPECT_TRUE(stateList.IsOn(2));
    EXPECT_TRUE(stateList.IsOn(1));
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{2, 1}));
    const control_test::Heard toggled{PaneIDT(FourCC("AtLi")), 0, reinterpret_cast<intptr_t>(states)};
    // The order counts: the list's own message, carrying the list as its parameter, comes before
    // the one numbered 10016.
    EXPECT_EQ(heard.heard, (std::vector<control_test::Heard>{toggled, {10016, 0, 0}}));
}

TEST_F(StateListTest, TheBoxOfAnOnRowTurnsItOffAndOutsideTheBoxOnlySelects) {
    stateList.SetState(1, true);
    stateList.SetState(2, false);
    Fill(states, &stateList, rows, {&vega, &deneb, &altair});
    Click(states, 1, kOutsideBox);   // on, outside the box: selects
    EXPECT_TRUE(stateList.IsOn(1));
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{1, 1}));
    Click(states, 2, kInBox);   // on, in the box: off, selection unchanged
    EXPECT_FALSE(stateList.IsOn(2));
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{1, 1}));
    Click(states, 1, kInBox);   // the selected row's box: off and unselected
    EXPECT_FALSE(stateList.IsOn(1));
    // The cell {0, 0} means that nothing is selected, since real rows start at 1.
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{0, 0}));
    EXPECT_EQ(stateList.GetState(), TStateList::kNone);
}

TEST_F(StateListTest, WhileAllAreOnClicksOnlySelect) {
    stateList.SetAllOn();
    Fill(states, &stateList, rows, {&vega, &deneb});
    // The click goes into the box, the place that would otherwise switch a row off, and still only
    // selects.
    Click(states, 2, kInBox);
    EXPECT_TRUE(stateList.IsAllOn());
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{2, 1}));
}

TEST_F(StateListTest, AClickBelowTheRowsChangesNothing) {
    stateList.SetState(1, true);
    Fill(states, &stateList, rows, {&vega, &deneb});
    Click(states, 1, kOutsideBox);
    // The first click has already sent messages. They are dropped so that the final check sees
    // only what the click below the rows does.
    heard.heard.clear();
    SMouseDownEvent click = pane_test::MakeClick(0, 0, 100);
    QDRect rect;
    states->GetLocalCellRect(SCellPos{2, 1}, rect);
    // Click can only aim at an existing row, so the point is built by hand, 10 below the bottom of
    // the last one.
    click.whereLocal = QDPoint{int16_t(rect.bottom + 10), int16_t(rect.left + kInBox)};
    states->OnClick(click);
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{1, 1}));
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(StateListTest, RowsTakeTheColourOfTheirStateAndSwitchWithIt) {
    stateList.SetState(1, true);
    Fill(states, &stateList, rows, {&vega, &deneb});
    Draw();
    EXPECT_EQ(RowPixel(states, 1), kOnRow);
    EXPECT_EQ(RowPixel(states, 2), kOffRow);
    QDRect rect;
    states->GetLocalCellRect(SCellPos{2, 1}, rect);
    // A point under the last row but still in the list, where the background must be painted and
    // not a row colour.
    QDPoint below{int16_t(rect.bottom + 10), int16_t(rect.left + 50)};
    states->LocalPointToWindow(below);
    EXPECT_EQ(caelix_test::WindowPixel(host->Window(), below.h, below.v), kBack);
    Click(states, 2, kOutsideBox);   // on and selected, painted at once
    // There is no Draw between the click and this reading, so the click itself must have painted
    // the row.
    EXPECT_EQ(RowPixel(states, 2), kSelectedRow);
    Click(states, 1, kInBox);        // off
    Draw();
    EXPECT_EQ(RowPixel(states, 1), kOffRow);
    // Switching row 1 off through its box leaves the selection on row 2.
    EXPECT_EQ(RowPixel(states, 2), kSelectedRow);
}

TEST_F(StateListTest, AGroupIsOnWhenAllItsMembersAreAndSwitchesThemAll) {
    TNembraAttribute group(100, Name("Bright stars"));
    group.AddMemberId(1);
    group.AddMemberId(2);
    TNembraAttribute empty(200, Name("Nothing"));
    // Despite its name this group has a member. Id 7 is never given a state and counts as off, so
    // the group is off too, unlike a group with no members at all.
    empty.AddMemberId(7);
    stateList.SetState(1, true);
    stateList.SetState(2, false);
    stateList.SetState(3, false);
    LArray familyRows{sizeof(TNembraAttribute*)};
    Fill(families, &stateList, familyRows, {&group, &vega, &deneb, &altair});
    EXPECT_TRUE(families->IsItemOn(group));
    EXPECT_EQ(families->GetItemIndent(group), 0);
    // Member rows are indented by 10, so an offset of 5 would miss their box. The click on Vega
    // further down uses 12, which is 2 past the indent.
    EXPECT_EQ(families->GetItemIndent(vega), 10);
    Draw();
    EXPECT_EQ(RowPixel(families, 1), kGroupRow);
    // Drawing comes first and the update area is emptied after it, so that the bounds checked
    // below come from the click alone.
    host->ClearUpdate();
    Click(families, 1, kInBox);
    EXPECT_FALSE(stateList.IsOn(1));
    EXPECT_FALSE(stateList.IsOn(2));
    EXPECT_TRUE(stateList.IsOn(3));
    QDRect frame;
    families->GetFrameRectInWindow(frame);
    EXPECT_GE(host->UpdateBounds().bottom, frame.bottom);   // every member row redrawn
    Click(families, 1, kInBox);   // off: turns every member on again
    EXPECT_TRUE(stateList.IsOn(1));
    EXPECT_TRUE(stateList.IsOn(2));
    // A member's box lies to the right of its indent.
    Click(families, 2, 12);
    // Row 2 is Vega, whose id is 1, so the click changes id 1 and not id 2.
    EXPECT_FALSE(stateList.IsOn(1));
    // One member that is off is enough to take the group off, although id 2 is still on.
    EXPECT_FALSE(families->IsItemOn(group));
    EXPECT_FALSE(families->IsItemOn(empty));
}

TEST_F(StateListTest, AnEmptyGroupShowsOnAndSwitchingItChangesNothing) {
    TNembraAttribute group(300, Name("Empty"));
    // Makes it a group without giving it members. With no member that could be off, it counts as
    // on.
    group.MakeGroup();
    stateList.SetState(2, true);
    LArray familyRows{sizeof(TNembraAttribute*)};
    Fill(families, &stateList, familyRows, {&group, &deneb});
    EXPECT_TRUE(families->IsItemOn(group));
    Draw();
    host->ClearUpdate();
    Click(families, 1, kInBox);
    EXPECT_EQ(stateList.GetState(), TStateList::kListed);
    // Still one listed id: the click adds no entry for the group's own id, 300.
    EXPECT_EQ(stateList.CountListed(), 1u);
    EXPECT_TRUE(stateList.IsOn(2));
    QDRect frame;
    families->GetFrameRectInWindow(frame);
    // The list asks to be redrawn down to its bottom edge even though no state changed.
    EXPECT_GE(host->UpdateBounds().bottom, frame.bottom);
}

TEST_F(StateListTest, AListWithoutItsStateListDrawsAndTakesNothing) {
    TNembraAttribute* first = &vega;
    rows.AppendItem(&first, sizeof(first));
    // The storage is set directly because Fill would also give the list a state list, the one
    // thing this test leaves out.
    states->SetStorage(new LTableArrayStorage(states, &rows));
    // Blue is not among the list's colours, so a pixel that is still blue after Draw shows that
    // the row was not painted.
    caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, RGB(0, 0, 255));
    Draw();
    EXPECT_EQ(RowPixel(states, 1), RGB(0, 0, 255));
    // The row exists and the click lands in its box, so only the absent state list can be why
    // nothing is selected or announced.
    Click(states, 1, kInBox);
    EXPECT_EQ(states->GetFirstSelectedCell(), (SCellPos{0, 0}));
    EXPECT_TRUE(heard.heard.empty());
}

}  // namespace
