// A row of panels in a scroller: narrowed, its last panel gives up room down to its least
// width and then the row scrolls sideways, its bar reaching the last panel and the native
// controls in it; widened again, the last panel takes the room back. A divider moved while
// the row is scrolled keeps the panels side by side.
#include "control_test_support.h"
#include "framework/controls/divider_control.h"
#include "framework/controls/scroll_bar.h"
#include "framework/views/panel_row.h"
#include "framework/views/scroller_view.h"
#include <windows.h>

namespace {

constexpr int16_t kPanelRowLayout = 29956;

struct Span {
    int32_t left, right;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& s) { return out << "[" << s.left << "," << s.right << ")"; }

Span SpanOf(LPane* pane) {
    int32_t left = 0, top = 0;
    int16_t width = 0, height = 0;
    pane->CopyFrameLocation(left, top);
    pane->CopyFrameSize(width, height);
    return Span{left, left + width};
}

class PanelRowTest : public control_test::ControlLayoutTest {
protected:
    PanelRowTest() : ControlLayoutTest(kPanelRowLayout) {}
    void SetUp() override {
        ControlLayoutTest::SetUp();
        row = Find<TPanelRow>("row_");
        scroller = Find<LScrollerView>("scrl");
        first = Find<LView>("frst");
        last = Find<LView>("last");
        divider = Find<TDividerControl>("divi");
        button = Find<LPane>("butn");
        ASSERT_TRUE(row && scroller && first && last && divider && button);
        ASSERT_EQ(scroller->GetScrolledView(), row);
        bar = scroller->GetHorizontalBar();
        ASSERT_NE(bar, nullptr);
    }
    // Narrows or widens the whole tree by dw, as a window's resize does.
    void Widen(int16_t dw) { root->GrowFrameBy(dw, 0, false); }
    // The bar moved to its end, as a drag of its thumb does.
    void ScrollToTheEnd() {
        ASSERT_TRUE(HandleScrollBarNotification(bar->GetOwnNativeWindow(), SB_THUMBPOSITION, int16_t(bar->GetMaxValue())));
    }

    TPanelRow* row = nullptr;
    LScrollerView* scroller = nullptr;
    LView* first = nullptr;
    LView* last = nullptr;
    TDividerControl* divider = nullptr;
    LPane* button = nullptr;
    LScrollBar* bar = nullptr;
};

TEST(PanelRowImageWidth, FollowsTheFrameUntilTheLastPanelHasNoMoreToGive) {
    struct Case {
        int32_t image, frame, slack, expected;
    };
    for (const Case& c : {Case{1000, 1200, 60, 1200}, Case{1000, 980, 60, 980}, Case{1000, 800, 60, 940},
                          Case{1000, 800, -20, 1000}, Case{1000, 1000, 0, 1000}})
        EXPECT_EQ(PanelRowImageWidth(c.image, c.frame, c.slack), c.expected)
            << c.image << " " << c.frame << " " << c.slack;
}

TEST_F(PanelRowTest, NarrowedTheLastPanelGivesUpRoomThenTheRowScrollsToIt) {
    EXPECT_EQ(bar->GetMaxValue(), 0);
    Widen(-100);   // 400 wide: the last panel has room to give
    EXPECT_EQ(SpanOf(last), (Span{206, 400}));
    EXPECT_EQ(bar->GetMaxValue(), 0);
    Widen(-100);   // 300 wide: the last panel at its least, the row 306 wide
    EXPECT_EQ(SpanOf(first), (Span{0, 200}));
    EXPECT_EQ(SpanOf(last), (Span{206, 306}));
    EXPECT_GT(bar->GetMaxValue(), 0);
    ScrollToTheEnd();
    EXPECT_EQ(SpanOf(last), (Span{200, 300})) << "the bar's end shows the last panel whole";
    EXPECT_EQ(SpanOf(button).left, 230);   // 10 from the last panel's right edge, as laid out
    EXPECT_LE(SpanOf(button).right, 300);
    const RECT native = control_test::PlaceInParent(button->GetOwnNativeWindow());
    EXPECT_EQ(native.left, 230) << "the button's window stays where its pane is";
}

TEST_F(PanelRowTest, WidenedAgainTheRowComesBackAndTheLastPanelTakesTheRoom) {
    Widen(-300);   // 200 wide, scrolled to the end
    ScrollToTheEnd();
    Widen(300);
    EXPECT_EQ(SpanOf(first), (Span{0, 200}));
    EXPECT_EQ(SpanOf(last), (Span{206, 500}));
    EXPECT_EQ(bar->GetMaxValue(), 0);
    Widen(100);
    EXPECT_EQ(SpanOf(last), (Span{206, 600}));
}

TEST_F(PanelRowTest, ADividerMovedWhileTheRowIsScrolledKeepsThePanelsSideBySide) {
    Widen(-300);
    ScrollToTheEnd();
    const Span before = SpanOf(first);
    divider->SetPosition(150, false);
    const Span now = SpanOf(first);
    EXPECT_EQ(now.left, before.left);
    EXPECT_EQ(now.right - now.left, 150);
    EXPECT_EQ(SpanOf(divider).left, now.right);
    EXPECT_EQ(SpanOf(last).left, now.right + 6);
    EXPECT_EQ(SpanOf(last).right, before.left + 306) << "the row's end stays where it was";
}

}  // namespace
