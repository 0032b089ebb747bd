/*
 * Draws a view and its subpanes into a TScreenEnvironment and copies the finished picture to the
 * window. DrawPane runs DrawThroughOffscreen, which picks or makes the surface, points the drawing
 * target at it and draws; while mDrawingOffscreen is set, RestorePortState leads to the surface
 * instead of the window. PassGuard records the window's port and target before they change and
 * puts them back when the pass ends, by return or by throw. A kept surface that is already
 * drawable is reused; otherwise the pass does the allocating and undoes it at the end.
 */
#include "framework/views/offscreen_view.h"
#include "foundation/time/timers.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"

namespace {
LOffscreenView::CopyTimeReporter gCopyTimeReporter = nullptr;
}  // namespace

void LOffscreenView::SetCopyTimeReporter(CopyTimeReporter reporter) { gCopyTimeReporter = reporter; }

LOffscreenView::LOffscreenView(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) {
    InitOffscreenFields();
}

LOffscreenView::LOffscreenView(LStream* stream) : LView(stream) { InitOffscreenFields(); }

LOffscreenView::~LOffscreenView() = default;

void LOffscreenView::InitOffscreenFields() {
    mSurface = nullptr;
    mOffscreenPort = nullptr;
    mDrawingOffscreen = 0;
    mOffscreenDC = nullptr;
}

// While a pass runs on a surface it made itself, the call changes nothing: mSurface then points at
// mPassSurface, and PassGuard clears both at the end.
void LOffscreenView::KeepSurface(TScreenEnvironment* surface) {
    if (mPassSurface == nullptr) mSurface = surface;
}

void LOffscreenView::OnSubviewImageChanged(LView* view) {
    if (mSuperView != nullptr) mSuperView->OnSubviewImageChanged(view);
}

// Outside a pass the base class does the work. Inside one the target becomes the surface's DC with
// no window, and the result is false as long as there is no offscreen port.
bool LOffscreenView::RestorePortState() {
    if (mDrawingOffscreen == 0) return LView::RestorePortState();
    if (mOffscreenPort != nullptr) {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetTarget(nullptr, mOffscreenDC);
        if (GetCurrentPort() != mOffscreenPort) gdi.SelectToolboxPort(mOffscreenPort);
    }
    return mOffscreenPort != nullptr;
}

// Two tries offscreen, then straight to the window; nothing thrown by the drawing leaves.
void LOffscreenView::DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            DrawThroughOffscreen(updateRegion, withSubpanes);
            return;
        } catch (...) {
        }
    }
    try {
        LView::DrawPane(updateRegion, withSubpanes, withSelf);
    } catch (...) {
    }
}

// Puts back what a pass took, on every way out of it: the surface's drawing state, the
// window as the drawing target, the surface made for the pass and the draw region. A
// retry after a throw starts from the window, as the first try did.
class LOffscreenView::PassGuard {
public:
    PassGuard(LOffscreenView& view, bool reused)
        : mView(view),
          mReused(reused),
          mWindowPort(GetCurrentPort()),
          mWindow(TTavrinGDI::Get().CurrentWindow()),
          mWindowDC(TTavrinGDI::Get().CurrentDC()) {}
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;

    ~PassGuard() {
        EndDrawing();
        // A surface that was drawable before the pass stays as it is. One the pass allocated is
        // set back to an empty rectangle, and if the view owns it through mPassSurface, it is
        // destroyed as well.
        if (!mReused && mView.mSurface != nullptr) {
            mView.mSurface->Allocate(0, QDRect{}, QDPoint{});
            if (mView.mPassSurface != nullptr) {
                mView.mPassSurface.reset();
                mView.mSurface = nullptr;
            }
        }
        SetEmptyRegion(mView.DrawRegion());
        mView.mOffscreenDC = nullptr;
        mView.mOffscreenPort = nullptr;
    }

    // The surface's port as the pass found it, so it can be given back that way.
    void NoteSurfacePort(GrafPtr port) {
        mSurfacePort = port;
        mSurfaceOrigin = port->origin;
        TTavrinGDI::Get().SelectToolboxPort(port);
        GetPortClip(mSurfaceClip);
    }

    // Runs once: DrawThroughOffscreen calls it before the copy, and the destructor's call then
    // does nothing; after a throw the destructor does the work. The surface's port gets its origin
    // and clip back while it is selected, and only then is the window's port selected again.
    void EndDrawing() {
        if (mEnded) return;
        mEnded = true;
        TTavrinGDI& gdi = TTavrinGDI::Get();
        if (mSurfacePort != nullptr) {
            gdi.SelectToolboxPort(mSurfacePort);
            mSurfacePort->deviceOffset = QDPoint{};
            SetPortOrigin(mSurfaceOrigin.h, mSurfaceOrigin.v);
            SetPortClip(mSurfaceClip);
        }
        // Cleared before the focus is set again, so that RestorePortState takes the base class's
        // path and not the surface's.
        mView.mDrawingOffscreen = 0;
        LView::ClearFocusedView(nullptr);
        if (mView.mSurface != nullptr && mView.mSurface->IsDrawing()) mView.mSurface->FinishDrawing();
        gdi.SelectToolboxPort(mWindowPort);
        gdi.SetTarget(mWindow, mWindowDC);
        // This also runs from the destructor, and a throw leaving it there would end the program.
        try {
            mView.EstablishFocus(nullptr);
        } catch (...) {
        }
    }

private:
    LOffscreenView& mView;
    bool mReused;
    bool mEnded = false;
    GrafPtr mWindowPort;
    HWND mWindow;
    HDC mWindowDC;
    GrafPtr mSurfacePort = nullptr;
    QDPoint mSurfaceOrigin;
    StRegion mSurfaceClip;
};

void LOffscreenView::DrawThroughOffscreen(RgnHandle updateRegion, bool withSubpanes) {
    if (!IsVisible() || !EstablishFocus(nullptr)) return;
    RgnHandle draw = DrawRegion();
    SetRegionToRect(draw, mRevealedRect);
    if (updateRegion != nullptr) IntersectRegion(draw, updateRegion, draw);
    // Must be read before the allocation below, since it decides whether the guard gives the
    // surface back.
    const bool reused = mSurface != nullptr && mSurface->IsDrawable();
    PassGuard guard(*this, reused);
    if (IsEmptyRegion(draw)) return;

    if (!reused) {
        // The surface covers the bounding box of what is redrawn, no more.
        QDRect box = GetRegionBounds(draw);
        // The box is in port coordinates; adding mPortOrigin makes them local, as
        // LocalToGlobalPoint expects: a top of 20 with an origin of 5 becomes 25.
        QDPoint topLeft{int16_t(box.top + mPortOrigin.v), int16_t(box.left + mPortOrigin.h)};
        QDPoint bottomRight{int16_t(box.bottom + mPortOrigin.v), int16_t(box.right + mPortOrigin.h)};
        QDPoint origin{0, 0};
        LocalToGlobalPoint(topLeft);
        LocalToGlobalPoint(bottomRight);
        LocalToGlobalPoint(origin);
        if (mSurface == nullptr) {
            mPassSurface = std::make_unique<TScreenEnvironment>();
            mSurface = mPassSurface.get();
        }
        if (!mSurface->Allocate(2, QDRect{topLeft.v, topLeft.h, bottomRight.v, bottomRight.h}, origin)) return;
    }

    TTavrinGDI& gdi = TTavrinGDI::Get();
    mSurface->BeginDrawing();
    ApplyWindowColours();
    mOffscreenDC = mSurface->GetDC();
    mOffscreenPort = mSurface->GetPort();
    guard.NoteSurfacePort(mOffscreenPort);
    gdi.SetTarget(nullptr, mOffscreenDC);
    // Every view inside sets its own port origin: the surface's place in the window maps
    // their local coordinates onto its pixels.
    const QDRect& bounds = mSurface->GetBounds();
    mOffscreenPort->deviceOffset =
        QDPoint{int16_t(bounds.top - mPortOrigin.v), int16_t(bounds.left - mPortOrigin.h)};

    mDrawingOffscreen = 1;
    ClearFocusedView(nullptr);
    EstablishFocus(nullptr);
    QDRect frame;
    GetFrameRectLocal(frame);
    // A false result from the attachments skips the view's own content but not the subpanes.
    if (RunAttachments(msg_DrawOrPrint, &frame)) DrawContent();
    ClearFocusedView(nullptr);
    EstablishFocus(nullptr);
    if (withSubpanes) DrawSubPanes();
    // The window must be the target again before the copy; the timer starts afterwards and so
    // measures the copy alone.
    guard.EndDrawing();

    TTimer stopwatch;
    mSurface->CopyToWindow();
    const double milliseconds = stopwatch.ElapsedMilliseconds();
    if (gCopyTimeReporter != nullptr) gCopyTimeReporter(*this, milliseconds);
}
