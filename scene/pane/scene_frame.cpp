// One frame of the sky view: the path (the OpenGL drawer, or GDI into the offscreen
// surface copied to the window in one blit), every layer's preparation and drawing in the
// situation's order, the label steps, White Sky, the end of the frame and its timing.
#include <algorithm>
#include <vector>

#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "framework/app/fpu_control.h"
#include "location/location.h"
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

// A printer may not take a blit from memory: the pixels go as a device-independent bitmap.
bool CopySurfaceToPrinter(const TScreenEnvironment& surface, HDC printer) {
    GdiFlush();
    const QDRect& bounds = surface.GetBounds();
    const std::vector<uint8_t> info = MakeBitmapInfo(bounds, surface.GetPixelFormat());
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    return StretchDIBits(printer, bounds.left, bounds.top, width, height, 0, 0, width, height,
                         surface.GetBaseAddress(), reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                         SRCCOPY) > 0;
}

constexpr int32_t kPrintedInfoLayerKind = 60000;   // the information layer

struct DrawingFlag {
    explicit DrawingFlag(bool& f) : flag(f) { flag = true; }
    ~DrawingFlag() { flag = false; }
    bool& flag;
};

}  // namespace

// ---- the entry of every redraw ----

void TScene::DrawPane(RgnHandle, bool, bool) { DrawNow(); }

void TScene::DrawNow() {
    mFrameAsked = false;
    if (mDrawingSuspended) {
        mRedrawDeferred = true;
        return;
    }
    if (mDrawing) return;   // not re-entrant: a layer asked for a frame
    if (mAttachWhenShown && IsVisible() && IsWindowVisible(GetParentNativeWindow())) {
        mAttachWhenShown = false;
        AttachOpenGLDrawer();
    }
    // Frames of a glide do not follow the object.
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
        QDRect bounds;
        GetOffscreenBounds(bounds);
        mEnvironment->Allocate(2, bounds, QDPoint{});
    }
    mWindowPort = port;
    mWindowTarget = window;
    mWindowDC = dc;
    auto restore = [&] {
        mEnvironment->FinishDrawing();
        gdi.SelectToolboxPort(port);
        gdi.SetTarget(window, dc);
        mWindowPort = nullptr;
        mWindowTarget = nullptr;
        mWindowDC = nullptr;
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
    gdi.UseGLContext(nullptr);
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
    HDC printer = gdi.CurrentDC();
    QDRect frame;
    GetFrameRectLocal(frame);
    if (printer != nullptr) {
        const RECT clip = gdi.ToWindowsRect(frame);
        if (HRGN region = CreateRectRgnIndirect(&clip)) {
            SelectClipRgn(printer, region);
            DeleteObject(region);
        }
    }
    // Stars and other layers draw on the frame's pixels, which a printer has not: the frame
    // is drawn in memory and goes to the page whole. Without the memory, what draws through
    // the port still reaches the page.
    if (printer == nullptr || !mEnvironment || mDrawing || !mEnvironment->Allocate(2, frame, QDPoint{})) {
        DrawContent();
        return;
    }
    GrafPtr port = GetCurrentPort();
    HWND window = gdi.CurrentWindow();
    struct Release {
        TScreenEnvironment& surface;
        ~Release() { surface.Allocate(0, QDRect{}, QDPoint{}); }
    } release{*mEnvironment};
    auto restore = [&] {
        mEnvironment->FinishDrawing();
        gdi.SelectToolboxPort(port);
        gdi.SetTarget(window, printer);
    };
    try {
        mEnvironment->BeginDrawing();   // the paper first
        gdi.SetDrawColor(nullptr);
        gdi.FillRectNoOutline(FRect(frame));
        mEnvironment->FinishDrawing();
        DrawContent();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (!CopySurfaceToPrinter(*mEnvironment, printer)) mEnvironment->CopyToWindow();
    // The information block lies below the picture, outside the surface, and was measured
    // on the printer: it is written there.
    if (TLayer* info = mSituation->FindLayer(kPrintedInfoLayerKind); info != nullptr && info->IsShown())
        info->Draw(this, FrameArgument(frame), false);
}

bool TScene::EstablishFocus(LPane* pane) {
    const bool focused = LView::EstablishFocus(pane);
    // A page is drawn through the port: the OpenGL context would take what is meant for it.
    if (IsOpenGLActive() && !mPrinting) mGLDrawer->MakeCurrent();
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
    // The location names the two areas whose best objects it marks this frame.
    QDRect frame, first, second;
    GetFrameRect(frame);
    TLocation* place = mSituation != nullptr ? mSituation->GetLocation() : nullptr;
    mPickRectsActive = place != nullptr && place->GetPickAreas(frame, first, second);
    if (mPickRectsActive) {
        mCandidateA.rect = FRect(first);
        mCandidateB.rect = FRect(second);
    }
}

void TScene::LeaveFrame() {
    mInFrame = false;
    mLabelsRebuilt = false;
    mPickRectsActive = false;
}

void TScene::ShowOffscreenShifted(QDPoint offset) {
    if (!mEnvironment || mWindowDC == nullptr) return;
    mEnvironment->FinishDrawing();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectToolboxPort(mWindowPort);
    gdi.SetTarget(mWindowTarget, mWindowDC);
    const QDPoint shift{int16_t(-offset.v), int16_t(-offset.h)};
    mEnvironment->CopyToWindow(&shift);
}

void TScene::FinishFrame(bool useOpenGL) {
    const bool fullFrame = mFullRedraw;
    LeaveFrame();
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
    if (mMedia && GetSceneFramePreferences().updateMediaPlayback) mMedia->UpdatePlayback();
    if (useOpenGL) DrawOverlayObject();
    FulfilCapture(useOpenGL, fullFrame);
    if (useOpenGL) {
        CompleteGLFrame();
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
    if (mPrinting) return;   // the paper is white already and every layer draws for it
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
    // The buffer covers no more than the frame pass draws into (half a stereo pair).
    QDRect bounds;
    GetOffscreenBounds(bounds);
    const QDRect held{std::max(rect.top, bounds.top), std::max(rect.left, bounds.left),
                      std::min(rect.bottom, bounds.bottom), std::min(rect.right, bounds.right)};
    mBufferHeld = mEnvironment->Allocate(2, held, origin);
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
