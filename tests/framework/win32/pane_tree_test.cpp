// Panes in a real window: records, tri-states, anchors, frame changes and native windows.
#include "foundation/io/memory_streams.h"
#include "pane_test_support.h"

namespace pane_test {
namespace {

ViewRecord PlainView(int32_t imageWidth = 0, int32_t imageHeight = 0) {
    ViewRecord record;
    record.imageWidth = imageWidth;
    record.imageHeight = imageHeight;
    record.scrollUnits[0] = record.scrollUnits[1] = 1;
    return record;
}

class PaneTreeTest : public PaneTest {};

TEST_F(PaneTreeTest, RecordVisibleZeroStaysOffUntilShown) {
    // Built by hand because AddPane has no way to ask for an invisible pane.
    auto* pane = new ProbePane(journal, "p", MakePaneRecord(1, 10, 10, 50, 50, false));
    pane->CompleteCreation();
    EXPECT_EQ(pane->GetVisibleState(), triState_Off);
    host->ClearUpdate();
    pane->ShowPane();
    EXPECT_EQ(pane->GetVisibleState(), triState_On);
    // The right edge is left 10 + width 50. The update area was cleared just before, so it can
    // only come from ShowPane.
    EXPECT_EQ(host->UpdateBounds().right, 60);   // shown means redrawn
    EXPECT_NE(journal.Text().find("p.show"), std::string::npos);
}

TEST_F(PaneTreeTest, ShowUnderHiddenSuperviewStaysLatentUntilTheViewShows) {
    LView* view = AddView("v", 0, 0, 200, 200, PlainView());
    view->HidePane();
    auto* pane = static_cast<ProbePane*>(AddPane("p", 10, 10, 20, 20, view));
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 10, 20, 20, host->Window(), nullptr, nullptr, nullptr);
    pane->SetNativeWindow(child);
    // Hiding the view already made the pane latent; this takes it to off, so that the next
    // ShowPane has a real change to make.
    pane->HidePane();
    journal.Clear();
    pane->ShowPane();
    // The pane now wants to be visible but its superview is not, so it waits as latent: no show
    // hook runs and the native child stays hidden.
    EXPECT_EQ(pane->GetVisibleState(), triState_Latent);
    EXPECT_FALSE(IsWindowVisible(child));
    pane->ShowPane();   // a latent pane: nothing changes
    EXPECT_EQ(journal.Text(), "");
    view->ShowPane();
    EXPECT_EQ(pane->GetVisibleState(), triState_On);
    EXPECT_TRUE(IsWindowVisible(child));
    // The view turns on first and then its latent subpane, each with a single hook.
    EXPECT_EQ(journal.Text(), "v.show p.show");
}

TEST_F(PaneTreeTest, LatentPanesTurnOffSilently) {
    LView* view = AddView("v", 0, 0, 200, 200, PlainView());
    LPane* pane = AddPane("p", 10, 10, 20, 20, view);
    view->HidePane();
    view->DisablePane();
    ASSERT_EQ(pane->GetVisibleState(), triState_Latent);
    ASSERT_EQ(pane->GetEnabledState(), triState_Latent);
    // Hiding and disabling the view has already logged the pane's hide and disable hooks on its
    // way from on to latent. Going from latent to off therefore has nothing left to announce, and
    // the journal must stay empty.
    journal.Clear();
    pane->HidePane();
    pane->DisablePane();
    EXPECT_EQ(pane->GetVisibleState(), triState_Off);
    EXPECT_EQ(pane->GetEnabledState(), triState_Off);
    EXPECT_EQ(journal.Text(), "");
    // Turned off, it stays off when the view comes back.
    view->ShowPane();
    view->EnablePane();
    EXPECT_EQ(pane->GetVisibleState(), triState_Off);
    EXPECT_EQ(pane->GetEnabledState(), triState_Off);
}

TEST_F(PaneTreeTest, ContainersPassStatesDownAndBackUp) {
    LView* view = AddView("v", 0, 0, 200, 200, PlainView());
    AddPane("p", 10, 10, 20, 20, view);
    journal.Clear();
    view->DeactivatePane();
    view->ActivatePane();
    view->DisablePane();
    // The order is mirrored: when a state is turned off the subpane's hook runs before the
    // container's, and when it is turned on the container's runs first.
    EXPECT_EQ(journal.Text(), "p.deactivate v.deactivate v.activate p.activate p.disable v.disable");
}

TEST_F(PaneTreeTest, ShowingADisabledPaneKeepsItsNativeWindowDisabled) {
    LPane* pane = AddPane("p", 10, 10, 40, 20);
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 10, 40, 20, host->Window(), nullptr, nullptr, nullptr);
    pane->SetNativeWindow(child);
    pane->HidePane();
    pane->DisablePane();
    EXPECT_FALSE(IsWindowEnabled(child));
    EnableWindow(child, TRUE);   // as a fresh control would be
    // Showing must apply the pane's own disabled state to the child again; if it only made the
    // window visible, the child would keep the enabled state given to it above.
    pane->ShowPane();
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_FALSE(IsWindowEnabled(child));
}

TEST_F(PaneTreeTest, AnchorsFollowTheSuperviewMovingBeforeStretching) {
    LView* view = AddView("v", 0, 0, 200, 100, PlainView());
    auto* rightOnly = static_cast<ProbePane*>(AddPane("r", 150, 10, 40, 20, view));
    auto* both = static_cast<ProbePane*>(AddPane("b", 10, 40, 180, 20, view));
    auto* leftOnly = AddPane("l", 10, 70, 40, 20, view);
    auto* all = static_cast<ProbePane*>(AddPane("a", 10, 10, 40, 20, view));
    rightOnly->SetEdgeAnchors(0, 0, 1, 0);
    both->SetEdgeAnchors(1, 0, 1, 0);
    leftOnly->SetEdgeAnchors(1, 1, 0, 0);
    all->SetEdgeAnchors(0, 1, 1, 1);   // moves right, stretches down
    all->logFrameChanges = true;
    journal.Clear();

    // The view grows by 30 across and 10 down. Right only moves from 150 to 180, left and right
    // widens from 180 to 210, and left and top stays as it was. The last pane, bound at all edges
    // but the left, moves from 10 to 40 and grows in height from 20 to 30.
    view->GrowFrameBy(30, 10, false);

    int32_t left, top;
    int16_t width, height;
    rightOnly->CopyFrameLocation(left, top);
    rightOnly->CopyFrameSize(width, height);
    EXPECT_EQ(left, 180);
    EXPECT_EQ(width, 40);
    both->CopyFrameLocation(left, top);
    both->CopyFrameSize(width, height);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(width, 210);
    leftOnly->CopyFrameLocation(left, top);
    leftOnly->CopyFrameSize(width, height);
    EXPECT_EQ(left, 10);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    all->CopyFrameLocation(left, top);
    all->CopyFrameSize(width, height);
    EXPECT_EQ(left, 40);
    EXPECT_EQ(height, 30);
    // A pane that both moves and stretches gets one shift and then one grow. The other probes
    // changed too, but only this one has logFrameChanges set.
    EXPECT_EQ(journal.Text(), "a.shift a.grow");
}

TEST_F(PaneTreeTest, ScrollingMovesOnlyUnanchoredPanes) {
    LView* view = AddView("v", 0, 0, 100, 100, PlainView(1000, 1000));
    LPane* free = AddPane("f", 10, 10, 20, 20, view);
    LPane* bound = AddPane("b", 50, 50, 20, 20, view);
    bound->SetEdgeAnchors(0, 1, 0, 0);   // bound vertically only
    // A positive scroll carries the image left and up. The unanchored pane goes with it, from 10
    // to 10 - 30 = -20 and 10 - 40 = -30. The other follows across only, 50 - 30 = 20, because its
    // top anchor holds it at 50.
    view->ScrollImageBy(30, 40, false);
    int32_t left, top;
    free->CopyFrameLocation(left, top);
    EXPECT_EQ(left, -20);
    EXPECT_EQ(top, -30);
    bound->CopyFrameLocation(left, top);
    EXPECT_EQ(left, 20);
    EXPECT_EQ(top, 50);
}

TEST_F(PaneTreeTest, ZeroShiftDoesNothingAndZeroGrowRefreshesByFlag) {
    LPane* pane = AddPane("p", 10, 10, 50, 30);
    host->ClearUpdate();
    // A zero shift returns without a redraw even though refresh is asked for, whereas the zero
    // grow below invalidates the whole frame, 10 to 60 by 10 to 40, as long as the whole-on-resize
    // flag is set.
    pane->ShiftFrameBy(0, 0, true);
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());
    pane->GrowFrameBy(0, 0, true);
    QDRect update = host->UpdateBounds();
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 10);
    EXPECT_EQ(update.right, 60);
    EXPECT_EQ(update.bottom, 40);
    host->ClearUpdate();
    pane->SetRefreshWholeOnResize(false);
    pane->GrowFrameBy(0, 0, true);
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());
    // Only the strip that changed is redrawn.
    pane->GrowFrameBy(10, 0, true);
    // The right edge went from 60 to 70, so the strip starts at the old edge rather than at the
    // pane's left.
    update = host->UpdateBounds();
    EXPECT_EQ(update.left, 60);
    EXPECT_EQ(update.right, 70);
}

TEST_F(PaneTreeTest, NegativeWidthTakesTheSuperviewsWidthAtItsLeft) {
    LView* view = AddView("v", 30, 20, 200, 100, PlainView());
    // AddView put the host back as default, so the view has to be named before a pane is
    // constructed by hand. TearDown clears the default again.
    LPane::SetDefaultSuperView(view);
    // The width of -1 makes the pane ignore its left of 77 and take the view's left 30 and width
    // 200. Only the horizontal axis is affected: top is still relative to the view, 20 + 5 = 25.
    auto* pane = new ProbePane(journal, "p", MakePaneRecord(1, 77, 5, -1, 15));
    int32_t left, top;
    int16_t width, height;
    pane->CopyFrameLocation(left, top);
    pane->CopyFrameSize(width, height);
    EXPECT_EQ(left, 30);
    EXPECT_EQ(top, 25);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 15);
}

TEST_F(PaneTreeTest, FrameReachingThe16BitEdgeHasNoRectangles) {
    LPane* pane = AddPane("p", 0, 0, 10, 10);
    // The frame fits only while its far edge stays below 32767, so the shift back by one, to
    // 32766, is enough to bring the rectangles back.
    pane->ShiftFrameBy(32757, 0, false);   // left + width = 32767
    QDRect rect{1, 2, 3, 4};
    EXPECT_FALSE(pane->GetFrameRectInWindow(rect));
    // On failure the caller's rectangle is not touched, so callers must test the result before
    // using it.
    EXPECT_EQ(rect.right, 4);   // left unchanged
    EXPECT_FALSE(pane->GetRevealedFrameRect(rect));
    pane->ShiftFrameBy(-1, 0, false);
    EXPECT_TRUE(pane->GetFrameRectInWindow(rect));
}

TEST_F(PaneTreeTest, NativeWindowOutside16BitsIsParkedAndHidden) {
    LPane* pane = AddPane("p", 10, 10, 30, 30);
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, host->Window(), nullptr,
                                 nullptr, nullptr);
    pane->SetNativeWindow(child);
    // Left becomes 40010, which 16-bit coordinates can't hold, so the child window is hidden while
    // the pane keeps its true 32-bit position. That is why the opposite shift can land exactly on
    // 60.
    pane->ShiftFrameBy(40000, 0, false);
    EXPECT_FALSE(IsWindowVisible(child));
    pane->ShiftFrameBy(-40000 + 50, 0, false);   // back in view at 60
    EXPECT_TRUE(IsWindowVisible(child));
    RECT placed{};
    GetWindowRect(child, &placed);
    // GetWindowRect answers in screen coordinates; mapping the rectangle as two points brings it
    // into the host's client area, where pane positions are counted.
    MapWindowPoints(nullptr, host->Window(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 60);
    EXPECT_EQ(placed.right - placed.left, 30);
}

TEST_F(PaneTreeTest, CaptionNeedsANativeWindow) {
    LPane* pane = AddPane("p", 10, 10, 100, 20);
    host->ClearUpdate();
    pane->SetCaption(LStr255("Orion"));
    LStr255 text("unchanged");
    pane->GetCaption(text);
    // Without a window the caption is not kept, and GetCaption still overwrites its argument, with
    // an empty string.
    EXPECT_EQ(text.Length(), 0);
    EXPECT_TRUE(host->UpdateBounds().IsEmpty());

    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, host->Window(), nullptr,
                                 nullptr, nullptr);
    pane->SetNativeWindow(child);
    pane->SetCaption(LStr255("Orion"));
    pane->GetCaption(text);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "Orion");
    // The window's text comes back through a 255-character buffer: at most 254.
    std::string longText(255, 'x');
    pane->SetCaption(LStr255(longText.c_str()));
    pane->GetCaption(text);
    // One of the 255 places goes to the terminating zero, so a caption of full length loses its
    // last character on the way back.
    EXPECT_EQ(text.Length(), 254);
}

TEST_F(PaneTreeTest, CreationCompletesSubpanesFirstAndAttachmentsMayStopTheHook) {
    LView::SetDefaultSuperView(host.get());
    auto* view = new ProbeView(journal, "v", MakePaneRecord(1, 0, 0, 100, 100), PlainView());
    // No superview is set between the two constructions, yet p ends up inside v: constructing a
    // view makes it the default superview. AddView hides this by restoring the saved one.
    auto* pane = new ProbePane(journal, "p", MakePaneRecord(2, 0, 0, 10, 10));
    // Without the attachment, p.complete would head the journal, since p completes before v.
    pane->Attach(new LAttachment(msg_FinishCreate, false));
    journal.Clear();
    view->CompleteCreation();
    // The view was still latent when its subpane completed; it passes its states down
    // as it is brought in line with the host, and the attachment kept p's hook from running.
    EXPECT_EQ(journal.Text(), "v.enable p.enable v.activate p.activate v.show p.show v.complete");
}

TEST_F(PaneTreeTest, PlacementStreamRestoresTheTree) {
    LView* view = AddView("v", 10, 10, 200, 100, PlainView(500, 500));
    LPane* pane = AddPane("p", 20, 30, 40, 50, view);
    view->ScrollImageBy(15, 25, false);
    LHandleStream stream;
    view->WritePlacement(stream);
    // Scroll position, view size and subpane frame are all disturbed, so the checks below can pass
    // only if ReadPlacement restores each of them, the subpane's included.
    view->ScrollImageBy(100, 100, false);
    view->GrowFrameBy(7, 7, false);
    pane->ShiftFrameBy(3, 3, false);
    // Reading continues from the stream's current position, so it must return to the start of what
    // was written.
    stream.Seek(0, 1);
    view->ReadPlacement(stream);
    SImagePoint offset;
    static_cast<LView*>(view)->CopyImageOffset(offset);
    EXPECT_EQ(offset.h, 15);
    EXPECT_EQ(offset.v, 25);
    int32_t left, top;
    int16_t width, height;
    view->CopyFrameSize(width, height);
    EXPECT_EQ(width, 200);
    pane->CopyFrameLocation(left, top);
    // Frame locations are in window coordinates: place in the image plus the view's origin minus
    // the scroll, which gives 15 on both axes.
    EXPECT_EQ(left, 20 + 10 - 15);
    EXPECT_EQ(top, 30 + 10 - 25);
}

}  // namespace
}  // namespace pane_test
