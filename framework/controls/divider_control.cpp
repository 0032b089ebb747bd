/*
 * Moves a bar and resizes the panes on both sides of it by one shared delta along the bar's axis.
 * Each move starts from snapshots of the three frames, and ApplyDelta computes the new frames from
 * those, not from the current ones. A drag keeps one set of snapshots and passes ever new totals,
 * whereas an animated move takes fresh snapshots before each step. A separate helper keeps a
 * pane's left edge against a side panel when a message reports a change there.
 */
#include "framework/controls/divider_control.h"
#include "foundation/io/stream.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include <cstdlib>

namespace {
bool (*gAnimationCheck)() = nullptr;
constexpr int32_t kSnapDistance = 30;
constexpr int32_t kAnimationStep = 14;
// An extent of 20 or less counts as closed and does not replace the saved position.
constexpr int32_t kOpenPosition = 20;
}  // namespace

int32_t ClampDividerDelta(int32_t delta, int32_t firstExtent, int16_t firstMinimum, bool hasSecond,
                          int32_t secondExtent, int16_t secondMinimum) {
    // With an extent of 200, a minimum of 50 and a delta of -180, the first pane would shrink to
    // 20, so the delta becomes -150. On the other side, an extent of 100, a minimum of 40 and a
    // delta of 80 give 60.
    if (firstExtent + delta < firstMinimum) return firstMinimum - firstExtent;
    if (hasSecond && secondExtent - delta < secondMinimum) return secondExtent - secondMinimum;
    return delta;
}

int32_t SnapDividerDelta(int32_t delta, int32_t position, int16_t snapPosition) {
    // At position 100 with the snap at 120, a delta of 5 ends 15 away and becomes 20. A distance
    // of exactly 30 does not snap.
    return std::abs(position + delta - snapPosition) < kSnapDistance ? snapPosition - position : delta;
}

std::vector<int32_t> DividerAnimationSteps(int32_t delta) {
    std::vector<int32_t> steps;
    const int32_t sign = delta < 0 ? -1 : 1;
    int32_t left = std::abs(delta);
    // A delta of -40 gives -14, -14 and -12, and 28 gives two steps of 14. A delta of 0 still
    // yields one step of 0, so the list is never empty.
    while (left > kAnimationStep) {
        steps.push_back(sign * kAnimationStep);
        left -= kAnimationStep;
    }
    steps.push_back(sign * left);
    return steps;
}

void TDividerControl::SetAnimationCheck(bool (*check)()) { gAnimationCheck = check; }

TDividerControl::TDividerControl(LStream* stream) : LControl(stream) {
    mFirstMinimum = stream->ReadShort();
    mSecondMinimum = stream->ReadShort();
    mFirstID = stream->ReadLong();
    mSecondID = stream->ReadLong();
    // A square frame counts as horizontal.
    mVertical = mHeight > mWidth;
    mSnapPosition = int16_t(GetUserValue() & 0xFFFF);
}

TDividerControl::~TDividerControl() = default;

void TDividerControl::OnCreationComplete() {
    LControl::OnCreationComplete();
    LPane* root = GetRootView();
    // The panes are looked up only now because they need not exist yet when the constructor reads
    // their IDs. Either pointer may be null in the methods below.
    mFirstPane = root->FindPaneWithId(mFirstID);
    mSecondPane = root->FindPaneWithId(mSecondID);
}

void TDividerControl::SetPaneCursor(QDPoint, const ToolboxEventRecord&, RgnHandle) {
    ThemeSetCursor(mVertical ? 17 : 299);
}

TDividerControl::PaneShot TDividerControl::Shoot(LPane* pane) {
    PaneShot shot;
    if (pane == nullptr) return shot;
    pane->CopyFrameLocation(shot.left, shot.top);
    pane->CopyFrameSize(shot.width, shot.height);
    return shot;
}

void TDividerControl::TakeSnapshots() {
    GetFrameRectLocal(mFrameShot);
    mSelfShot = Shoot(this);
    mFirstShot = Shoot(mFirstPane);
    mSecondShot = Shoot(mSecondPane);
}

int16_t TDividerControl::GetPosition() {
    // This replaces the snapshot that ApplyDelta measures from, so a call in the middle of a drag
    // would shift the base of the later steps.
    mFirstShot = Shoot(mFirstPane);
    return mFirstPane != nullptr ? int16_t(Extent(mFirstShot)) : 0;
}

namespace {
// A pane to a window location, through its superview's frame as PositionInSuperFrame wants.
void PlaceAt(LPane& pane, int32_t left, int32_t top, bool refresh) {
    int32_t superLeft = 0, superTop = 0;
    if (LView* super = pane.GetSuperView()) super->CopyFrameLocation(superLeft, superTop);
    pane.PositionInSuperFrame(left - superLeft, top - superTop, refresh);
}
}  // namespace

void TDividerControl::ApplyDelta(int32_t delta) {
    // The delta is a total from the snapshots: applying 10 and then 15 leaves the bar 15 away, not
    // 25.
    delta = ClampDividerDelta(delta, Extent(mFirstShot), mFirstMinimum, mSecondPane != nullptr, Extent(mSecondShot),
                              mSecondMinimum);
    const int32_t dh = mVertical ? delta : 0, dv = mVertical ? 0 : delta;
    PlaceAt(*this, mSelfShot.left + dh, mSelfShot.top + dv, true);
    if (mFirstPane != nullptr)
        mFirstPane->SetFrameSize(int16_t(mFirstShot.width + dh), int16_t(mFirstShot.height + dv), true);
    if (mSecondPane != nullptr) {
        // The resize is left unrefreshed because the move that follows asks for the refresh.
        mSecondPane->SetFrameSize(int16_t(mSecondShot.width - dh), int16_t(mSecondShot.height - dv), false);
        PlaceAt(*mSecondPane, mSecondShot.left + dh, mSecondShot.top + dv, true);
    }
}

void TDividerControl::DrawAllNow() {
    if (mFirstPane != nullptr) mFirstPane->DrawPane(nullptr, true, true);
    if (mSecondPane != nullptr) mSecondPane->DrawPane(nullptr, true, true);
    DrawPane(nullptr, true, true);
}

void TDividerControl::OnClick(SMouseDownEvent& event) {
    // Snapshots, click point and last delta must be ready before the base class takes the click,
    // since every drag step is measured from them.
    TakeSnapshots();
    mClickPoint = event.whereLocal;
    mLastDelta = 0;
    LControl::OnClick(event);
    const int16_t extent = GetPosition();
    if (extent > kOpenPosition) mSavedPosition = extent;
}

void TDividerControl::OnPartTracking(int16_t, bool, bool) {
    EstablishFocus(nullptr);
    DragStep(TrackedPoint());
}

void TDividerControl::DragStep(QDPoint mouse) {
    int32_t delta = mVertical ? mouse.h - mClickPoint.h : mouse.v - mClickPoint.v;
    const int32_t position = mVertical ? mFrameShot.left : mFrameShot.top;
    // Snapping comes before the clamp in ApplyDelta, so a pane's minimum wins over the snap
    // position.
    delta = SnapDividerDelta(delta, position, mSnapPosition);
    if (delta == mLastDelta) return;
    ApplyDelta(delta);
    DrawAllNow();
    mLastDelta = delta;
}

void TDividerControl::SetPosition(int16_t position, bool animate) {
    const bool animated = animate && gAnimationCheck != nullptr && gAnimationCheck() && IsVisible();
    // The requested position is remembered, even if the minimums then keep the bar from reaching
    // it.
    if (position > kOpenPosition) mSavedPosition = position;
    TakeSnapshots();
    const int32_t delta = position - Extent(mFirstShot);
    if (!animated) {
        ApplyDelta(delta);
        return;
    }
    const std::vector<int32_t> steps = DividerAnimationSteps(delta);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each step is relative to the one before, so the base must be renewed; with the first
        // snapshots kept, two steps of 14 would move the bar by 14 in all.
        TakeSnapshots();
        ApplyDelta(steps[i]);
        // The last step is not drawn here but left to the refresh that ApplyDelta asks for.
        if (i + 1 < steps.size()) DrawAllNow();
    }
}

void TDividerControl::SetFlag(bool alternate) {
    mAlternateLook = alternate;
    InvalidateFrame();
}

void TDividerControl::DrawContent() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{1.0f, 1.0f});
    QDRect frame;
    GetFrameRectLocal(frame);
    // No pane under a divider paints its strip, and the window erases nothing: unfilled, it
    // would keep whatever stood there before a scroll or a move.
    FillBackground(frame);
    if (mVertical) return;
    // Without its picture in the textures folder only the grip shows.
    if (TTexture* texture = SharedTextureOfItem(mAlternateLook ? kDividerAlternateItem : kDividerNormalItem))
        texture->DrawAt(frame, 0);
    // The grip is 20 pixels wide and centred: in a frame from 0 to 100 it runs from 40 to 60.
    const int16_t x = int16_t(frame.left + (frame.right - frame.left) / 2 - 10);
    static constexpr TRGBColor kUpper{0x8787, 0x8787, 0x8787};
    static constexpr TRGBColor kLower{0x8989, 0x8989, 0x8989};
    gdi.SetDrawColor(&kUpper);
    gdi.MovePenTo(x, int16_t(frame.top + 4));
    gdi.DrawLineTo(int16_t(x + 20), int16_t(frame.top + 4));
    gdi.SetDrawColor(&kLower);
    gdi.MovePenTo(x, int16_t(frame.top + 6));
    gdi.DrawLineTo(int16_t(x + 20), int16_t(frame.top + 6));
}

namespace {
// The pane of the tree whose address the message carries: a value is only compared, never
// taken for a pointer until it is known to name a living pane.
LPane* PaneWithAddress(LPane* pane, intptr_t address) {
    if (pane == nullptr) return nullptr;
    if (reinterpret_cast<intptr_t>(pane) == address) return pane;
    if (auto* view = dynamic_cast<LView*>(pane)) {
        const TArray<LPane*>& subPanes = view->GetSubPanes();
        // The subpane array counts from 1, so the loop includes the count itself.
        for (ArrayIndexT i = 1; i <= ArrayIndexT(subPanes.GetCount()); ++i)
            if (LPane* found = PaneWithAddress(subPanes.ItemAt(i), address)) return found;
    }
    return nullptr;
}
}  // namespace

void FollowSidePanels(LPane& pane, TMessage* message) {
    if (message == nullptr || message->GetNumber() != msg_SidePanelsChanged) return;
    LPane* panel = PaneWithAddress(pane.GetRootView(), message->GetSecondValue());
    if (panel == nullptr) return;
    QDRect strip;
    panel->GetFrameRectInWindow(strip);
    // A hidden panel is treated as having no width, which brings the pane to the panel's left
    // edge.
    if (panel->GetVisibleState() != triState_On) strip.right = strip.left;
    QDRect own;
    pane.GetFrameRectInWindow(own);
    const int32_t d = own.left - strip.right;
    // Shift and growth cancel out at the right edge. With the pane's left at 200 and the strip
    // ending at 150, d is 50: the pane moves left by 50 and widens by 50. A negative d moves it
    // right and narrows it.
    pane.ShiftFrameBy(-d, 0, false);
    pane.GrowFrameBy(int16_t(d), 0, true);
}
