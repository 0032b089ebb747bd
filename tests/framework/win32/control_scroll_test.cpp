// Native scroll bars: the control's range and value read back from the real "scrollbar"
// window, the bar kept disabled while there is nothing to scroll, and the user's actions
// on the bar reaching its listeners through the framework window procedure.
#include "control_test_support.h"
#include "framework/controls/scroll_bar.h"
#include "framework/winproc/window_procs.h"
#include "pane_test_support.h"
#include <vector>

namespace {

using control_test::Heard;
using control_test::Recorder;
using pane_test::MakePaneRecord;
using pane_test::PaneTest;

constexpr int32_t kValueMessage = 700;

SCROLLINFO NativeState(HWND bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    return info;
}

// The thumb's length in pixels as the bar draws it.
int ThumbLength(HWND bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(bar, OBJID_CLIENT, &info)) return -1;
    return info.xyThumbBottom - info.xyThumbTop;
}

void SetNativePosition(HWND bar, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
}

// What a listener hears, with the bar and part of the scroll-bar messages (part -1: a
// plain message).
struct ScrollHeard {
    int32_t number;
    intptr_t value;
    intptr_t sender;
    const LScrollBar* bar;
    int16_t part;
    bool operator==(const ScrollHeard&) const = default;
};

class ScrollRecorder : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_BroadcasterDied) return;
        const auto* scroller = dynamic_cast<const TScrollerMessage*>(message);
        heard.push_back({message->GetNumber(), message->GetFirstValue(), message->GetSecondValue(),
                         scroller != nullptr ? scroller->GetScrollBar() : nullptr,
                         scroller != nullptr ? scroller->GetPart() : int16_t(-1)});
    }
    std::vector<ScrollHeard> heard;
};

class ControlScrollTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // The host answers as a framework window does.
        previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LWindowClassProc)));
    }
    void TearDown() override {
        SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
        PaneTest::TearDown();
    }
    // A bar owned by the host view, with its native window.
    LScrollBar* Make(int32_t minimum, int32_t maximum, int16_t width = 200, int16_t height = 16,
                     bool enabled = true) {
        auto* bar = new LScrollBar(MakePaneRecord(1, 20, 30, width, height, true, enabled), kValueMessage, minimum,
                                   minimum, maximum);
        bar->CompleteCreation();
        bar->CreateNativeParts();
        bar->AttachListener(&values);
        bar->AttachListener(&scrolls);
        return bar;
    }

    WNDPROC previousProc = nullptr;
    Recorder values;
    ScrollRecorder scrolls;
};

TEST_F(ControlScrollTest, NativeWindowIsAScrollBarChildOrientedByItsFrame) {
    struct Case {
        int16_t width, height;
        bool vertical;
    };
    for (const Case& c : {Case{16, 16, true}, Case{17, 16, false}, Case{16, 120, true}, Case{200, 15, false}}) {
        LScrollBar* bar = Make(0, 100, c.width, c.height);
        HWND window = bar->GetOwnNativeWindow();
        ASSERT_NE(window, nullptr);
        char className[32] = {};
        GetClassNameA(window, className, sizeof(className));
        EXPECT_EQ(_stricmp(className, "scrollbar"), 0) << className;
        EXPECT_EQ(GetParent(window), host->Window());
        EXPECT_EQ(GetDlgCtrlID(window), 4402);
        EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(bar));
        EXPECT_EQ((GetWindowLongPtrA(window, GWL_STYLE) & SBS_VERT) != 0, c.vertical) << c.width << "x" << c.height;
        RECT r{};
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, host->Window(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, 20);
        EXPECT_EQ(r.top, 30);
        EXPECT_EQ(r.right - r.left, c.width);
        EXPECT_EQ(r.bottom - r.top, c.height);
        EXPECT_TRUE(IsWindowVisible(window));
        bar->CreateNativeParts();   // a second call makes no second window
        EXPECT_EQ(bar->GetOwnNativeWindow(), window);
        delete bar;
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(ControlScrollTest, RangeAndValuesMapOntoTheNativePositions) {
    struct Step {
        int32_t value;
        int position;
    };
    struct Case {
        int32_t minimum, maximum, page;
        bool scaled;
        int nativeMin, nativeMax;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {0, 100, 0, false, 0, 100, {{100, 100}, {37, 37}}},
        // A page-sized thumb: the maximum reaches the last place the thumb can take.
        {0, 100, 10, false, 0, 110, {{100, 101}, {50, 50}, {99, 99}}},
        {-50, 50, 0, false, -50, 50, {{-20, -20}, {50, 50}}},
        {0, 100000, 0, true, 0, 32767, {{50000, 16383}, {100000, 32767}, {1, 0}}},
        // The page alone pushes the top out of 16 bits.
        {0, 32767, 1, true, 0, 32767, {{32767, 32767}}},
        // A minimum out of 16 bits scales even a small range, which then keeps its steps.
        {-40000, -39990, 5, true, 0, 15, {{-39995, 5}, {-39990, 10}}},
        {-40000, 100, 0, true, 0, 32767, {{100, 32767}, {-40000, 0}}},
    };
    for (const Case& c : cases) {
        LScrollBar* bar = Make(c.minimum, c.maximum);
        bar->SetPageSize(c.page);
        HWND window = bar->GetOwnNativeWindow();
        SCROLLINFO state = NativeState(window);
        EXPECT_EQ(bar->HasScaledRange(), c.scaled) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(state.nMin, c.nativeMin) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(state.nMax, c.nativeMax) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(int(state.nPage), c.page) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(bar->GetPageSize(), c.page);
        EXPECT_TRUE(IsWindowEnabled(window));
        values.heard.clear();
        std::vector<Heard> expected;
        for (const Step& s : c.steps) {
            bar->SetNumericValue(s.value);
            EXPECT_EQ(NativeState(window).nPos, s.position) << c.minimum << ".." << c.maximum << " v " << s.value;
            EXPECT_EQ(bar->GetNumericValue(), s.value);
            expected.push_back({kValueMessage, s.value, reinterpret_cast<intptr_t>(bar)});
        }
        EXPECT_EQ(values.heard, expected) << c.minimum << ".." << c.maximum;
        delete bar;
    }
}

TEST_F(ControlScrollTest, ScaleIsKnownBeforeAnyRangeCall) {
    // The scroller may set a value before it sets the page: the value must not wrap.
    LScrollBar* bar = Make(0, 100000);
    EXPECT_TRUE(bar->HasScaledRange());
    EXPECT_EQ(bar->GetPageSize(), 0);
    delete bar;
    auto* windowless = new LScrollBar(MakePaneRecord(1, 0, 0, 100, 16), kValueMessage, 0, 0, 10);
    EXPECT_EQ(windowless->GetPageSize(), 0);   // no native window yet
    EXPECT_FALSE(windowless->HasScaledRange());
    windowless->SetPageSize(10);               // nothing native to set
    windowless->SetNumericValue(4);
    EXPECT_EQ(windowless->GetNumericValue(), 4);
    delete windowless;
}

TEST_F(ControlScrollTest, TheCurrentValueAgainLeavesTheNativeBarAndListenersAlone) {
    LScrollBar* bar = Make(0, 100);
    bar->SetPageSize(10);
    HWND window = bar->GetOwnNativeWindow();
    bar->SetNumericValue(50);
    SetNativePosition(window, 20);   // moved behind the pane's back
    values.heard.clear();
    bar->SetNumericValue(50);
    EXPECT_EQ(NativeState(window).nPos, 20);
    bar->SetNumericValue(150);   // clamped to the maximum: a change
    EXPECT_EQ(NativeState(window).nPos, 101);
    SetNativePosition(window, 20);
    bar->SetNumericValue(300);   // clamped to the same maximum: none
    EXPECT_EQ(NativeState(window).nPos, 20);
    EXPECT_EQ(values.heard, (std::vector<Heard>{{kValueMessage, 100, reinterpret_cast<intptr_t>(bar)}}));
}

TEST_F(ControlScrollTest, AnEmptyRangeKeepsTheBarDisabledWhilePaneEnabled) {
    LScrollBar* bar = Make(40, 40);
    HWND window = bar->GetOwnNativeWindow();
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_FALSE(IsWindowEnabled(window));   // already at creation
    bar->SetPageSize(10);
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_EQ(ThumbLength(window), 0);   // no thumb over nothing to scroll
    bar->DisablePane();
    bar->EnablePane();
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_FALSE(IsWindowEnabled(window));
    // A real range, with the page kept: the bar can be used again.
    bar->SetUpperBound(90);
    EXPECT_TRUE(IsWindowEnabled(window));
    SCROLLINFO state = NativeState(window);
    EXPECT_EQ(state.nMin, 40);
    EXPECT_EQ(state.nMax, 100);
    EXPECT_EQ(state.nPage, 10u);
    EXPECT_GT(ThumbLength(window), 0);
    bar->SetUpperBound(40);
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_EQ(ThumbLength(window), 0);
}

TEST_F(ControlScrollTest, ADisabledPaneKeepsItsBarDisabledWhenItsRangeChanges) {
    LScrollBar* bar = Make(0, 100, 200, 16, false);
    HWND window = bar->GetOwnNativeWindow();
    bar->SetPageSize(10);
    EXPECT_FALSE(IsWindowEnabled(window));
    bar->SetUpperBound(500);
    EXPECT_FALSE(IsWindowEnabled(window));
    bar->EnablePane();
    EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(ControlScrollTest, BoundChangesReapplyTheRangeWithTheCurrentPage) {
    LScrollBar* bar = Make(0, 100);
    bar->SetPageSize(10);
    HWND window = bar->GetOwnNativeWindow();
    bar->SetUpperBound(50000);
    EXPECT_TRUE(bar->HasScaledRange());
    EXPECT_EQ(NativeState(window).nMax, 32767);
    bar->SetUpperBound(200);
    EXPECT_FALSE(bar->HasScaledRange());
    EXPECT_EQ(NativeState(window).nMax, 210);
    bar->SetLowerBound(-50000);
    EXPECT_TRUE(bar->HasScaledRange());
    EXPECT_EQ(NativeState(window).nMin, 0);
    EXPECT_EQ(NativeState(window).nMax, 32767);
}

TEST_F(ControlScrollTest, EveryScrollCodeTouchesFirstThenTellsWhatHappened) {
    LScrollBar* bar = Make(0, 100, 16, 120);
    bar->SetPageSize(10);
    bar->SetNumericValue(30);
    const auto sender = reinterpret_cast<intptr_t>(bar);
    struct Case {
        UINT message;
        WORD code;
        WORD position;
        std::vector<ScrollHeard> after;   // what follows the touch
    };
    const Case cases[] = {
        {WM_VSCROLL, SB_LINEUP, 0, {{205, 0, sender, bar, 20}}},
        {WM_VSCROLL, SB_LINEDOWN, 0, {{205, 0, sender, bar, 21}}},
        {WM_HSCROLL, SB_PAGEUP, 0, {{205, 0, sender, bar, 22}}},
        {WM_VSCROLL, SB_PAGEDOWN, 0, {{205, 0, sender, bar, 23}}},
        {WM_VSCROLL, SB_THUMBTRACK, 77, {{205, 77, sender, bar, 129}}},
        {WM_VSCROLL, SB_THUMBTRACK, 0xFFFE, {{205, -2, sender, bar, 129}}},   // signed 16 bits
        {WM_HSCROLL, SB_THUMBPOSITION, 64, {{204, 64, sender, bar, 0}}},
        {WM_VSCROLL, SB_ENDSCROLL, 0, {{10101, 0, sender, nullptr, -1}}},
        {WM_VSCROLL, SB_TOP, 0, {}},
        {WM_VSCROLL, SB_BOTTOM, 0, {}},
        {WM_VSCROLL, 99, 0, {}},
    };
    for (const Case& c : cases) {
        scrolls.heard.clear();
        EXPECT_EQ(SendMessageA(host->Window(), c.message, MAKEWPARAM(c.code, c.position),
                               reinterpret_cast<LPARAM>(bar->GetOwnNativeWindow())),
                  0);
        std::vector<ScrollHeard> expected{{10100, 0, 0, nullptr, -1}};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        // Nothing else is heard, not even the value message: the bar does not move itself.
        EXPECT_EQ(scrolls.heard, expected) << "code " << c.code;
        EXPECT_EQ(bar->GetNumericValue(), 30);
        EXPECT_EQ(NativeState(bar->GetOwnNativeWindow()).nPos, 30);
    }
}

// Scrolls the bar by one for each line part it hears, as a scroller does.
class LineScroller : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        const auto* scroller = dynamic_cast<const TScrollerMessage*>(message);
        if (scroller == nullptr) return;
        if (scroller->GetPart() == kScrollBarLineDown) scroller->GetScrollBar()->AddToValue(1);
        if (scroller->GetPart() == kScrollBarLineUp) scroller->GetScrollBar()->AddToValue(-1);
    }
};

TEST_F(ControlScrollTest, KeysOnTheRealBarReachItsListenersThroughTheWindowProcedure) {
    struct Case {
        int16_t width, height;
        WPARAM key;
        int16_t part;   // -1: only the touch
        int32_t value;
    };
    const Case cases[] = {
        {16, 120, VK_DOWN, kScrollBarLineDown, 11},  {16, 120, VK_UP, kScrollBarLineUp, 9},
        {16, 120, VK_NEXT, kScrollBarPageDown, 10},  {16, 120, VK_PRIOR, kScrollBarPageUp, 10},
        {200, 16, VK_RIGHT, kScrollBarLineDown, 11}, {200, 16, VK_HOME, -1, 10},
    };
    LineScroller scroller;
    for (const Case& c : cases) {
        LScrollBar* bar = Make(0, 100, c.width, c.height);
        bar->SetPageSize(0);
        bar->SetNumericValue(10);
        bar->AttachListener(&scroller);
        scrolls.heard.clear();
        SendMessageA(bar->GetOwnNativeWindow(), WM_KEYDOWN, c.key, 0);
        ASSERT_FALSE(scrolls.heard.empty()) << c.key;
        EXPECT_EQ(scrolls.heard[0].number, msg_ScrollBarTouched);
        std::vector<int16_t> parts;
        for (size_t i = 1; i < scrolls.heard.size(); ++i)
            if (scrolls.heard[i].number == msg_ScrollBarPart) parts.push_back(scrolls.heard[i].part);
        EXPECT_EQ(parts, c.part < 0 ? std::vector<int16_t>{} : std::vector<int16_t>{c.part}) << c.key;
        EXPECT_EQ(bar->GetNumericValue(), c.value) << c.key;
        EXPECT_EQ(NativeState(bar->GetOwnNativeWindow()).nPos, c.value) << c.key;
        delete bar;
    }
}

TEST_F(ControlScrollTest, OnlyAScrollBarThatCarriesItsPaneCounts) {
    LScrollBar* bar = Make(0, 100);
    HWND window = bar->GetOwnNativeWindow();
    // Another control id.
    SetWindowLongPtrA(window, GWLP_ID, 4403);
    EXPECT_FALSE(HandleScrollBarNotification(window, SB_LINEDOWN, 0));
    SendMessageA(host->Window(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(window));
    SetWindowLongPtrA(window, GWLP_ID, 4402);
    // A scroll bar without a pane, and a window bar (no control window).
    HWND stray = CreateWindowExA(0, "scrollbar", "", WS_CHILD | SBS_VERT, 0, 0, 16, 50, host->Window(),
                                 reinterpret_cast<HMENU>(uintptr_t(4402)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(stray, nullptr);
    EXPECT_FALSE(HandleScrollBarNotification(stray, SB_LINEDOWN, 0));
    SendMessageA(host->Window(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(stray));
    EXPECT_FALSE(HandleScrollBarNotification(nullptr, SB_LINEDOWN, 0));
    EXPECT_EQ(SendMessageA(host->Window(), WM_HSCROLL, SB_LINEDOWN, 0), 0);
    DestroyWindow(stray);
    EXPECT_TRUE(scrolls.heard.empty());
    EXPECT_TRUE(HandleScrollBarNotification(window, SB_LINEDOWN, 0));
    EXPECT_EQ(scrolls.heard.size(), 2u);
}

}  // namespace
