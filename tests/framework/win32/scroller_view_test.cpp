// Scroller views from a compiled layout: their native scroll bars kept in step with the
// scrolled view through programmatic scrolls, resizes, images that start and stop fitting,
// bar clicks, thumb drags and the wheel; bars and insets as the layout asks.
#include "control_test_support.h"
#include "framework/controls/scroll_bar.h"
#include "framework/views/scroller_view.h"
#include <windows.h>

namespace {

constexpr int16_t kScrollersLayout = 29986;

SCROLLINFO NativeState(LScrollBar* bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(bar->GetOwnNativeWindow(), SB_CTL, &info);
    return info;
}

struct BarState {
    int32_t maximum, value, page;
    bool operator==(const BarState&) const = default;
};

BarState StateOf(LScrollBar* bar) { return {bar->GetMaxValue(), bar->GetNumericValue(), bar->GetPageSize()}; }

std::ostream& operator<<(std::ostream& out, const BarState& s) {
    return out << "max " << s.maximum << " value " << s.value << " page " << s.page;
}

class ScrollerViewTest : public control_test::ControlLayoutTest {
protected:
    ScrollerViewTest() : ControlLayoutTest(kScrollersLayout) {}
    void SetUp() override {
        ControlLayoutTest::SetUp();
        scroller = Find<LScrollerView>("scrl");
        ASSERT_NE(scroller, nullptr);
        view = Find<LView>("list");
        ASSERT_EQ(scroller->GetScrolledView(), view);
        vertical = scroller->GetVerticalBar();
        horizontal = scroller->GetHorizontalBar();
        ASSERT_NE(vertical, nullptr);
        ASSERT_NE(horizontal, nullptr);
    }
    SImagePoint Position() const {
        SImagePoint p;
        view->CopyImageOffset(p);
        return p;
    }
    int16_t ViewWidth() const {
        int16_t width = 0, height = 0;
        view->CopyFrameSize(width, height);
        return width;
    }
    // What the bar's window procedure tells the framework window.
    static void UserWorks(LScrollBar* bar, uint16_t code, int16_t position = 0) {
        ASSERT_TRUE(HandleScrollBarNotification(bar->GetOwnNativeWindow(), code, position));
    }

    LScrollerView* scroller = nullptr;
    LView* view = nullptr;
    LScrollBar* vertical = nullptr;
    LScrollBar* horizontal = nullptr;
};

TEST_F(ScrollerViewTest, TheViewFillsTheScrollerInsideItsBars) {
    int32_t left = 0, top = 0, scrollerLeft = 0, scrollerTop = 0;
    int16_t width = 0, height = 0;
    view->CopyFrameLocation(left, top);
    scroller->CopyFrameLocation(scrollerLeft, scrollerTop);
    view->CopyFrameSize(width, height);
    EXPECT_EQ(left - scrollerLeft, 1);
    EXPECT_EQ(top - scrollerTop, 1);
    EXPECT_EQ(width, 200);   // 217 - 2 - (16 - 1): the view overlaps each bar by a pixel
    EXPECT_EQ(height, 200);
    EXPECT_EQ(scroller->BarThickness(), 16);
    RECT bar = control_test::PlaceInParent(vertical->GetOwnNativeWindow());
    EXPECT_EQ(bar.left, 10 + 217 - 16);
    EXPECT_EQ(bar.right - bar.left, 16);
    EXPECT_EQ(bar.bottom - bar.top, 217 - 15);
    EXPECT_TRUE(IsWindowVisible(vertical->GetOwnNativeWindow()));
    bar = control_test::PlaceInParent(horizontal->GetOwnNativeWindow());
    EXPECT_EQ(bar.top, 10 + 217 - 16);
    EXPECT_EQ(bar.right - bar.left, 217 - 15);
}

TEST_F(ScrollerViewTest, BarsFollowTheViewsPositionImageAndUnits) {
    // Image 300 x 1000 in a 200 x 200 frame, 10 pixels a unit.
    EXPECT_EQ(StateOf(vertical), (BarState{80, 0, 20}));
    EXPECT_EQ(StateOf(horizontal), (BarState{10, 0, 20}));
    view->ScrollToPosition(0, 55, false);
    EXPECT_EQ(StateOf(vertical), (BarState{80, 6, 20}));
    // The native bar shows the range with a page-sized thumb.
    const SCROLLINFO info = NativeState(vertical);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 100);
    EXPECT_EQ(info.nPage, 20u);
    EXPECT_EQ(info.nPos, 6);
    view->SetScrollUnits(SImagePoint{7, 25});
    EXPECT_EQ(StateOf(vertical), (BarState{32, 3, 8}));    // 800 / 25, 55 / 25 up, 200 / 25
    EXPECT_EQ(StateOf(horizontal), (BarState{15, 0, 29}));
}

TEST_F(ScrollerViewTest, ResizingTheScrollerResizesTheViewAndItsBars) {
    scroller->GrowFrameBy(40, 100, false);
    int16_t width = 0, height = 0;
    view->CopyFrameSize(width, height);
    EXPECT_EQ(width, 240);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(StateOf(vertical), (BarState{70, 0, 30}));
    EXPECT_EQ(StateOf(horizontal), (BarState{6, 0, 24}));
    const RECT bar = control_test::PlaceInParent(vertical->GetOwnNativeWindow());
    EXPECT_EQ(bar.left, 10 + 257 - 16);
    EXPECT_EQ(bar.bottom - bar.top, 317 - 15);
}

TEST_F(ScrollerViewTest, TheVerticalBarHidesWhileTheImageFitsAndReturnsOncePerChange) {
    view->SetImageSize(300, 150, false);
    EXPECT_FALSE(vertical->IsVisible());
    EXPECT_FALSE(IsWindowVisible(vertical->GetOwnNativeWindow()));
    EXPECT_EQ(ViewWidth(), 216);             // the bar's room goes to the view
    EXPECT_EQ(StateOf(horizontal).page, 22); // and the horizontal bar sees the wider frame
    view->SetImageSize(300, 180, false);     // still fits: no second widening
    EXPECT_EQ(ViewWidth(), 216);
    view->SetImageSize(300, 600, false);
    EXPECT_TRUE(vertical->IsVisible());
    EXPECT_TRUE(IsWindowVisible(vertical->GetOwnNativeWindow()));
    EXPECT_EQ(ViewWidth(), 200);
    EXPECT_EQ(StateOf(vertical), (BarState{40, 0, 20}));
    view->SetImageSize(300, 700, false);
    EXPECT_EQ(ViewWidth(), 200);
}

TEST_F(ScrollerViewTest, ClicksOnTheBarsScrollByLinesAndPages) {
    struct Case {
        bool onVertical;
        uint16_t code;
        int32_t units;
        SImagePoint position;
        int32_t value;
    };
    const Case cases[] = {
        {true, SB_PAGEDOWN, 10, {0, 190}, 19},   // a page: 200 / 10 - 1 units
        {true, SB_LINEDOWN, 10, {0, 200}, 20},
        {true, SB_PAGEUP, 10, {0, 10}, 1},
        {true, SB_LINEUP, 10, {0, 0}, 0},
        {false, SB_PAGEDOWN, 10, {100, 0}, 10},  // pinned at the image's end
        {true, SB_PAGEDOWN, 250, {100, 250}, 1},  // a unit above the frame: 1 unit
    };
    for (const Case& c : cases) {
        if (c.units != 10) view->SetScrollUnits(SImagePoint{10, c.units});
        LScrollBar* bar = c.onVertical ? vertical : horizontal;
        UserWorks(bar, c.code);
        EXPECT_EQ(Position().h, c.position.h) << c.code;
        EXPECT_EQ(Position().v, c.position.v) << c.code;
        EXPECT_EQ(bar->GetNumericValue(), c.value) << c.code;
    }
}

TEST_F(ScrollerViewTest, DraggingTheThumbScrollsAndTheReleaseSettlesTheBar) {
    UserWorks(vertical, SB_THUMBTRACK, 30);
    EXPECT_EQ(Position().v, 300);
    EXPECT_EQ(vertical->GetNumericValue(), 0) << "the dragged thumb is the system's until the release";
    UserWorks(vertical, SB_THUMBTRACK, 45);
    EXPECT_EQ(Position().v, 450);
    UserWorks(vertical, SB_THUMBPOSITION, 45);
    EXPECT_EQ(StateOf(vertical), (BarState{80, 45, 20}));
    EXPECT_EQ(NativeState(vertical).nPos, 45);
    UserWorks(vertical, SB_ENDSCROLL);
    UserWorks(horizontal, SB_THUMBPOSITION, 99);   // past the end: pinned to the image
    EXPECT_EQ(Position().h, 100);
    EXPECT_EQ(horizontal->GetNumericValue(), 10);
}

// The system's lines (and characters) a notch, for the life of the object.
struct WheelSetting {
    WheelSetting(UINT lines, UINT characters) {
        SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &mLines, 0);
        SystemParametersInfoA(SPI_GETWHEELSCROLLCHARS, 0, &mCharacters, 0);
        SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
        SystemParametersInfoA(SPI_SETWHEELSCROLLCHARS, characters, nullptr, 0);
    }
    ~WheelSetting() {
        SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, mLines, nullptr, 0);
        SystemParametersInfoA(SPI_SETWHEELSCROLLCHARS, mCharacters, nullptr, 0);
    }
    UINT mLines = 3, mCharacters = 3;
};

// A notch moves the lines the system names (3 unless changed), its "a page" a page.
TEST_F(ScrollerViewTest, TheWheelScrollsTheSystemsLinesANotch) {
    struct Case {
        UINT lines, characters;
        int16_t axis;
        int32_t notches;
        SImagePoint position;
        int32_t value;
    };
    const Case cases[] = {
        {3, 3, kWheelAxisVertical, 1, {0, 70}, 7},      // away from the user: up
        {3, 3, kWheelAxisVertical, -2, {0, 160}, 16},
        {1, 3, kWheelAxisVertical, -1, {0, 110}, 11},
        {3, 2, 2, -2, {40, 100}, 4},                     // sideways: characters
        {WHEEL_PAGESCROLL, 3, kWheelAxisVertical, -1, {0, 290}, 29},   // a page: 200 / 10 - 1 units
    };
    for (const Case& c : cases) {
        WheelSetting setting(c.lines, c.characters);
        view->ScrollToPosition(0, 100, false);
        scroller->OnSubviewImageChanged(view);
        scroller->OnMouseWheel(QDPoint{50, 50}, 0, c.axis, c.notches);
        LScrollBar* bar = c.axis == kWheelAxisVertical ? vertical : horizontal;
        EXPECT_EQ(Position().h, c.position.h) << c.lines << " lines, " << c.notches << " notches";
        EXPECT_EQ(Position().v, c.position.v) << c.lines << " lines, " << c.notches << " notches";
        EXPECT_EQ(bar->GetNumericValue(), c.value) << c.lines << " lines, " << c.notches << " notches";
    }
}

TEST_F(ScrollerViewTest, LayoutThicknessAndMissingBarsOrViews) {
    auto* thin = Find<LScrollerView>("thin");
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->BarThickness(), 15);
    const RECT bar = control_test::PlaceInParent(thin->GetVerticalBar()->GetOwnNativeWindow());
    EXPECT_EQ(bar.right - bar.left, 15);
    // Without bars the scrolled view still sits a pixel inside.
    auto* bare = Find<LScrollerView>("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetVerticalBar(), nullptr);
    EXPECT_EQ(bare->GetHorizontalBar(), nullptr);
    int16_t width = 0, height = 0;
    Find<LView>("fill")->CopyFrameSize(width, height);
    EXPECT_EQ(width, 98);
    EXPECT_EQ(height, 78);
    bare->OnMouseWheel(QDPoint{}, 0, kWheelAxisVertical, 1);   // nothing to scroll with
    // A scrolled view id that names no pane: the bars stay empty and scroll nothing.
    auto* lost = Find<LScrollerView>("lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->GetScrolledView(), nullptr);
    for (LScrollBar* b : {lost->GetVerticalBar(), lost->GetHorizontalBar()}) {
        EXPECT_EQ(b->GetMaxValue(), 0);
        EXPECT_FALSE(IsWindowEnabled(b->GetOwnNativeWindow()));
        UserWorks(b, SB_PAGEDOWN);
        EXPECT_EQ(b->GetNumericValue(), 0);
    }
    SImagePoint kept;
    Find<LView>("kept")->CopyImageOffset(kept);
    EXPECT_EQ(kept.v, 0);
}

}  // namespace
