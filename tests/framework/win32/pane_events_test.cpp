// Panes in a real window: clicks and their count, invalidation, drawing, colours, cursor
// regions and the wheel.
#include "pane_test_support.h"

namespace pane_test {
namespace {

// Two probe panes that don't overlap, a at (10, 10) and b at (100, 10), both 50 by 50 and direct
// children of the host. They write their clicks and draws to the shared journal, which is cleared
// last so that nothing from their creation shows up in a test's expected text.
class PaneEventsTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        first = static_cast<ProbePane*>(AddPane("a", 10, 10, 50, 50));
        second = static_cast<ProbePane*>(AddPane("b", 100, 10, 50, 50));
        journal.Clear();
    }
    // The position is in window coordinates and the time in ticks. The pane is called directly,
    // without hit testing by the host, so the caller chooses a point inside it.
    void Click(LPane* pane, int16_t h, int16_t v, uint32_t when) {
        SMouseDownEvent event = MakeClick(h, v, when);
        pane->HandleLeftMouseDown(event);
    }
    ProbePane* first = nullptr;
    ProbePane* second = nullptr;
    // A view at (150, 100) scrolled by (100, 50) with a 40 x 40 subpane at image (150, 100):
    // window (200, 150); local coordinates are the image's.
    LPane* AddScrolledPane() {
        ViewRecord record;
        record.imageWidth = 2000;
        record.imageHeight = 2000;
        LView* view = AddView("v", 150, 100, 200, 150, record);
        // A subpane's window position is its image position minus the scroll plus the view's
        // origin: 150 - 100 + 150 = 200 across and 100 - 50 + 100 = 150 down.
        view->ScrollImageBy(100, 50, false);
        return AddPane("s", 150, 100, 40, 40, view);
    }
};

// An attachment that keeps the host from its own step for one message.
class Stopper : public LAttachment {
public:
    explicit Stopper(int32_t message) : LAttachment(message, false) {}
    // Keeps only the pointer, which may be stale once the call returns; compare it, don't follow
    // it.
    void Perform(int32_t, void* parameter) override {
        ++calls;
        last = parameter;
    }
    int calls = 0;
    void* last = nullptr;
};

// Each press is measured from the one before it, not from the first. Moves of 4 pixels on both
// axes still count up, and a move of 5 on one axis starts again at 1.
TEST_F(PaneEventsTest, NearQuickPressesCountUpAndAFarOneStartsAgain) {
    Click(first, 20, 20, 1000);
    Click(first, 24, 16, 1001);
    Click(first, 20, 20, 1002);
    Click(first, 25, 20, 1003);   // 5 pixels from the last
    EXPECT_EQ(journal.Text(), "a.click1 a.click2 a.click3 a.click1");
}

TEST_F(PaneEventsTest, SlowPressesAndPressesElsewhereStartAgain) {
    Click(first, 20, 20, 1000);
    Click(first, 20, 20, 1000 + 10000);   // far beyond any double-click time
    Click(second, 110, 20, 11001);
    Click(first, 20, 20, 11002);          // time and place fit, but b came between
    EXPECT_EQ(journal.Text(), "a.click1 a.click1 b.click1 a.click1");
}

TEST_F(PaneEventsTest, ButtonsShareTheCountAndEndInOnClick) {
    SMouseDownEvent left = MakeClick(20, 20, 500);
    first->HandleLeftMouseDown(left);
    SMouseDownEvent right = MakeClick(20, 20, 501);
    first->HandleRightMouseDown(right);
    SMouseDownEvent middle = MakeClick(20, 20, 502);
    first->HandleMiddleMouseDown(middle);
    EXPECT_EQ(journal.Text(), "a.click1 a.click2 a.click3");
}

TEST_F(PaneEventsTest, HandledRecordPassesThroughUntouched) {
    Click(first, 20, 20, 1000);
    SMouseDownEvent event = MakeClick(20, 20, 1001);
    event.handled = 1;
    // A position no conversion would give, so any write to whereLocal would show.
    event.whereLocal = QDPoint{-7, -7};
    auto* stopper = new Stopper(msg_Click);
    first->Attach(stopper);
    first->HandleLeftMouseDown(event);
    EXPECT_EQ(event.whereLocal.h, -7);
    EXPECT_EQ(stopper->calls, 0);
    Click(first, 20, 20, 1002);   // the handled press was not counted
    EXPECT_EQ(LPane::GetClickCount(), 2);
}

// The press is counted before the attachment can veto it: OnClick is never reached, yet the count
// goes to 2.
TEST_F(PaneEventsTest, StoppedClickIsStillCounted) {
    auto* stopper = new Stopper(msg_Click);
    first->Attach(stopper);
    Click(first, 20, 20, 1000);
    Click(first, 20, 20, 1001);
    EXPECT_EQ(journal.Text(), "");
    EXPECT_EQ(stopper->calls, 2);
    EXPECT_EQ(LPane::GetClickCount(), 2);
}

// The destructor has to forget the last clicked pane. If the old pointer stayed, a new pane at the
// same address pressed one tick later would continue the count at 2.
TEST_F(PaneEventsTest, DestroyingTheLastClickedPaneRestartsTheCount) {
    Click(first, 20, 20, 1000);
    delete first;
    first = static_cast<ProbePane*>(AddPane("c", 10, 10, 50, 50));   // may reuse the address
    Click(first, 20, 20, 1001);
    EXPECT_EQ(LPane::GetClickCount(), 1);
    EXPECT_EQ(LPane::GetLastClickedPane(), first);
}

TEST_F(PaneEventsTest, FrameRectInvalidationIsClippedToTheRevealedFrame) {
    host->ClearUpdate();
    first->InvalidateFrameRect(QDRect{200, 200, 220, 220});
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());
    // The frame runs from 10 to 60 on both axes, so only the overlap from 10 to 30 becomes
    // invalid.
    first->InvalidateFrameRect(QDRect{0, 0, 30, 30});   // overlaps the frame's top-left
    QDRect update = host->UpdateBounds();
    EXPECT_EQ(update.top, 10);
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.bottom, 30);
    EXPECT_EQ(update.right, 30);
    first->ValidateFrameRect(QDRect{0, 0, 30, 30});
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());
}

TEST_F(PaneEventsTest, HiddenPaneIsNotInvalidatedButValidatesWhenAsked) {
    first->HidePane();
    host->ClearUpdate();
    first->InvalidateFrame();
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());
    // Goes around the pane and makes the whole client area invalid, so there is something for the
    // hidden pane to validate.
    InvalidateRect(host->Window(), nullptr, FALSE);
    first->ValidateFrame(true);
    RECT r{};
    EXPECT_TRUE(GetUpdateRect(host->Window(), &r, FALSE));   // the rest of the window stays invalid
    // GetUpdateRgn fills a region that already exists, so an empty one is made for it and deleted
    // afterwards.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(host->Window(), update, FALSE);
    EXPECT_FALSE(PtInRegion(update, 20, 20));
    EXPECT_TRUE(PtInRegion(update, 5, 5));
    DeleteObject(update);
}

TEST_F(PaneEventsTest, FrameRegionInvalidationMovesTheRegionToTheWindow) {
    LPane* pane = AddScrolledPane();
    // Top, left, bottom, right in image coordinates. Down: 105 - 50 + 100 = 155; across: 155 - 100
    // + 150 = 205.
    StRegion local(QDRect{105, 155, 115, 165});
    host->ClearUpdate();
    pane->InvalidateFrameRegion(local);
    QDRect update = host->UpdateBounds();
    EXPECT_EQ(update.top, 155);
    EXPECT_EQ(update.left, 205);
    EXPECT_EQ(update.bottom, 165);
    EXPECT_EQ(update.right, 215);
}

TEST_F(PaneEventsTest, DrawPaneRunsOnlyWhereAndWhenAsked) {
    first->DrawPane(nullptr, true, false);
    EXPECT_EQ(journal.Text(), "");

    // With no view focused, the check below can tell that a pane outside the update region returns
    // before it focuses.
    LView::ClearFocusedView(nullptr);
    StRegion elsewhere(QDRect{200, 200, 220, 220});
    first->DrawPane(elsewhere, true, true);
    EXPECT_EQ(journal.Text(), "");
    EXPECT_EQ(LView::GetFocusedView(), nullptr);   // not even focused

    StRegion touching(QDRect{0, 0, 15, 15});
    first->DrawPane(touching, true, true);
    EXPECT_GE(journal.entries.size(), 1u);   // once per screen it overlaps
    EXPECT_EQ(journal.entries.front(), "a.draw");
    // The device depth is set only for the length of the drawing and is back at 0 afterwards.
    EXPECT_GT(first->depthWhileDrawing, 0);
    EXPECT_EQ(LPane::GetCurrentDeviceDepth(), 0);
    EXPECT_EQ(LView::GetFocusedView(), host.get());
}

TEST_F(PaneEventsTest, DrawAttachmentSeesTheLocalFrameAndMayStopTheDrawing) {
    class FrameCatcher : public LAttachment {
    public:
        FrameCatcher() : LAttachment(msg_DrawOrPrint, false) {}
        // The rectangle is copied because the test reads it after the draw call has ended.
        void Perform(int32_t, void* parameter) override { frame = *static_cast<const QDRect*>(parameter); }
        QDRect frame;
    };
    LPane* pane = AddScrolledPane();
    auto* catcher = new FrameCatcher;
    pane->Attach(catcher);
    journal.Clear();
    pane->DrawPane(nullptr, true, true);
    EXPECT_EQ(journal.Text(), "");
    // The local frame is in image coordinates, so it starts at 150 and not at the 200 where the
    // pane stands in the window.
    EXPECT_EQ(catcher->frame.left, 150);
    EXPECT_EQ(catcher->frame.top, 100);
    EXPECT_EQ(catcher->frame.right, 190);
}

TEST_F(PaneEventsTest, DrawnContentReachesTheWindow) {
    class Filler : public LPane {
    public:
        explicit Filler(const PaneRecord& r) : LPane(r) {}
        void DrawContent() override {
            QDRect frame;
            GetFrameRectLocal(frame);
            TRGBColor red(0xFFFF, 0, 0);
            TTavrinGDI::Get().SetDrawColor(&red);
            TTavrinGDI::Get().FillRectNoOutline(FRect(frame));
        }
    };
    auto* filler = new Filler(MakePaneRecord(9, 200, 100, 40, 40));
    filler->CompleteCreation();
    filler->DrawPane(nullptr, true, true);
    // GDI may batch drawing calls; without the flush, the pixels read through a second device
    // context could be the old ones.
    GdiFlush();
    HDC dc = GetDC(host->Window());
    EXPECT_EQ(GetPixel(dc, 220, 120), RGB(255, 0, 0));
    EXPECT_NE(GetPixel(dc, 250, 120), RGB(255, 0, 0));
    ReleaseDC(host->Window(), dc);
}

// Inactive text goes halfway to white, component by component: 0 gives 65535 / 2 = 32767, 32768
// gives 98303 / 2 = 49151, and 65535 stays. Active text, depth 1 and a screen without colour give
// black whatever colour came in.
TEST_F(PaneEventsTest, StateTextColourGreysOnlyInactiveColourText) {
    struct Case {
        int16_t depth;
        bool colourScreen, active;
        TRGBColor expected;
    } cases[] = {
        {8, true, true, TRGBColor(0, 0, 0)},
        {8, true, false, TRGBColor(32767, 49151, 65535)},
        {4, true, false, TRGBColor(32767, 49151, 65535)},
        {1, true, false, TRGBColor(0, 0, 0)},
        {8, false, false, TRGBColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // The colour is both input and result, so it is made anew for each case.
        TRGBColor colour(0, 32768, 65535);
        first->GetStateTextColour(c.depth, c.colourScreen, c.active, colour);   // climbs to the host
        EXPECT_EQ(colour, c.expected) << c.depth << c.colourScreen << c.active;
    }
}

TEST_F(PaneEventsTest, TopPaneWithoutThemeAppliesWindowColoursWithoutLooping) {
    LPane loose;   // no superview, theme 0
    loose.ApplyWindowColours();
    loose.ApplyBackgroundTheme();
    // Returning is the whole check: both calls have to end at the missing superview.
    SUCCEED();
}

TEST_F(PaneEventsTest, WheelClimbsToTheFirstViewThatTakesIt) {
    class WheelView : public LView {
    public:
        WheelView(const PaneRecord& p, const ViewRecord& v) : LView(p, v) {}
        // Adds up over calls, so the second expectation is -2 + 3 = 1.
        void OnMouseWheel(QDPoint, uint32_t, int16_t axis, int32_t notches) override { taken += axis * notches; }
        int32_t taken = 0;
    };
    ViewRecord record;
    auto* scroller = new WheelView(MakePaneRecord(5, 200, 150, 150, 100), record);
    // An earlier view may have become the default superview; the scroller must land directly in
    // the host.
    LView::SetDefaultSuperView(host.get());
    scroller->CompleteCreation();
    LPane* inner = AddPane("i", 210, 160, 30, 30, scroller);
    // The point is v 170, h 220, which lies over the inner pane. The inner pane doesn't take the
    // wheel, so its superview must.
    host->HandleMouseWheel(QDPoint{170, 220}, 0, kWheelAxisVertical, -2);
    EXPECT_EQ(scroller->taken, -2);
    inner->HandleMouseWheel(QDPoint{170, 220}, 0, kWheelAxisVertical, 3);
    EXPECT_EQ(scroller->taken, 1);
}

// For a point on the host itself, the region is the host without the subpanes that could set their
// own cursor. A disabled pane is not cut out, so b stays part of it.
TEST_F(PaneEventsTest, CursorRegionLeavesOutEnabledVisibleSubpanes) {
    second->DisablePane();
    auto* adjust = new Stopper(msg_AdjustCursor);
    host->Attach(adjust);
    StRegion region;
    ToolboxEventRecord event;
    event.when = 77;
    host->UpdateCursorRegion(QDPoint{5, 5}, event, region);
    EXPECT_EQ(adjust->calls, 1);
    EXPECT_TRUE(RegionContainsPoint(region, QDPoint{5, 5}));
    EXPECT_FALSE(RegionContainsPoint(region, QDPoint{20, 20}));    // a: enabled, visible
    EXPECT_TRUE(RegionContainsPoint(region, QDPoint{20, 110}));    // b: disabled
    // Over a subpane the subpane's frame is the region, within the superview.
    first->ShiftFrameBy(-30, 0, false);   // now partly left of the window
    host->UpdateCursorRegion(QDPoint{20, 5}, event, region);
    QDRect bounds = GetRegionBounds(region);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.right, 30);
}

}  // namespace
}  // namespace pane_test
