// LPane: construction, frame geometry, coordinates, tri-states, identification and the
// pane's own native window.
#include "framework/panes/pane.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "framework/panes/pane_geometry.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include <algorithm>

namespace {
// The view a pane joins when its record names superview -1. While this is null, such a pane starts
// with no superview.
LView* gDefaultSuperView = nullptr;
// Held without ownership; the destructor clears it when the pane it names goes, so it is not left
// pointing at a deleted pane.
LPane* gPaneUnderPointer = nullptr;
}  // namespace

LView* LPane::GetDefaultSuperView() { return gDefaultSuperView; }
void LPane::SetDefaultSuperView(LView* view) { gDefaultSuperView = view; }
LPane* LPane::GetPaneUnderPointer() { return gPaneUnderPointer; }
void LPane::SetPaneUnderPointer(LPane* pane) { gPaneUnderPointer = pane; }

// ---- construction and destruction ---------------------------------------------------

LPane::LPane() = default;

LPane::LPane(const PaneRecord& record) { InitFromRecord(record); }

LPane::LPane(LStream* stream) {
    PaneRecord record;
    // The check has to come before the stream is dereferenced for reading.
    ThrowIfNil(stream);
    ReadPaneRecord(*stream, record);
    InitFromRecord(record);
}

// The native window goes first, while the superview link still stands, and then the pane leaves
// its superview. Virtual calls made from here reach LPane's own versions, because the derived part
// is already gone, so a derived class does its own clean-up in its own destructor.
LPane::~LPane() {
    DestroyNativeWindow();
    MoveIntoView(nullptr, false);
    if (GetLastClickedPane() == this) NoteClickedPaneGone();
    if (gPaneUnderPointer == this) gPaneUnderPointer = nullptr;
    // The attachable part deletes the owned attachments after this.
}

void LPane::InitFromRecord(const PaneRecord& record) {
    mPaneID = record.paneID;
    mWidth = record.width;
    mHeight = record.height;
    // The frame starts at 0, 0 because PositionInSuperview below moves it by the difference from
    // the current place.
    mLeft = 0;
    mTop = 0;
    mUserValue = record.userValue;
    mRefreshWholeOnResize = 1;
    // A set flag gives Latent, not On: the pane wants to be shown but becomes On only once its
    // superview is. The enabled flag works the same way, and every pane starts with a latent
    // active state.
    mVisible = record.visible != 0 ? triState_Latent : triState_Off;
    mActive = triState_Latent;
    mEnabled = record.enabled != 0 ? triState_Latent : triState_Off;
    std::copy(record.bindings, record.bindings + 4, mAnchors);
    mSuperView = nullptr;

    // In a stream the superview is -1 (the default) or 0 (none); a record built in memory
    // carries the view itself, which the layout reader puts in the default superview.
    LView* superView = record.superViewID == -1 ? gDefaultSuperView : nullptr;
    // No state is synchronised yet; CompleteCreation does that once the pane is fully built. The
    // superview must be set before the position, which is counted from that view's image origin.
    MoveIntoView(superView, false);
    PositionInSuperview(record.left, record.top, false);
    // A negative width or height asks the superview to fit the pane to its frame in that
    // direction; the other direction keeps the record's size.
    if (mSuperView != nullptr && (record.width < 0 || record.height < 0))
        mSuperView->FitSubPaneToFrame(this, record.width < 0, record.height < 0);
}

const LayoutObject* LPane::LayoutOwner() const { return mSuperView; }

// Leaves the old superview and joins the new one. A null view just detaches the pane, and
// OnSuperviewChanged is not called then. The frame keeps its window coordinates, so a caller that
// wants a place within the new view has to position the pane afterwards.
void LPane::MoveIntoView(LView* view, bool sync) {
    if (mSuperView != nullptr) mSuperView->DetachSubPane(this);
    // Set before attaching, so code reached from AttachSubPane already sees the new superview.
    mSuperView = view;
    if (view == nullptr) return;
    view->AttachSubPane(this);
    if (sync) view->SyncSubPaneState(this);
    OnSuperviewChanged();
}

// A pane without a superview is its own root, so the result is never null.
LPane* LPane::GetRootView() {
    LPane* pane = this;
    while (pane->mSuperView != nullptr) pane = pane->mSuperView;
    return pane;
}

void LPane::CompleteCreation() {
    if (mSuperView != nullptr) mSuperView->SyncSubPaneState(this);
    // Attachments hear of the finished pane first, with its states already synchronised;
    // OnCreationComplete runs only when RunAttachments returns true.
    if (RunAttachments(msg_FinishCreate, this)) OnCreationComplete();
}

// ---- chain questions -------------------------------------------------------------------

LWindow* LPane::GetOwnerWindow() { return mSuperView != nullptr ? mSuperView->GetOwnerWindow() : nullptr; }
bool LPane::AskContainerChain() { return mSuperView != nullptr && mSuperView->AskContainerChain(); }

void LPane::GetLocalMousePoint(QDPoint& point) {
    if (mSuperView != nullptr)
        mSuperView->GetLocalMousePoint(point);
    else
        point = QDPoint{};
}

GrafPtr LPane::GetOwnerPort() { return mSuperView != nullptr ? mSuperView->GetOwnerPort() : nullptr; }
GrafPtr LPane::GetFocusPort() { return GetOwnerPort(); }
QDPoint LPane::GetOwnerPortOrigin() { return mSuperView != nullptr ? mSuperView->GetOwnerPortOrigin() : QDPoint{}; }

bool LPane::GetHelpString(int32_t, LString&) { return false; }
void LPane::SetHelpString(int16_t, int16_t) {}
void LPane::SetBackgroundThemes(int16_t activeTheme, int16_t inactiveTheme) {
    mActiveTheme = activeTheme;
    mInactiveTheme = inactiveTheme;
}

int32_t LPane::GetNumericValue() const { return 0; }
void LPane::SetNumericValue(int32_t) {}
int32_t LPane::GetUserValue() const { return mUserValue; }
void LPane::SetUserValue(int32_t value) { mUserValue = value; }
int32_t LPane::ReservedQuery(int32_t, int32_t) { return 0; }

LPane* LPane::FindPaneWithId(PaneIDT id) { return mPaneID == id ? this : nullptr; }
const LPane* LPane::FindPaneWithIdConst(PaneIDT id) const { return mPaneID == id ? this : nullptr; }

// ---- native window ---------------------------------------------------------------------

HDC LPane::AcquireDC() {
    // The pane's own window comes first, then the superview is asked. The context may therefore
    // belong to an ancestor's window, and it has to be released against the window that supplied
    // it.
    if (mNativeWindow != nullptr) return GetDC(mNativeWindow);
    return mSuperView != nullptr ? mSuperView->AcquireDC() : nullptr;
}

HWND LPane::GetParentNativeWindow() {
    // The pane's own window is passed over when there is a superview, unlike in GetNativeWindow,
    // which prefers it.
    return mSuperView != nullptr ? mSuperView->GetNativeWindow() : GetNativeWindow();
}

void LPane::CreateNativeParts() {}

TWin32DragDrop* LPane::GetDropTarget() { return mSuperView != nullptr ? mSuperView->GetDropTarget() : nullptr; }

HWND LPane::GetNativeWindow() {
    if (mNativeWindow != nullptr) return mNativeWindow;
    return mSuperView != nullptr ? mSuperView->GetNativeWindow() : nullptr;
}

void LPane::ShowNativeWindow() {
    if (mNativeWindow != nullptr) ShowWindow(mNativeWindow, SW_SHOW);
}
void LPane::HideNativeWindow() {
    if (mNativeWindow != nullptr) ShowWindow(mNativeWindow, SW_HIDE);
}
void LPane::EnableNativeWindow() {
    if (mNativeWindow != nullptr) EnableWindow(mNativeWindow, TRUE);
}
void LPane::DisableNativeWindow() {
    if (mNativeWindow != nullptr) EnableWindow(mNativeWindow, FALSE);
}

void LPane::DestroyNativeWindow() {
    if (mNativeWindow == nullptr) return;
    HWND window = mNativeWindow;
    // DestroyWindow sends messages before it returns, so the field is cleared first: code reached
    // from them finds null rather than a handle that is going away.
    mNativeWindow = nullptr;
    DestroyWindow(window);
}

// Moves the native window to the frame. The refresh argument is ignored, and MoveWindow always
// repaints. A window outside the superview's revealed area is hidden before the move, and one that
// comes into view is shown after it, so neither is seen at the wrong place.
void LPane::PlaceNativeWindow(bool) {
    if (mNativeWindow == nullptr) return;
    QDRect rect;
    // A frame that does not fit 16 bits is parked at the far corner with its size kept: 100 wide
    // and 20 high gives left -32768, right -32668, top -32768, bottom -32748.
    if (!GetNativeFrameRect(rect)) rect = QDRect{-32768, -32768, int16_t(-32768 + mHeight), int16_t(-32768 + mWidth)};
    bool hidden = mSuperView != nullptr && mSuperView->GetRevealedRect().Intersection(rect).IsEmpty();
    if (hidden && IsWindowVisible(mNativeWindow)) ShowWindow(mNativeWindow, SW_HIDE);
    const int top = rect.top + NativeContentTop(mNativeWindow);
    MoveWindow(mNativeWindow, rect.left, top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    // Only a pane that is On is shown again; a latent or switched-off one is moved but stays
    // hidden.
    if (!hidden && !IsWindowVisible(mNativeWindow) && mVisible == triState_On) ShowWindow(mNativeWindow, SW_SHOW);
}

bool LPane::GetNativeFrameRect(QDRect& rect) { return GetFrameRectInWindow(rect); }

LString& LPane::GetCaption(LString& text) {
    text.AssignRaw("", 0);
    if (mNativeWindow == nullptr) return text;
    char buffer[255] = {};
    LRESULT count = SendMessageA(mNativeWindow, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
    // The buffer of 255 bytes includes the closing zero, so at most 254 characters come back. The
    // clamp also turns a negative result into an empty text.
    text.AssignRaw(buffer, size_t(std::clamp<LRESULT>(count, 0, 254)));
    return text;
}

void LPane::SetCaption(const LString& text) {
    if (mNativeWindow == nullptr) return;
    // Zero-filled and one byte longer than the longest text of 255 characters, so the copy always
    // ends in a zero for WM_SETTEXT.
    char buffer[256] = {};
    std::copy_n(text.TextPtr(), text.Length(), buffer);
    SendMessageA(mNativeWindow, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(buffer));
    InvalidateFrame();
}

// Measures from the nearest ancestor that has a native window of its own. A pane at 150, 90 under
// such a view at 100, 40 gets 50, 50; with no such ancestor the frame's window coordinates are
// returned as they are.
void LPane::GetLocationInNativeParent(int32_t& h, int32_t& v) {
    h = mLeft;
    v = mTop;
    for (LView* view = mSuperView; view != nullptr; view = view->GetSuperView()) {
        if (view->GetOwnNativeWindow() == nullptr) continue;
        int32_t left = 0, top = 0;
        view->CopyFrameLocation(left, top);
        h -= left;
        v -= top;
        return;
    }
}

QDRect LPane::GetClientScreenRect() {
    QDRect result;
    HWND window = GetParentNativeWindow();
    RECT client{};
    if (window == nullptr || !GetClientRect(window, &client)) return result;
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    // A null target window makes MapWindowPoints convert to screen coordinates.
    MapWindowPoints(window, nullptr, corners, 2);
    return QDRect{int16_t(corners[0].y), int16_t(corners[0].x), int16_t(corners[1].y), int16_t(corners[1].x)};
}

// The point is changed in place, from screen to window to local coordinates. The test sits between
// the two steps because the frame is kept in window coordinates, and the caller gets the local
// point even on a miss.
bool LPane::ScreenPointHits(QDPoint& point) {
    ScreenPointToWindow(point);
    bool hit = ContainsPoint(point.h, point.v);
    WindowPointToLocal(point);
    return hit;
}

// ---- geometry --------------------------------------------------------------------------

bool LPane::GetFrameRectInWindow(QDRect& rect) const {
    // When the frame does not fit 16-bit coordinates the answer is false and rect is left
    // untouched, so callers must check the result before using it.
    if (!FrameFits16(mLeft, mTop, mWidth, mHeight)) return false;
    rect = QDRect{int16_t(mTop), int16_t(mLeft), int16_t(mTop + mHeight), int16_t(mLeft + mWidth)};
    return true;
}

bool LPane::GetFrameRectLocal(QDRect& rect) {
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) return false;
    WindowRectToLocal(frame);
    rect = frame;
    return true;
}

// The part of the frame that shows through the superviews. False, with rect unchanged, for a pane
// without a superview, for an empty overlap, and for a pane that is not On unless evenWhenHidden
// is set.
bool LPane::GetRevealedFrameRect(QDRect& rect, bool evenWhenHidden) {
    QDRect frame;
    if ((mVisible != triState_On && !evenWhenHidden) || mSuperView == nullptr || !GetFrameRectInWindow(frame))
        return false;
    QDRect revealed = frame.Intersection(mSuperView->GetRevealedRect());
    if (revealed.IsEmpty()) return false;
    rect = revealed;
    return true;
}

void LPane::WindowRectToLocal(QDRect& rect) {
    // QDPoint takes v before h, so top comes before left here.
    QDPoint topLeft{rect.top, rect.left}, bottomRight{rect.bottom, rect.right};
    WindowPointToLocal(topLeft);
    WindowPointToLocal(bottomRight);
    rect = QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void LPane::LocalRectToWindow(QDRect& rect) {
    QDPoint topLeft{rect.top, rect.left}, bottomRight{rect.bottom, rect.right};
    LocalPointToWindow(topLeft);
    LocalPointToWindow(bottomRight);
    rect = QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void LPane::WindowPointToLocal(QDPoint& point) {
    if (mSuperView != nullptr) mSuperView->WindowPointToLocal(point);
}
void LPane::LocalPointToWindow(QDPoint& point) {
    if (mSuperView != nullptr) mSuperView->LocalPointToWindow(point);
}
void LPane::ScreenPointToWindow(QDPoint& point) {
    if (mSuperView != nullptr) mSuperView->ScreenPointToWindow(point);
}
void LPane::WindowPointToScreen(QDPoint& point) {
    if (mSuperView != nullptr) mSuperView->WindowPointToScreen(point);
}

// The revealed part is taken both before and after the size changes, so that shrinking also
// repaints the area given up. The native window follows even when refresh is false.
void LPane::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    QDRect before;
    bool hadRevealed = GetRevealedFrameRect(before);
    mWidth = int16_t(mWidth + dw);
    mHeight = int16_t(mHeight + dh);
    QDRect after;
    bool hasRevealed = GetRevealedFrameRect(after);
    if (refresh && (hadRevealed || hasRevealed)) {
        StRegion changed(hadRevealed ? before : QDRect{});
        StRegion now(hasRevealed ? after : QDRect{});
        if (mRefreshWholeOnResize == 0) {
            // Only the parts that changed: the union less the overlap.
            StRegion overlap;
            // The overlap is taken first, since the next call overwrites changed with the union.
            // Widening from 100 to 120 gives a union of 120 less an overlap of 100, and only the
            // new strip of 20 is redrawn.
            IntersectRegion(changed, now, overlap);
            UnionRegion(changed, now, changed);
            DiffRegion(changed, overlap, changed);
        } else {
            UnionRegion(changed, now, changed);
        }
        InvalidateWindowRegion(changed, false);
    }
    PlaceNativeWindow(refresh);
}

void LPane::ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) {
    if (dh == 0 && dv == 0) return;
    // Invalidated once at the old place and again at the new one; with only one of them, either
    // stale pixels would remain or the pane would not be drawn where it now is.
    if (refresh) InvalidateFrame();
    mLeft += dh;
    mTop += dv;
    if (refresh) InvalidateFrame();
    PlaceNativeWindow(refresh);
}

// Places the pane relative to the superview's image, which moves as the view scrolls. With the
// image's left at -30, h = 50 means window position 20; a pane now at 5 is shifted by 15.
void LPane::PositionInSuperview(int32_t h, int32_t v, bool refresh) {
    int32_t targetH = h, targetV = v;
    if (mSuperView != nullptr) {
        targetH += mSuperView->GetImageLeft();
        targetV += mSuperView->GetImageTop();
    }
    ShiftFrameBy(targetH - mLeft, targetV - mTop, refresh);
}

void LPane::SetFrameSize(int16_t width, int16_t height, bool refresh) {
    GrowFrameBy(int16_t(width - mWidth), int16_t(height - mHeight), refresh);
}

// Unlike PositionInSuperview, this counts from the superview's frame, so the scroll position plays
// no part.
void LPane::PositionInSuperFrame(int32_t h, int32_t v, bool refresh) {
    int32_t superLeft = 0, superTop = 0;
    if (mSuperView != nullptr) mSuperView->CopyFrameLocation(superLeft, superTop);
    ShiftFrameBy(superLeft + h - mLeft, superTop + v - mTop, refresh);
}

void LPane::CopyFrameSize(int16_t& width, int16_t& height) const {
    width = mWidth;
    height = mHeight;
}

void LPane::CopyFrameLocation(int32_t& left, int32_t& top) const {
    left = mLeft;
    top = mTop;
}

void LPane::SetEdgeAnchors(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    mAnchors[0] = left;
    mAnchors[1] = top;
    mAnchors[2] = right;
    mAnchors[3] = bottom;
}

void LPane::GetEdgeAnchors(uint8_t& left, uint8_t& top, uint8_t& right, uint8_t& bottom) const {
    left = mAnchors[0];
    top = mAnchors[1];
    right = mAnchors[2];
    bottom = mAnchors[3];
}

// Size as two shorts, then place as two longs. ReadPlacement reads in this same order, so the two
// must change together. The place is in window coordinates, not relative to the superview.
void LPane::WritePlacement(LStream& stream) {
    stream.WriteShort(mWidth);
    stream.WriteShort(mHeight);
    stream.WriteLong(mLeft);
    stream.WriteLong(mTop);
}

void LPane::ReadPlacement(LStream& stream) {
    int16_t width = stream.ReadShort();
    int16_t height = stream.ReadShort();
    int32_t left = stream.ReadLong();
    int32_t top = stream.ReadLong();
    // Neither step refreshes, so a caller that restores a visible pane has to see to the redraw.
    ShiftFrameBy(left - mLeft, top - mTop, false);
    SetFrameSize(width, height, false);
}

void LPane::OnSuperviewChanged() {}

void LPane::FollowSuperviewResize(int16_t dw, int16_t dh, bool refresh) {
    AnchorFollow follow = FollowResize(mAnchors, dw, dh);
    // The move comes before the growth, and each is skipped when it has nothing to do, which
    // spares a needless placing of the native window.
    if (follow.moveH != 0 || follow.moveV != 0) ShiftFrameBy(follow.moveH, follow.moveV, refresh);
    if (follow.growH != 0 || follow.growV != 0) GrowFrameBy(int16_t(follow.growH), int16_t(follow.growV), refresh);
}

void LPane::FollowSuperviewScroll(int32_t dh, int32_t dv) {
    VPoint move = FollowScroll(mAnchors, dh, dv);
    if (move.h != 0 || move.v != 0) ShiftFrameBy(move.h, move.v, false);
}

bool LPane::ContainsPoint(int32_t h, int32_t v) const {
    // The right and bottom edges are outside: left 10 and width 5 cover 10 to 14. The sums are
    // made in 64 bits so that a frame near the 32-bit limit cannot overflow.
    return mLeft <= h && int64_t(h) < int64_t(mLeft) + mWidth && mTop <= v && int64_t(v) < int64_t(mTop) + mHeight;
}

bool LPane::AcceptsHitAt(int32_t h, int32_t v) const {
    // Latent does not count as On, so a pane whose superview is hidden or disabled takes no hits.
    return ContainsPoint(h, v) && mEnabled == triState_On && mVisible == triState_On;
}

LPane* LPane::FindSubPaneAt(int32_t, int32_t) { return nullptr; }
bool LPane::FrameContainsPoint(int32_t h, int32_t v) const { return ContainsPoint(h, v); }
LPane* LPane::FindDeepestSubPaneAt(int32_t, int32_t) { return nullptr; }
LPane* LPane::FindSubPaneContaining(int32_t, int32_t) { return nullptr; }

// ---- tri-states ------------------------------------------------------------------------

void LPane::StoreVisibleState(uint8_t state) { mVisible = TriState(state); }

// Off means the pane itself is switched off, Latent that it is switched on but waits for its
// superview, On that both hold. Showing a pane under a hidden superview only makes it latent;
// SuperviewShown completes it later. The active and enabled states follow the same pattern.
void LPane::ShowPane() {
    if (mVisible != triState_Off) return;
    if (mSuperView != nullptr && mSuperView->IsVisible()) {
        mVisible = triState_On;
        ShowNativeWindow();
        if (mEnabled == triState_Off) DisableNativeWindow();
        InvalidateFrame();
        OnShow();
    } else {
        mVisible = triState_Latent;
    }
}

void LPane::HidePane() {
    if (mVisible == triState_Off) return;
    bool wasOn = mVisible == triState_On;
    InvalidateFrame();
    mVisible = triState_Off;
    // A latent pane was not on screen, so it gets neither the native hide nor OnHide.
    if (wasOn) {
        HideNativeWindow();
        OnHide();
    }
}

void LPane::SuperviewShown() {
    // A pane that is Off stays hidden when its superview appears.
    if (mVisible != triState_Latent) return;
    mVisible = triState_On;
    // A sibling's show may paint the window at once (a strip that moves its neighbours);
    // that paint passed over this pane while it was still latent, yet validated its area.
    InvalidateFrame();
    ShowNativeWindow();
    OnShow();
}

void LPane::SuperviewHidden() {
    if (mVisible != triState_On) return;
    // Latent rather than Off, so that the pane comes back by itself with its superview.
    mVisible = triState_Latent;
    HideNativeWindow();
    OnHide();
}

void LPane::ActivatePane() {
    if (mActive != triState_Off) return;
    if (mSuperView != nullptr && mSuperView->IsActive()) {
        mActive = triState_On;
        OnActivate();
    } else {
        mActive = triState_Latent;
    }
}

void LPane::DeactivatePane() {
    bool wasOn = mActive == triState_On;
    // The state changes before the hook runs, so OnDeactivate already sees Off. A latent pane goes
    // to Off without a hook, as it never became active.
    mActive = triState_Off;
    if (wasOn) OnDeactivate();
}

void LPane::SuperviewActivated() {
    if (mActive != triState_Latent) return;
    mActive = triState_On;
    OnActivate();
}

void LPane::SuperviewDeactivated() {
    if (mActive != triState_On) return;
    mActive = triState_Latent;
    OnDeactivate();
}

void LPane::EnablePane() {
    if (mEnabled != triState_Off) return;
    if (mSuperView != nullptr && mSuperView->IsEnabled()) {
        mEnabled = triState_On;
        EnableNativeWindow();
        OnEnable();
    } else {
        mEnabled = triState_Latent;
    }
}

void LPane::DisablePane() {
    bool wasOn = mEnabled == triState_On;
    // Set to Off even from Latent, so a later SuperviewEnabled no longer brings the pane back.
    mEnabled = triState_Off;
    if (wasOn) {
        DisableNativeWindow();
        OnDisable();
    }
}

void LPane::SuperviewEnabled() {
    if (mEnabled != triState_Latent) return;
    mEnabled = triState_On;
    EnableNativeWindow();
    OnEnable();
}

void LPane::SuperviewDisabled() {
    if (mEnabled != triState_On) return;
    mEnabled = triState_Latent;
    DisableNativeWindow();
    OnDisable();
}

void LPane::OnCreationComplete() {}
// The hooks below run after the state and the native window have changed, so an override reads the
// new state.
void LPane::OnShow() {}
void LPane::OnHide() {}
void LPane::OnActivate() {}
void LPane::OnDeactivate() {}
void LPane::OnEnable() {}
void LPane::OnDisable() {}
