// LView: construction, the subpane list, tri-states passed down, finding panes, local
// coordinates, frame changes and placement streams.
#include "framework/views/view.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "framework/panes/pane_geometry.h"
#include "framework/windows/window.h"
#include <algorithm>

namespace {
// All views share this one pointer to the view whose origin and clip the port holds now.
// EstablishFocus skips its setup when it finds itself here, so code that changes a view's port
// origin or revealed rectangle has to clear it, or drawing would go on with the old ones.
LView* gFocusedView = nullptr;
}  // namespace

LView* LView::GetFocusedView() { return gFocusedView; }
void LView::SetFocusedView(LView* view) { gFocusedView = view; }

// A null argument drops the focus whoever holds it; a view drops it only if it is the holder.
void LView::ClearFocusedView(LView* view) {
    if (view == nullptr || gFocusedView == view) gFocusedView = nullptr;
}

void LView::ClearFocusIfMine() { ClearFocusedView(this); }

// ---- construction and destruction ---------------------------------------------------

LView::LView() {
    ViewRecord zeros;
    zeros.scrollUnits[0] = 1;
    zeros.scrollUnits[1] = 1;
    InitFromRecord(zeros);
}

LView::LView(const PaneRecord& pane, const ViewRecord& view) : LPane(pane) {
    InitFromRecord(view);
    // The view becomes the default superview as it is built; the destructor withdraws it if it is
    // still set, so the default does not point at a deleted view.
    SetDefaultSuperView(this);
}

LView::LView(LStream* stream) : LPane(stream) {
    ViewRecord record;
    ReadViewRecord(*stream, record);
    InitFromRecord(record);
    SetDefaultSuperView(this);
}

LView::~LView() {
    // The subpanes go first, while this view's list and region still exist for their destructors
    // to use.
    DeleteAllSubPanes();
    mDrawRegion.reset();
    ClearFocusIfMine();
    if (GetDefaultSuperView() == this) SetDefaultSuperView(nullptr);
}

// The frame must be set already, since the image is placed from mLeft and mTop. Called from a
// constructor, the virtual ComputePortOrigin runs as LView's own, not as an override in a derived
// class.
void LView::InitFromRecord(const ViewRecord& record) {
    mImageWidth = record.imageWidth;
    mImageHeight = record.imageHeight;
    // Units of 0 or less become 1, so a record with {0, 25} gives {1, 25}.
    mScrollUnit = SImagePoint{std::max(record.scrollUnits[0], 1), std::max(record.scrollUnits[1], 1)};
    // Just the value 1 turns reconciling on; a stored 2 counts as off.
    mReconcile = record.reconcile == 1 ? 1 : 0;
    mImageLeft = 0;
    mImageTop = 0;
    mPortOrigin = QDPoint{};
    mRevealedRect = QDRect{};
    mDrawRegion.reset(NewRegionOrThrow());
    // The image starts at the frame: scroll position = frame - image location.
    mImageLeft = mLeft;
    mImageTop = mTop;
    ComputePortOrigin();
    // By the formula above, a frame at 10 and a stored position of 30 put the image's left edge at
    // -20. The image must sit on the frame before this call, as position 0 is the starting point.
    ScrollToPosition(record.scrollPosition[0], record.scrollPosition[1], false);
    CalcRevealedRect();
}

// Each pane leaves the list before it is deleted, last one first, so the list never holds a
// pointer to a pane already being destroyed.
void LView::DeleteAllSubPanes() {
    LPane* pane = nullptr;
    while (mSubPanes.RemoveLast(pane)) delete pane;
}

// ---- subpanes --------------------------------------------------------------------------

void LView::AttachSubPane(LPane* pane) { mSubPanes.AddItem(pane); }
void LView::DetachSubPane(LPane* pane) { mSubPanes.Remove(pane); }

// Brings one pane in step with the view's three states. Both outcomes are sent, because the pane
// may come with a state that differs from the view's.
void LView::SyncSubPaneState(LPane* pane) {
    if (IsEnabled())
        pane->SuperviewEnabled();
    else
        pane->SuperviewDisabled();
    if (IsActive())
        pane->SuperviewActivated();
    else
        pane->SuperviewDeactivated();
    if (IsVisible())
        pane->SuperviewShown();
    else
        pane->SuperviewHidden();
}

void LView::FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight) {
    FitSubPaneInto(pane, fitWidth, fitHeight, QDRect{0, 0, mHeight, mWidth});
}

// Works with offsets from this view's frame. With the view at 100 and a pane at 130, 50 wide, an
// unfitted width gives h = 30 and keeps 50; fitted to an area from 0 to 200 it gives h = 0 and
// width 200.
void LView::FitSubPaneInto(LPane* pane, bool fitWidth, bool fitHeight, const QDRect& area) {
    int32_t left = 0, top = 0, superLeft = 0, superTop = 0;
    int16_t width = 0, height = 0;
    pane->CopyFrameLocation(left, top);
    pane->CopyFrameSize(width, height);
    CopyFrameLocation(superLeft, superTop);
    int32_t h = fitWidth ? area.left : left - superLeft;
    int32_t v = fitHeight ? area.top : top - superTop;
    pane->PositionInSuperFrame(h, v, false);
    pane->SetFrameSize(fitWidth ? int16_t(area.right - area.left) : width,
                       fitHeight ? int16_t(area.bottom - area.top) : height, false);
}

void LView::CreateNativeParts() {
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) pane->CreateNativeParts();
}

// Subpanes complete before the view does, so the view's own completion can count on finished
// subpanes.
void LView::CompleteCreation() {
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) pane->CompleteCreation();
    LPane::CompleteCreation();
}

// ---- states ----------------------------------------------------------------------------

namespace {
// Visits the panes in list order, back to front. The const_cast is there because the iterator
// takes a non-const array; the list itself is not changed here.
template <class Call>
void ForEachSubPane(const TArray<LPane*>& panes, Call call) {
    TArrayIterator<LPane*> it(const_cast<TArray<LPane*>&>(panes));
    for (LPane* pane = nullptr; it.Advance(pane);) call(pane);
}
}  // namespace

// The view changes its own state first and passes it on only if it now reads as visible, so
// subpanes hear nothing of a showing that has not taken effect. Activating and enabling work the
// same way.
void LView::ShowPane() {
    LPane::ShowPane();
    if (IsVisible()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewShown(); });
}

void LView::SuperviewShown() {
    LPane::SuperviewShown();
    if (IsVisible()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewShown(); });
}

void LView::HidePane() {
    // Read before the base call, which may change the answer; a view that was already invisible
    // tells its subpanes nothing.
    bool wasOn = IsVisible();
    LPane::HidePane();
    if (wasOn) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewHidden(); });
}

void LView::SuperviewHidden() {
    // Here the subpanes are told before the view changes, while it still reads as visible. After
    // the base call the test could fail and they would miss the message. Deactivating and
    // disabling keep this order too.
    if (IsVisible()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewHidden(); });
    LPane::SuperviewHidden();
}

void LView::ActivatePane() {
    LPane::ActivatePane();
    if (IsActive()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewActivated(); });
}

void LView::SuperviewActivated() {
    LPane::SuperviewActivated();
    if (IsActive()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewActivated(); });
}

void LView::DeactivatePane() {
    if (IsActive()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewDeactivated(); });
    LPane::DeactivatePane();
}

void LView::SuperviewDeactivated() {
    if (IsActive()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewDeactivated(); });
    LPane::SuperviewDeactivated();
}

void LView::EnablePane() {
    LPane::EnablePane();
    if (IsEnabled()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewEnabled(); });
}

void LView::SuperviewEnabled() {
    LPane::SuperviewEnabled();
    if (IsEnabled()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewEnabled(); });
}

void LView::DisablePane() {
    if (IsEnabled()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewDisabled(); });
    LPane::DisablePane();
}

void LView::SuperviewDisabled() {
    if (IsEnabled()) ForEachSubPane(mSubPanes, [](LPane* p) { p->SuperviewDisabled(); });
    LPane::SuperviewDisabled();
}

// ---- finding panes and values -----------------------------------------------------------

LPane* LView::FindPaneWithId(PaneIDT id) { return const_cast<LPane*>(FindPaneWithIdConst(id)); }

// Searches depth first, beginning with the view itself. When ids repeat, the first match in that
// order wins, so a pane nested in an earlier subpane comes before a later sibling.
const LPane* LView::FindPaneWithIdConst(PaneIDT id) const {
    if (mPaneID == id) return this;
    TArrayIterator<LPane*> it(const_cast<TArray<LPane*>&>(mSubPanes));
    for (LPane* pane = nullptr; it.Advance(pane);)
        if (LPane* found = pane->FindPaneWithId(id)) return found;
    return nullptr;
}

// An id that is not found gives 0, which the caller cannot tell from a real value of 0.
int32_t LView::GetPaneValue(PaneIDT id) const {
    const LPane* pane = FindPaneWithIdConst(id);
    return pane != nullptr ? pane->GetNumericValue() : 0;
}

void LView::SetPaneValue(PaneIDT id, int32_t value) {
    if (LPane* pane = FindPaneWithId(id)) pane->SetNumericValue(value);
}

// When no pane has the id, the text keeps what the caller put in it.
LString& LView::GetPaneCaption(PaneIDT id, LString& text) {
    if (LPane* pane = FindPaneWithId(id)) pane->GetCaption(text);
    return text;
}

void LView::SetPaneCaption(PaneIDT id, const LString& text) {
    if (LPane* pane = FindPaneWithId(id)) pane->SetCaption(text);
}

// ---- coordinates -----------------------------------------------------------------------

void LView::WindowPointToLocal(QDPoint& point) {
    // Local is window plus port origin: with an origin of 20, window point 50 is local 70.
    // LocalPointToWindow subtracts the same origin.
    point.h = int16_t(point.h + mPortOrigin.h);
    point.v = int16_t(point.v + mPortOrigin.v);
}

void LView::LocalPointToWindow(QDPoint& point) {
    point.h = int16_t(point.h - mPortOrigin.h);
    point.v = int16_t(point.v - mPortOrigin.v);
}

void LView::GetLocalMousePoint(QDPoint& point) {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (HWND window = GetParentNativeWindow()) {
        ScreenToClient(window, &cursor);
        // Client coordinates start at the top of the native client area, window points at the
        // content top, so the difference is taken off. It applies only if the handle belongs to an
        // LWindow.
        if (LWindow* w = LWindow::FindByNativeHandle(window)) cursor.y -= w->GetContentTop();
    }
    // QDPoint takes the vertical value first, hence y before x.
    point = QDPoint{int16_t(cursor.y), int16_t(cursor.x)};
    WindowPointToLocal(point);
}

// Has to follow each change of mImageLeft or mImageTop, because the local conversions rely on the
// stored origin.
void LView::ComputePortOrigin() {
    mPortOrigin.h = PortOriginFromImage(mImageLeft);
    mPortOrigin.v = PortOriginFromImage(mImageTop);
}

void LView::CopyPortOrigin(QDPoint& origin) const { origin = mPortOrigin; }

// Cuts the frame by the superview's stored rectangle, so the superview must be recalculated first.
// A frame from 0 to 300 in a superview revealed from 50 to 200 leaves 50 to 200. Without a window
// frame the result is empty.
void LView::CalcRevealedRect() {
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) {
        mRevealedRect = QDRect{};
        return;
    }
    mRevealedRect = mSuperView != nullptr ? frame.Intersection(mSuperView->GetRevealedRect()) : frame;
}

// Image point plus image location is the window point, and the port origin makes it local. With
// the image at -20, image point 50 is window point 30. The result is cut to 16 bits.
void LView::ImagePointToLocal(const SImagePoint& image, QDPoint& local) const {
    local.h = int16_t(image.h + mPortOrigin.h + mImageLeft);
    local.v = int16_t(image.v + mPortOrigin.v + mImageTop);
}

void LView::LocalPointToImage(const QDPoint& local, SImagePoint& image) const {
    image.h = local.h - mPortOrigin.h - mImageLeft;
    image.v = local.v - mPortOrigin.v - mImageTop;
}

void LView::LocalRectToImage(const QDRect& local, SImageRect& image) const {
    SImagePoint topLeft, bottomRight;
    // The two point types order their members differently: QDPoint is vertical first, SImagePoint
    // horizontal first. Swapping them would compile and transpose the rectangle.
    LocalPointToImage(QDPoint{local.top, local.left}, topLeft);
    LocalPointToImage(QDPoint{local.bottom, local.right}, bottomRight);
    image = SImageRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void LView::ImageRectToLocal(const SImageRect& image, QDRect& local) const {
    QDPoint topLeft, bottomRight;
    ImagePointToLocal(SImagePoint{image.left, image.top}, topLeft);
    ImagePointToLocal(SImagePoint{image.right, image.bottom}, bottomRight);
    local = QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

bool LView::ImagePointIsInFrame(int32_t h, int32_t v) const { return ContainsPoint(h + mImageLeft, v + mImageTop); }

bool LView::ImageRectIntersectsFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    // The sums are made in 64 bits so that large image coordinates cannot overflow. Touching edges
    // do not count: a rectangle starting at 100 misses a frame that spans 0 to 100.
    int64_t l = int64_t(left) + mImageLeft, t = int64_t(top) + mImageTop;
    int64_t r = int64_t(right) + mImageLeft, b = int64_t(bottom) + mImageTop;
    return l < int64_t(mLeft) + mWidth && t < int64_t(mTop) + mHeight && r > mLeft && b > mTop;
}

// ---- frame changes ---------------------------------------------------------------------

void LView::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LPane::GrowFrameBy(dw, dh, refresh);
    // Must come after the base call has set the new size and before the subpanes follow, as
    // subviews cut their revealed rectangles by this one.
    CalcRevealedRect();
    ClearFocusIfMine();
    ForEachSubPane(mSubPanes, [&](LPane* p) { p->FollowSuperviewResize(dw, dh, refresh); });
    ReconcileImage(refresh);
}

void LView::ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) {
    if (dh == 0 && dv == 0) return;
    // Invalidates the old place; the second call, after the move, invalidates the new one.
    if (refresh) InvalidateFrame();
    mLeft += dh;
    mTop += dv;
    // The image moves with the frame, so the scroll position stays: frame 10 and image -20 become
    // 15 and -15 after a shift of 5, and the difference is still 30.
    mImageLeft += dh;
    mImageTop += dv;
    ComputePortOrigin();
    CalcRevealedRect();
    ClearFocusIfMine();
    // The subpanes move without refresh, since the view's own invalidation covers the area they
    // show in.
    ForEachSubPane(mSubPanes, [&](LPane* p) { p->ShiftFrameBy(dh, dv, false); });
    if (refresh) InvalidateFrame();
    PlaceNativeWindow(refresh);
}

void LView::FollowSuperviewResize(int16_t dw, int16_t dh, bool refresh) {
    LPane::FollowSuperviewResize(dw, dh, refresh);
    // Runs even if the frame kept its size, because the superview's revealed rectangle may have
    // changed.
    OnSuperviewChanged();
}

// Goes from the top down: each view updates its own rectangle before its subpanes read it.
void LView::OnSuperviewChanged() {
    CalcRevealedRect();
    ForEachSubPane(mSubPanes, [](LPane* p) { p->OnSuperviewChanged(); });
}

// ReadPlacement reads in exactly this order. LView adds no count or ids of its own, so the subpane
// list must match, in panes and order, when the stream is read back.
void LView::WritePlacement(LStream& stream) {
    LPane::WritePlacement(stream);
    stream.WriteLong(mImageLeft);
    stream.WriteLong(mImageTop);
    ForEachSubPane(mSubPanes, [&](LPane* p) { p->WritePlacement(stream); });
}

void LView::ReadPlacement(LStream& stream) {
    LPane::ReadPlacement(stream);
    mImageLeft = stream.ReadLong();
    mImageTop = stream.ReadLong();
    // The image location was set directly, so origin, revealed rectangle and focus are renewed by
    // hand before the subpanes read their parts.
    ComputePortOrigin();
    CalcRevealedRect();
    ClearFocusIfMine();
    ForEachSubPane(mSubPanes, [&](LPane* p) { p->ReadPlacement(stream); });
}
