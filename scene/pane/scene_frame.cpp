// One frame of the sky view: the path (the OpenGL drawer, or GDI into the offscreen
// surface copied to the window in one blit), every layer's preparation and drawing in the
// situation's order, the label steps, White Sky, the end of the frame and its timing.
#include <algorithm>

#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "framework/app/fpu_control.h"
#include "render/pixels/pixel_invert.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_location_overlay.h"
#include "scene/situation/situation.h"
#include "scene/tracking/tracker.h"

namespace {

// The end of the previous frame pass of any scene; made by the first frame.
TTimer& FrameIntervalTimer() {
    static TTimer* timer = new TTimer;
    return *timer;
}

TFrameToFrameTimer& FrameToFrameTimer() {
    static TFrameToFrameTimer timer;
    return timer;
}

struct DrawingFlag {
    explicit DrawingFlag(bool& f) : flag(f) { flag = true; }
    ~DrawingFlag() { flag = false; }
    bool& flag;
};

}  // namespace

// ---- the entry of every redraw ----

void TScene::DrawPane(RgnHandle, bool, bool) { DrawNow(); }

void TScene::DrawNow() {
    if (mDrawingSuspended) {
        mRedrawDeferred = true;
        return;
    }
    if (mDrawing) return;   // not re-entrant: a layer asked for a frame
    // Frames of a glide neither move the time on nor follow the object.
    if (!mCentring && mSituation != nullptr && mSituation->GetTime() != nullptr) mSituation->GetTime()->Advance(this);
    if (!mCentring) RecentreOnTrackedObject();
    const bool offscreen = !IsOpenGLActive() && !mPrinting;
    if (offscreen) DrawOffscreen();
    else LView::DrawPane(nullptr, false, true);
    if (!IsOpenGLActive()) mRedrawDeferred = false;
    if (mDrawingMode == kNormalDrawing && !mCapturing) ValidateFrame();
    AfterCapture();
    // The graph follows the scene's time frame by frame.
    if (mGraphPane != nullptr && mGraphPane->IsVisible()) mGraphPane->DrawPane(nullptr, false, true);
}

void TScene::DrawOffscreen() {
    if (!PrepareToDraw(false)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    GrafPtr port = GetCurrentPort();
    HWND window = gdi.CurrentWindow();
    HDC dc = gdi.CurrentDC();
    const bool held = mBufferHeld && mEnvironment->IsDrawable();
    if (!held) {
        QDRect frame;
        GetFrameRectLocal(frame);
        mEnvironment->Allocate(2, frame, QDPoint{});
    }
    auto restore = [&] {
        mEnvironment->FinishDrawing();
        gdi.SelectToolboxPort(port);
        gdi.SetTarget(window, dc);
    };
    try {
        QDRect frame;
        GetFrameRectLocal(frame);
        if (RunAttachments(msg_DrawOrPrint, &frame)) DrawContent();
    } catch (...) {
        restore();
        if (!held) mEnvironment->Allocate(0, QDRect{}, QDPoint{});
        throw;
    }
    restore();
    mEnvironment->CopyToWindow();
    if (!held) mEnvironment->Allocate(0, QDRect{}, QDPoint{});
}

void TScene::DrawContent() {
    if (!mEnvironment || mSituation == nullptr || mDrawing) return;
    QDRect rect;
    if (mFullRedraw) GetFrameRect(rect);
    else GetOffscreenBounds(rect);
    RestoreFPUControlWord();
    RenderScene(rect, mDrawingMode);
}

void TScene::PrintContent(const PanelSpec&) {
    mPrinting = true;
    mPrintInColour = true;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const int saved = gdi.SaveDCState();
    struct Done {
        TScene& scene;
        TTavrinGDI& gdi;
        int saved;
        ~Done() {
            gdi.RestoreDCState(saved);
            scene.mPrinting = false;
        }
    } done{*this, gdi, saved};
    if (HDC dc = gdi.CurrentDC()) {
        QDRect frame;
        GetFrameRectLocal(frame);
        const RECT clip = gdi.ToWindowsRect(frame);
        if (HRGN region = CreateRectRgnIndirect(&clip)) {
            SelectClipRgn(dc, region);
            DeleteObject(region);
        }
    }
    DrawContent();
}

bool TScene::EstablishFocus(LPane* pane) {
    const bool focused = LView::EstablishFocus(pane);
    if (IsOpenGLActive()) mGLDrawer->MakeCurrent();
    return focused;
}

// ---- the frame pass ----

void TScene::RenderScene(const QDRect& updateRect, uint8_t mode) {
    TTimer stopwatch;
    const bool useOpenGL = !mPrinting && IsOpenGLActive();
    if (!mPrinting) {
        mPrintScaleH = 1.0;
        mPrintScaleV = 1.0;
        if (!mEnvironment->IsDrawable() && !IsOpenGLActive()) return;
    }
    DrawingFlag drawing(mDrawing);
    PrepareFrame(useOpenGL);
    TScenePluginHooks* hooks = GetScenePluginHooks();
    if (hooks != nullptr && !mPrinting) hooks->SelectActiveHooks(*this);
    DrawLayerPasses(updateRect, mode);
    DrawSceneLocationOverlay(*this);
    RunLabelStep(TLabelStep::kFrameEnd);
    DrawGroundPicture(updateRect);
    if (mode == kInteractiveDrawing && GetSceneFramePreferences().zenithNadirMarkers) DrawFixedTexture(updateRect);
    FinishFrame(useOpenGL);
    FinishTiming(stopwatch.ElapsedMilliseconds());
    if (!mPrinting && GetSceneFramePreferences().reportStatistics && GetFrameStatistics() != nullptr) {
        GetFrameStatistics()->AddFrameRate(GetFrameTiming().averageDrawMilliseconds);
        for (int32_t i = 0; i < mSituation->CountLayers(); ++i) mSituation->GetLayer(i)->DebugReportStatistics();
        ReportDrawingTotals();
    }
    FrameIntervalTimer().Start();
}

// Every layer prepares, then every layer draws, both in the situation's layer order.
void TScene::DrawLayerPasses(const QDRect& updateRect, uint8_t mode) {
    const intptr_t argument = FrameArgument(updateRect);
    const bool interactive = mode == kInteractiveDrawing;
    const int32_t count = mSituation->CountLayers();
    for (int32_t i = 0; i < count; ++i) {
        TLayer* layer = mSituation->GetLayer(i);
        layer->SetScene(this);
        layer->PrepareForDraw(this, argument, interactive);
    }
    bool nearBodyDrawn = false;
    for (int32_t i = 0; i < count; ++i) {
        TLayer* layer = mSituation->GetLayer(i);
        const int32_t order = layer->GetOrder();
        if (!nearBodyDrawn && order >= kFirstSkyLayerOrder) {
            nearBodyDrawn = true;
            if (TLayer* solar = mSituation->FindLayer(kSolarSystemLayerOrder))
                solar->DrawNearSurfaceBodyFirst(this, argument, interactive);
        }
        if (order == kSolarSystemLayerOrder) {
            RunLabelStep(TLabelStep::kBeforeSolarSystem);
            if (mSituation->GetOptions().whiteSky) InvertForWhiteSky();
        }
        if (layer->GetOptions() == nullptr || layer->IsShown()) layer->Draw(this, argument, interactive);
        if (order == kSolarSystemLayerOrder) RunLabelStep(TLabelStep::kAfterSolarSystem);
        else if (order == kEarlyLabelsLayerOrder) RunLabelStep(TLabelStep::kAfterEarlyLabels);
    }
}

// The one place where the frame hands over to the label placement.
void TScene::RunLabelStep(TLabelStep step) {
    if (mLabelSteps != nullptr) mLabelSteps->Run(*this, step);
}

void TScene::PrepareFrame(bool useOpenGL) {
    mDrawnOnWhite = false;
    ++mFrameCounter;
    ++GetFrameTiming().sceneFrameCounter;
    ++mSceneSerial;   // the frame's stamp for the magnitude ranges
    FrameToFrameTimer().Start();
    if (mSituation != nullptr) mSituation->CheckNearObjectsWanted();
    if (TScenePluginHooks* hooks = GetScenePluginHooks()) hooks->SendBeforeSceneDraw(*this);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    if (useOpenGL) mGLDrawer->BeginFrame(*this);
    else mEnvironment->BeginDrawing();
    gdi.ResetPen();
    mInFrame = true;
    RunLabelStep(TLabelStep::kFrameStart);
    mCandidateA.Reset();
    mCandidateB.Reset();
    // No location offers pick rectangles yet.
    mPickRectsActive = false;
}

void TScene::FinishFrame(bool useOpenGL) {
    const bool fullFrame = mFullRedraw;
    mInFrame = false;
    mLabelsRebuilt = false;
    mPickRectsActive = false;
    QDRect frame;
    // A captured frame is not validated: the window is repainted normally afterwards.
    if (!mCaptureRequested && GetFrameRectInWindow(frame)) ValidateWindowRect(frame);
    if (TScenePluginHooks* hooks = GetScenePluginHooks()) hooks->SendAfterSceneDraw(*this);
    mFullRedraw = false;
    ++mFrameCounter;
    ++mFramesDrawn;
    DrawDropHighlight();
    AfterFrameHook();
    if (TTracker* tracker = TTracker::GetOverlayTracker()) tracker->DrawOverlay(this);
    FulfilCapture(useOpenGL, fullFrame);
    if (useOpenGL) {
        mGLDrawer->EndFrame(*this);
        mGLDrawer->SwapBuffers(*this);
    }
    if (mDeferredFullRedraw) ForceFullRedraw();
    mDeferredFullRedraw = false;
}

void TScene::FinishTiming(double drawMilliseconds) {
    mDrawMilliseconds = drawMilliseconds;
    mIntervalMilliseconds = FrameIntervalTimer().ElapsedMilliseconds();
    GetFrameTiming().AddFrame(drawMilliseconds);
}

// ---- White Sky ----

void TScene::InvertForWhiteSky() {
    if (IsOpenGLActive()) {
        if (mGLDrawer->InvertRect(GetViewRectF())) mDrawnOnWhite = true;
        return;
    }
    if (!mEnvironment->IsDrawable()) return;
    GdiFlush();
    if (InvertPixels(mEnvironment->Pixels())) mDrawnOnWhite = true;
}

// ---- the held buffer ----

bool TScene::HoldOffscreenBuffer(const QDRect& rect, QDPoint origin) {
    if (IsOpenGLActive() || mPrinting) {
        mEnvironment->Allocate(0, QDRect{}, QDPoint{});
        mBufferHeld = false;
        return true;
    }
    if (!mEnvironment) return false;
    mBufferHeld = mEnvironment->Allocate(2, rect, origin);
    return mBufferHeld;
}

void TScene::ReleaseOffscreenBuffer(const QDRect&, QDPoint) {
    mBufferHeld = false;
    if (mEnvironment) mEnvironment->Allocate(0, QDRect{}, QDPoint{});
}

// ---- rectangles ----

// The offscreen surface holds the scene's frame.
void TScene::GetOffscreenBounds(QDRect& bounds) { GetFrameRectLocal(bounds); }

void TScene::GetFrameRect(QDRect& rect) { GetFrameRectLocal(rect); }

FRect TScene::GetViewRectF() {
    QDRect frame;
    GetFrameRectLocal(frame);
    return FRect{float(frame.top), float(frame.left), float(frame.bottom), float(frame.right)};
}
