// Views in a real window: subpane order, hit-testing, scrolling, focus, printing panels,
// records and deletion.
#include "pane_test_support.h"

namespace pane_test {
namespace {

// Scroll units of 1 make one unit equal one pixel, so the scroll amounts in these tests can be
// read as pixels.
ViewRecord ImageRecord(int32_t width, int32_t height, int16_t reconcile = 0) {
    ViewRecord record;
    record.imageWidth = width;
    record.imageHeight = height;
    record.scrollUnits[0] = record.scrollUnits[1] = 1;
    record.reconcile = reconcile;
    return record;
}

class ViewTest : public PaneTest {
protected:
    // The distance the image has moved left and up relative to the frame; it grows as the view
    // scrolls right or down.
    SImagePoint Offset(LView* view) {
        SImagePoint offset;
        view->CopyImageOffset(offset);
        return offset;
    }
};

TEST_F(ViewTest, LaterSubpaneDrawsLastAndTakesClicksUnlessDisabled) {
    // The panes overlap from 50 to 109 both ways, so (60, 60) lies in both and the order of adding
    // decides which one answers.
    auto* a = static_cast<ProbePane*>(AddPane("a", 10, 10, 100, 100));
    auto* b = static_cast<ProbePane*>(AddPane("b", 50, 50, 100, 100));
    journal.Clear();
    host->DrawPane(nullptr, true, true);
    ASSERT_GE(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries.front(), "a.draw");
    EXPECT_EQ(journal.entries.back(), "b.draw");

    EXPECT_EQ(host->FindSubPaneAt(60, 60), b);
    SMouseDownEvent click = MakeClick(60, 60, 100);
    journal.Clear();
    host->HandleLeftMouseDown(click);
    EXPECT_EQ(journal.Text(), "b.click1");

    b->DisablePane();
    // Disabling b hides it from FindSubPaneAt alone; the other two searches still report it.
    // Hiding b then removes it from the deepest search as well.
    EXPECT_EQ(host->FindSubPaneAt(60, 60), a);
    EXPECT_EQ(host->FindDeepestSubPaneAt(60, 60), b);
    EXPECT_EQ(host->FindSubPaneContaining(60, 60), b);
    b->HidePane();
    EXPECT_EQ(host->FindDeepestSubPaneAt(60, 60), a);
}

TEST_F(ViewTest, ClickReachesTheDeepestPaneInItsLocalCoordinates) {
    LView* view = AddView("v", 100, 100, 200, 100, ImageRecord(1000, 1000));
    view->ScrollImageBy(40, 0, false);
    auto* inner = static_cast<ProbePane*>(AddPane("i", 50, 10, 30, 30, view));   // window (110, 110)
    SMouseDownEvent click = MakeClick(115, 115, 100);
    journal.Clear();
    host->HandleLeftMouseDown(click);
    EXPECT_EQ(journal.Text(), "i.click1");
    // The scroll puts the image's left edge at window x 100 - 40 = 60, so the click at 115 is
    // local 55. Vertically nothing has scrolled, giving 115 - 100 = 15.
    EXPECT_EQ(inner->lastLocal.h, 55);   // image coordinates
    EXPECT_EQ(inner->lastLocal.v, 15);
    // A press on the view outside its subpanes is the view's own.
    SMouseDownEvent onView = MakeClick(250, 150, 200);
    journal.Clear();
    host->HandleLeftMouseDown(onView);
    EXPECT_EQ(journal.Text(), "v.click1");
}

TEST_F(ViewTest, PinnedScrollingKeepsTheImageOverTheFrame) {
    LView* view = AddView("v", 0, 0, 100, 100, ImageRecord(300, 100));
    // An image 300 wide over a frame 100 wide can scroll 200 at most. Asking for 250 stops at 200
    // and answers true because the image moved; asking for 50 more answers false because it can't.
    EXPECT_TRUE(view->ScrollPinnedImageBy(250, 0, false));
    EXPECT_EQ(Offset(view).h, 200);
    EXPECT_FALSE(view->ScrollPinnedImageBy(50, 0, false));
    EXPECT_EQ(Offset(view).h, 200);
    view->ScrollImageBy(50, 0, false);   // unlimited
    EXPECT_EQ(Offset(view).h, 250);
    // The target -30 is raised to 0, and the answer is true since the image still moves from 250
    // back to 0.
    EXPECT_TRUE(view->ScrollPinnedToPosition(-30, 0, false));
    EXPECT_EQ(Offset(view).h, 0);
}

TEST_F(ViewTest, ReconcilingFollowsTheFlag) {
    LView* flagged = AddView("f", 0, 0, 100, 100, ImageRecord(300, 100, 1));
    LView* plain = AddView("p", 0, 150, 100, 100, ImageRecord(300, 100, 0));
    flagged->ScrollToPosition(200, 0, false);
    plain->ScrollToPosition(200, 0, false);
    // Shrinking the image to 250 leaves room for a scroll of 250 - 100 = 150. The flagged view is
    // pulled back to that, while the plain one keeps 200 and shows area beyond its image.
    flagged->SetImageSize(250, 100, false);
    plain->SetImageSize(250, 100, false);
    EXPECT_EQ(Offset(flagged).h, 150);
    EXPECT_EQ(Offset(plain).h, 200);
    flagged->SetImageSize(50, 100, false);   // narrower than the frame
    EXPECT_EQ(Offset(flagged).h, 0);
    // With the image narrower than the frame the only pinned position is 0, so there is nowhere to
    // scroll.
    EXPECT_FALSE(flagged->ScrollPinnedImageBy(10, 0, false));
}

TEST_F(ViewTest, LargeScrollFoldsThePortOriginAndConvertsBothWays) {
    LView* view = AddView("v", 0, 0, 100, 100, ImageRecord(100000, 100));
    view->ScrollImageBy(20000, 0, false);   // image left -20000
    QDPoint origin;
    view->CopyPortOrigin(origin);
    // The unfolded origin would be 20000; taking off 16384 leaves 3616. Local points carry the
    // same fold, so converting to image coordinates must add 16384 back: 3616 + 16384 = 20000.
    EXPECT_EQ(origin.h, 3616);
    QDPoint point{0, 0};
    view->WindowPointToLocal(point);
    EXPECT_EQ(point.h, 3616);
    view->LocalPointToWindow(point);
    EXPECT_EQ(point.h, 0);
    SImagePoint image;
    // QDPoint lists the vertical value first, so this is v 0, h 3616.
    view->LocalPointToImage(QDPoint{0, 3616}, image);
    EXPECT_EQ(image.h, 20000);   // the window's left edge shows image column 20000
    QDPoint back;
    view->ImagePointToLocal(image, back);
    EXPECT_EQ(back.h, 3616);
}

TEST_F(ViewTest, RefreshedScrollMovesPixelsAndPaintsTheUncoveredStrip) {
    LView* view = AddView("v", 0, 0, 200, 100, ImageRecord(1000, 100));
    // Emptying the update region first means the bounds read below come from the scroll alone.
    host->ClearUpdate();
    view->ScrollImageBy(20, 0, true);
    QDRect update = host->UpdateBounds();
    // The pixels already on screen move left by 20, so just the last 20 of the 200 columns need
    // painting.
    EXPECT_EQ(update.left, 180);
    EXPECT_EQ(update.right, 200);
    EXPECT_EQ(host->paintNowCalls, 1);
    host->ClearUpdate();
    view->ScrollImageBy(500, 0, true);   // beyond the revealed width: the whole frame
    update = host->UpdateBounds();
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.right, 200);
}

TEST_F(ViewTest, FocusSetsOriginAndClipOnceUntilCoordinatesChange) {
    LView* view = AddView("v", 50, 40, 100, 80, ImageRecord(1000, 1000));
    view->ScrollImageBy(10, 20, false);
    // Starting with no focused view forces EstablishFocus to set up the port itself instead of
    // finding the view already focused.
    LView::ClearFocusedView(nullptr);
    EXPECT_TRUE(view->EstablishFocus(nullptr));
    EXPECT_EQ(LView::GetFocusedView(), view);
    GrafPtr port = GetCurrentPort();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->origin.h, -40);   // -(image left) = -(50 - 10)
    EXPECT_EQ(port->origin.v, -20);
    StRegion clip;
    GetPortClip(clip);
    QDRect bounds = GetRegionBounds(clip);
    // The frame starts at window (50, 40) and the image at (40, 20), so the clip begins at local
    // (10, 20) and ends 100 further right, at 110.
    EXPECT_EQ(bounds.left, 10);   // the revealed frame in local coordinates
    EXPECT_EQ(bounds.top, 20);
    EXPECT_EQ(bounds.right, 110);
    // Moving the frame makes the origin and clip in the port stale, so the view must lose focus
    // and set them again before it next draws.
    view->ShiftFrameBy(1, 0, false);
    EXPECT_EQ(LView::GetFocusedView(), nullptr);
}

TEST_F(ViewTest, HiddenOrOutOfRangeViewIsNotFocused) {
    LView* view = AddView("v", 50, 40, 100, 80, ImageRecord(0, 0));
    view->HidePane();
    EXPECT_FALSE(view->PrepareToDraw(false));
    // The view is shown again first, so that the refusal below can come from its position alone.
    view->ShowPane();
    view->ShiftFrameBy(40000, 0, false);
    EXPECT_FALSE(view->EstablishFocus(nullptr));
}

TEST_F(ViewTest, PrintPanelsCountAndPosition) {
    LView* view = AddView("v", 0, 0, 400, 500, ImageRecord(1000, 1500));
    uint32_t across = 0, down = 0;
    view->CountPrintPanels(across, down);
    // A panel is one frame of 400 by 500. The width 1000 needs two and a half panels, rounded up
    // to 3, and 1500 fits exactly 3.
    EXPECT_EQ(across, 3u);
    EXPECT_EQ(down, 3u);
    // Panels count from 1, so {2, 3} scrolls to (2 - 1) * 400 and (3 - 1) * 500. A panel past the
    // last one is refused and the position stays as it was.
    EXPECT_TRUE(view->ScrollToPrintPanel(PanelSpec{2, 3}));
    EXPECT_EQ(Offset(view).h, 400);
    EXPECT_EQ(Offset(view).v, 1000);
    EXPECT_FALSE(view->ScrollToPrintPanel(PanelSpec{4, 1}));
    EXPECT_EQ(Offset(view).h, 400);
    view->SetImageSize(800, 1500, false);
    view->CountPrintPanels(across, down);
    // 800 is exactly two frames wide, and no empty third panel is added.
    EXPECT_EQ(across, 2u);
}

TEST_F(ViewTest, PrintingDrawsTheViewAndItsSubpanesForOnePanel) {
    LView* view = AddView("v", 0, 0, 100, 100, ImageRecord(200, 100));
    AddPane("near", 10, 10, 20, 20, view);
    AddPane("far", 150, 10, 20, 20, view);   // on the second panel
    journal.Clear();
    // Panel 2 shows image columns 100 to 199, so "near" at 10 falls outside it and isn't drawn.
    // The 200-wide image has no panel 3, so the second call draws nothing, not even the view.
    view->PrintOnePanel(PanelSpec{2, 1}, nullptr);
    EXPECT_EQ(journal.Text(), "v.draw far.draw");
    journal.Clear();
    view->PrintOnePanel(PanelSpec{3, 1}, nullptr);
    EXPECT_EQ(journal.Text(), "");
}

TEST_F(ViewTest, RecordValuesAreKeptInRange) {
    // A reconcile value of 2 reads as off, while 1 below reads as on. Scroll units of zero or less
    // are raised to 1.
    ViewRecord record = ImageRecord(10, 10, 2);
    record.scrollUnits[0] = 0;
    record.scrollUnits[1] = -5;
    LView* view = AddView("v", 0, 0, 10, 10, record);
    EXPECT_FALSE(view->GetReconcileFlag());
    SImagePoint units;
    view->CopyScrollUnits(units);
    EXPECT_EQ(units.h, 1);
    EXPECT_EQ(units.v, 1);
    record.reconcile = 1;
    record.scrollPosition[0] = 30;
    record.scrollPosition[1] = 7;
    record.imageWidth = record.imageHeight = 100;
    LView* scrolled = AddView("s", 0, 0, 10, 10, record);
    EXPECT_TRUE(scrolled->GetReconcileFlag());
    EXPECT_EQ(Offset(scrolled).h, 30);
    EXPECT_EQ(Offset(scrolled).v, 7);
}

TEST_F(ViewTest, DeletingAViewDeletesLastFirstAndDepthFirst) {
    LView* view = AddView("v", 0, 0, 300, 300, ImageRecord(0, 0));
    AddPane("a", 0, 0, 10, 10, view);
    LView* inner = AddView("w", 20, 0, 100, 100, ImageRecord(0, 0), view);
    AddPane("c", 20, 0, 10, 10, inner);
    AddPane("d", 40, 0, 10, 10, inner);
    AddPane("b", 200, 0, 10, 10, view);
    journal.Clear();
    // The subpanes go with the view, so inner is a dangling pointer after this line.
    delete view;
    std::vector<std::string> leaves;
    for (const std::string& entry : journal.entries)
        if (entry != "v.deleted" && entry != "w.deleted") leaves.push_back(entry);
    // The view holds a, w, b in that order. Going backwards, b goes first, then the contents of w
    // as d and c, then a. The entries of v and w themselves are filtered out, so the test doesn't
    // fix when a container reports.
    EXPECT_EQ(leaves, (std::vector<std::string>{"b.deleted", "d.deleted", "c.deleted", "a.deleted"}));
    // The deleted view has also taken itself out of the host's list.
    EXPECT_EQ(host->GetSubPanes().GetCount(), 0u);
}

TEST_F(ViewTest, FindPaneWithIdAsksTheViewFirstThenDepthFirst) {
    LView* view = AddView("v", 0, 0, 300, 300, ImageRecord(0, 0), nullptr, 7);
    LView* inner = AddView("w", 0, 0, 100, 100, ImageRecord(0, 0), view, 8);
    LPane* deep = AddPane("c", 0, 0, 10, 10, inner, 7);
    LPane* later = AddPane("b", 200, 0, 10, 10, view, 9);
    // The pane "u" is built without naming a superview and so joins the default one. The default
    // is set back to the host right after, or later panes made this way would land in this view
    // too.
    LPane::SetDefaultSuperView(view);
    LPane* unnamed = new ProbePane(journal, "u", MakePaneRecord(kDefaultPaneId, 0, 0, 1, 1));
    LPane::SetDefaultSuperView(host.get());
    // Id 7 is used twice on purpose: the view finds itself before its descendant, while a search
    // started at inner reaches the deeper pane.
    EXPECT_EQ(view->FindPaneWithId(7), view);
    EXPECT_EQ(inner->FindPaneWithId(7), deep);
    EXPECT_EQ(view->FindPaneWithId(9), later);
    EXPECT_EQ(view->FindPaneWithId(42), nullptr);
    EXPECT_EQ(view->FindPaneWithId(kDefaultPaneId), unnamed);
    later->SetNumericValue(5);
    // An id that no pane has gives the value 0 instead of failing.
    EXPECT_EQ(view->GetPaneValue(42), 0);
}

}  // namespace
}  // namespace pane_test
