/*
 * Turns one mouse drag into calls on a tool: BeginTrack once, ContinueTrack on each polling pass,
 * EndTrack once. For tools with feedback the loop also draws an exclusive-or shape, which it must
 * repeat with the same points to erase before drawing the next. Tools that draw inside the scene's
 * frames call RedrawSceneNow instead, which publishes the tracker in gOverlayTracker for the
 * length of one frame. TClipToScene and TXTracker each pair a setup with its undoing, the first by
 * its lifetime, the second through BeginTrack and EndTrack.
 */
#include "scene/tracking/tracker.h"

#include <windows.h>

#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int16_t kNormalTransfer = 1;
constexpr int16_t kExclusiveOrTransfer = 2;
constexpr DWORD kFeedbackPauseMs = 80;
const TRGBColor kSelectionColour{0xFFFF, 0xFFFF, 0};

TTracker* gOverlayTracker = nullptr;

bool ReleaseIsQueued() {
    MSG up{};
    // A null window covers any window of the calling thread. PeekMessageA also delivers pending
    // sent messages, so a window procedure may run inside this call.
    return PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) != FALSE;
}

void SetTransfer(int16_t mode) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawMode(mode);
    gdi.SetTextFont(mode);
}

}  // namespace

// Points hold v first, then h; swapping the two would compile without complaint.
TTracker::TTracker(QDPoint point, TScene* inScene) : startPoint{float(point.v), float(point.h)}, scene(inScene) {}

TTracker* TTracker::GetOverlayTracker() { return gOverlayTracker; }

void TTracker::ConstrainPoint(QDPoint, QDPoint& point) {
    QDRect frame;
    scene->GetFrameRectLocal(frame);
    if (point.v < frame.top) point.v = frame.top;
    if (point.v > frame.bottom) point.v = frame.bottom;
    if (point.h < frame.left) point.h = frame.left;
    if (point.h > frame.right) point.h = frame.right;
}

// Both tests are needed: after a quick release and second press the button may read as down again,
// but the queued release still ends this drag.
bool TTracker::IsMouseUp() { return !IsMouseButtonStillDown() || ReleaseIsQueued(); }

void TTracker::SetFeedbackColour(TScene* s) {
    TTavrinGDI::Get().SetDrawColor(s != nullptr && s->IsBusy() ? &kBlackRGB : &kSelectionColour);
}

void TTracker::SetFeedbackFont(int16_t size) {
    TFontFace face;
    face.SetDefaultFamily();
    face.SetSize(size);
    face.ApplyToPort(1.0);
}

// Measures in whatever font is current, so SetFeedbackFont has to come first. With ascent 9,
// descent 2 and leading 1 the height is 12 and the offset is 9 down, 0 across.
void TTracker::MeasureSizeLabel(int16_t& width, int16_t& height, QDPoint& offset) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    LStr255 sample;
    sample.AssignRaw("~360WW", 6);
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    width = int16_t(gdi.MeasurePString(sample.PStringPtr()));
    height = int16_t(metrics.ascent + metrics.descent + metrics.leading);
    offset = QDPoint{metrics.ascent, 0};
}

void TTracker::RedrawSceneNow(bool overlay) {
    // The previous value is put back, not null, so a redraw nested in another leaves the outer
    // tracker in place. With overlay false the pointer is left as it was.
    TTracker* saved = gOverlayTracker;
    if (overlay) gOverlayTracker = this;
    scene->SetDrawingMode(kInteractiveDrawing);
    scene->DrawNow();
    scene->SetDrawingMode(kNormalDrawing);
    gOverlayTracker = saved;
}

void TTracker::RunDragLoop() {
    scene->EstablishFocus(nullptr);
    BeginTrack();
    // A plain click, or a tool that reports the button up at once, gets one ContinueTrack with
    // equal points and no feedback. startPoint is then cut to whole pixels for EndTrack.
    if (IsMouseUp()) {
        const QDPoint anchor = Anchor();
        ContinueTrack(anchor, anchor, true);
        startPoint = FPoint{float(anchor.v), float(anchor.h)};
        EndTrack();
        return;
    }
    // A start outside the usual range makes the first pass count as movement, so the feedback
    // appears before the mouse is moved.
    QDPoint last{-1, -1};
    QDPoint previous{-1, -1};
    bool firstDraw = true;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    while (!IsMouseUp()) {
        scene->EstablishFocus(nullptr);
        QDPoint mouse;
        scene->GetLocalMousePoint(mouse);
        bool moved = mouse.v != last.v || mouse.h != last.h;
        last = mouse;
        // The point handed on always differs from the anchor.
        if (float(mouse.v) == startPoint.v && float(mouse.h) == startPoint.h) ++mouse.h;
        const QDPoint anchor = Anchor();
        ConstrainPoint(anchor, mouse);
        // The constrained point can change while the mouse rests, for instance when Ctrl switches
        // a tool's snapping, and the feedback has to follow it.
        if (mouse.v != previous.v || mouse.h != previous.h) moved = true;
        ContinueTrack(anchor, mouse, moved);
        if (moved && HasFeedback()) {
            // The order matters: the old shape is erased first, so that labels which save the
            // pixels beneath them do not save the shape too. The first pass has nothing to erase,
            // and drawing there would leave a stray shape.
            SetTransfer(kExclusiveOrTransfer);
            if (!firstDraw) DrawFeedback(anchor, previous);   // drawn again, it is erased
            SetTransfer(kNormalTransfer);
            firstDraw = false;
            gdi.ResetPen();
            DrawLabels(anchor, mouse);
            gdi.SetDrawColor(&kBlackRGB);
            SetTransfer(kExclusiveOrTransfer);
            DrawFeedback(anchor, mouse);
            SetTransfer(kNormalTransfer);
            Sleep(kFeedbackPauseMs);
        }
        // If nothing moved, mouse already equals previous, so previous still names the shape on
        // the window.
        previous = mouse;
    }
    // Erases the last shape before EndTrack, where tools may put saved pixels back.
    if (HasFeedback() && !firstDraw) {
        SetTransfer(kExclusiveOrTransfer);
        DrawFeedback(Anchor(), previous);
        SetTransfer(kNormalTransfer);
    }
    EndTrack();
}

// ---- clipping ----

TClipToScene::TClipToScene(TScene& scene) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectPaneDC(&scene);
    QDRect frame;
    scene.GetFrameRectLocal(frame);
    // Saved before the clip is narrowed, because IntersectClipRect can only shrink the region;
    // restoring this state is what widens it again.
    mSaved = gdi.SaveDCState();
    if (HDC dc = gdi.CurrentDC()) {
        const RECT clip = gdi.ToWindowsRect(frame);
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    }
}

TClipToScene::~TClipToScene() { TTavrinGDI::Get().RestoreDCState(mSaved); }

// ---- TXTracker ----

TXTracker::TXTracker(QDPoint point, TScene* inScene)
    : TTracker(point, inScene), ownerScene(inScene), projector(&inScene->GetProjector()) {}

void TXTracker::BeginTrack() {
    scene->EstablishFocus(nullptr);
    viewRect = scene->GetViewRectF();
    // The frame pass keeps its surface in the pane's own coordinates.
    QDRect frame;
    scene->GetFrameRectLocal(frame);
    TTavrinGDI::Get().SelectPaneDC(scene);
    scene->HoldOffscreenBuffer(frame, QDPoint{});
    rate = projector->GetRadiansPerPixel();
}

// Releases the buffer held in BeginTrack. RunDragLoop reaches EndTrack on both of its exits, so a
// derived tool that overrides either method has to keep the pair matched.
void TXTracker::EndTrack() {
    scene->ForceFullRedraw();
    TTavrinGDI::Get().SelectPaneDC(scene);
    scene->ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
    projector->BroadcastGazeSettled();
}
