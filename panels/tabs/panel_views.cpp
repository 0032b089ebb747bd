/*
 * Switches side panels, at once or by sliding. BringPanelForward runs a whole slide inside one
 * call, while the tab messages spread one over StartSlide, MoveBoth and EndSlide, which share the
 * m-fields set at the start. Those fields hold good only while mSliding is true. The
 * scene-associated view prepares a panel first and then passes the request down the same chain.
 */
#include "panels/tabs/panel_views.h"

#include "foundation/values/application_settings.h"
#include "panels/tabs/side_panel.h"

#include <algorithm>

// ---- TSlipperyMultiPanelView -----------------------------------------------------------------

void TSlipperyMultiPanelView::PaintStep() { PaintNow(); }

void TSlipperyMultiPanelView::BringPanelForward(uint16_t index, bool deleteOld) {
    const int32_t unit = mScrollUnit.h;
    // A unit of zero or less would never finish the loop below, so the base class switches without
    // a slide.
    if (!ApplicationSettings().GetSlidePanels() || unit <= 0) {
        LMultiPanelView::BringPanelForward(index, deleteOld);
        return;
    }
    if (index > GetPanelCount() || index == GetCurrentIndex()) return;
    LPane* outgoing = PanelAt(GetCurrentIndex());
    // Index 0 means no panel. Without both an outgoing and an incoming panel there is nothing to
    // slide.
    LPane* incoming = outgoing != nullptr && index != 0 ? BuildPanel(index) : nullptr;
    if (incoming == nullptr) {
        LMultiPanelView::BringPanelForward(index, deleteOld);
        return;
    }
    const int32_t width = mWidth;
    // The incoming panel starts one full width to the left, and is shown only once it is there.
    incoming->ShiftFrameBy(-width, 0, false);
    incoming->ShowPane();
    int32_t moved = 0;
    // Stops short of the full width so that the remainder lands exactly: width 100 and unit 30
    // give three steps to 90, then a last move of 10.
    for (; moved + unit < width; moved += unit) {
        outgoing->ShiftFrameBy(unit, 0, true);
        incoming->ShiftFrameBy(unit, 0, true);
        PaintStep();
    }
    outgoing->ShiftFrameBy(width - moved, 0, true);
    incoming->ShiftFrameBy(width - moved, 0, true);
    outgoing->HidePane();
    // The hidden panel goes back to its resting place, ready to be shown again.
    outgoing->ShiftFrameBy(-width, 0, false);
    if (deleteOld) {
        // The old index is read before SetCurrentIndex changes it, and the forgotten entry would
        // otherwise point at a deleted pane.
        const uint16_t old = GetCurrentIndex();
        delete outgoing;
        ForgetPanelPane(old);
    }
    SetCurrentIndex(index);
}

// ---- TTabsMultiPanelView ------------------------------------------------------------------------

void TTabsMultiPanelView::BringPanelForward(uint16_t index, bool deleteOld) {
    // A second switch during a slide would change the current index under the panels being moved.
    if (mSliding) return;
    TSlipperyMultiPanelView::BringPanelForward(index, deleteOld);
}

void TTabsMultiPanelView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_TabSlideStart:
            if (auto* start = dynamic_cast<TTabSlideMessage*>(message)) StartSlide(*start);
            return;
        case msg_TabSlideStep:
            if (!mSliding) return;
            // The last step is cut to what is left; once nothing is left the distance is 0 and
            // MoveBoth ignores it.
            MoveBoth(int16_t(std::min<int32_t>(mScrollUnit.h, mDistance - mMoved)));
            return;
        case msg_TabSlideEnd:
            if (mSliding) EndSlide();
            return;
        default: LMultiPanelView::ReceiveMessage(message);
    }
}

void TTabsMultiPanelView::StartSlide(const TTabSlideMessage& message) {
    const int32_t target = message.GetFirstValue();
    const int32_t unit = mScrollUnit.h;
    // All refusals come before a field is written, so a refused start leaves mSliding false and
    // later step and end messages do nothing.
    if (target < 0 || target > GetPanelCount() || target == GetCurrentIndex() || unit <= 0) return;
    LPane* outgoing = PanelAt(GetCurrentIndex());
    if (outgoing == nullptr) return;
    LPane* incoming = target > 0 ? BuildPanel(uint16_t(target)) : nullptr;
    if (incoming == nullptr) return;
    mTargetIndex = int16_t(target);
    mWidthChange = message.GetWidthChange();
    mIncomingWidth = int16_t(mWidth + mWidthChange);
    mOutgoing = outgoing;
    mIncoming = incoming;
    incoming->SetFrameSize(mIncomingWidth, mHeight, false);
    // A growing strip brings the panel in from the right over the old width; otherwise it comes
    // from the left over its own new width. From 200 to 260 it starts at 200 and travels 200; from
    // 260 to 200 it starts at -200 and travels 200.
    if (mWidthChange > 0) {
        incoming->ShiftFrameBy(mWidth, 0, false);
        mDistance = mWidth;
    } else {
        incoming->ShiftFrameBy(-mIncomingWidth, 0, false);
        mDistance = mIncomingWidth;
    }
    outgoing->SetEdgeAnchors(0, 1, 0, 1);
    incoming->SetEdgeAnchors(0, 1, 0, 1);
    incoming->ShowPane();
    mMoved = 0;
    mSliding = true;
}

void TTabsMultiPanelView::MoveBoth(int16_t distance) {
    if (distance <= 0) return;
    const int32_t dh = mWidthChange > 0 ? -distance : distance;
    mOutgoing->ShiftFrameBy(dh, 0, true);
    mIncoming->ShiftFrameBy(dh, 0, true);
    mMoved = int16_t(mMoved + distance);
}

void TTabsMultiPanelView::EndSlide() {
    const int32_t unit = mScrollUnit.h;
    // Makes up the steps that no message brought, painting each one. The loop relies on the
    // positive unit that StartSlide checked.
    while (mMoved + unit < mDistance) {
        MoveBoth(int16_t(unit));
        PaintStep();
    }
    if (mDistance - mMoved > 0) {
        MoveBoth(int16_t(mDistance - mMoved));
        PaintStep();
    }
    mOutgoing->SetEdgeAnchors(1, 1, 1, 1);
    mIncoming->SetEdgeAnchors(1, 1, 1, 1);
    mOutgoing->HidePane();
    mOutgoing->SetFrameSize(mIncomingWidth, mHeight, false);
    // Undoes the outgoing panel's travel, which was leftwards for a growing strip and rightwards
    // otherwise.
    mOutgoing->ShiftFrameBy(mWidthChange > 0 ? mDistance : -mIncomingWidth, 0, false);
    SetCurrentIndex(uint16_t(mTargetIndex));
    mSliding = false;
    mOutgoing = mIncoming = nullptr;
    mTargetIndex = mIncomingWidth = mWidthChange = mMoved = mDistance = 0;
}

// ---- TMultiPanelViewAssociatedWithScene ---------------------------------------------------------

void TMultiPanelViewAssociatedWithScene::BringPanelForward(uint16_t index, bool deleteOld) {
    if (index != 0) {
        // Building the panel here lets it have its scene and the keyboard target before the switch
        // begins.
        LPane* pane = BuildPanel(index);
        if (auto* associate = dynamic_cast<TSceneAssociationMixin*>(pane))
            if (associate->GetAssociatedScene() != mScene) associate->SetScene(mScene);
        if (auto* commander = dynamic_cast<LCommander*>(pane)) LCommander::ChangeTarget(commander);
    }
    TTabsMultiPanelView::BringPanelForward(index, deleteOld);
}

LPane* TMultiPanelViewAssociatedWithScene::BuildPanel(uint16_t index) {
    // Has to be read before the build, which may fill the slot. Only a newly made panel is fitted
    // to the view; an existing one keeps its size.
    const bool existed = PanelAt(index) != nullptr;
    LPane* pane = LMultiPanelView::BuildPanel(index);
    if (pane != nullptr && !existed) pane->SetFrameSize(mWidth, mHeight, true);
    return pane;
}
