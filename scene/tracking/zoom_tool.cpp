/*
 * Zooms in on a box dragged over the view, or zooms out at a click. ContinueTrack keeps the two
 * corners and the box between them; EndTrack turns that box into a new centre and scale, or takes
 * one zoom step about the start point if the box is too small. DrawFeedback and DrawLabels show
 * the box and its side lengths on the window with save-under, while DrawOverlay draws the same
 * inside a scene frame. BeginTrack must come first, as it creates the label buffers and their
 * size.
 */
#include "scene/tracking/zoom_tool.h"

#include "foundation/core/lstring.h"
#include "foundation/time/localizer.h"
#include "framework/controls/gray_ramp.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/blitter.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"
#include "toolbox/sound.h"

namespace {

constexpr int16_t kLabelFontSize = 9;
constexpr int16_t kLabelGap = 5;   // pixels between a label and the box
constexpr int8_t kBoxGrey = 6;     // grey-ramp entry of the box drawn inside a frame
constexpr int16_t kZoomInSound = 9014;
constexpr int16_t kZoomOutSound = 9015;
const uint8_t kHalfGrey[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

float Width(const FRect& r) { return r.right - r.left; }
float Height(const FRect& r) { return r.bottom - r.top; }


}  // namespace

TZoomCmd::TZoomCmd(QDPoint point, TScene* scene, bool zoomOut)
    : TTracker(point, scene), ownerScene(scene), zoomOut(zoomOut), currentPoint(ToFPoint(point)) {
    // Following stops as soon as the tool is built, so it has ended even if the drag turns out to
    // be a plain click.
    scene->SetTrackedObject(nullptr, false, false, false);
}

TZoomCmd::~TZoomCmd() = default;

void TZoomCmd::BeginTrack() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    GrafPtr saved = nullptr;
    gdi.GetToolboxPort(saved);
    // The font is set before MeasureSizeLabel runs, because that measures in the current font and
    // the buffers take their size from it.
    SetFeedbackFont(kLabelFontSize);
    gdi.SelectPaneDC(scene);
    gdi.SelectToolboxPort(saved);
    widthLabel = std::make_unique<TBlitter>();
    heightLabel = std::make_unique<TBlitter>();
    MeasureSizeLabel(labelWidth, labelHeight, labelOffset);
    widthLabel->Allocate(labelWidth, labelHeight);
    heightLabel->Allocate(labelWidth, labelHeight);
}

void TZoomCmd::ContinueTrack(QDPoint anchor, QDPoint point, bool moved) {
    startPoint = ToFPoint(anchor);
    currentPoint = ToFPoint(point);
    // Without movement the old box still holds. A plain click arrives with moved true, so EndTrack
    // finds a box made from this press in that case too.
    if (!moved) return;
    zoomRect = ZoomBoxOf(startPoint, currentPoint);
    if (scene->IsOpenGLActive()) RedrawSceneNow(true);
}

// For zooming out this ends the drag before the first loop pass; RunDragLoop goes straight through
// ContinueTrack to EndTrack.
bool TZoomCmd::IsMouseUp() { return zoomOut || TTracker::IsMouseUp(); }

void TZoomCmd::DrawFeedback(QDPoint anchor, QDPoint point) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Set on every call, since the loop resets the pen between erasing the old box and drawing the
    // new one.
    gdi.SetPenPattern(kHalfGrey);
    gdi.OutlineRect(ZoomBoxOf(ToFPoint(anchor), ToFPoint(point)));
}

void TZoomCmd::PutLabel(TBlitter& saved, float side, int16_t v, int16_t h) {
    // Grabbed even when no text follows, so that the next blit puts back the pixels of this place
    // and not those under an earlier label.
    saved.GrabFromWindow(v - labelOffset.v, h - labelOffset.h);
    if (side <= kSmallestZoomBoxSide) return;
    LStr255 text;
    ZoomBoxLabel(side, scene->GetProjector().GetRadiansPerPixel(), text);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(h, v);
    gdi.DrawPString(text.PStringPtr());
}

void TZoomCmd::DrawLabels(QDPoint anchor, QDPoint point) {
    if (!widthLabel || !heightLabel) return;
    const FRect r = ZoomBoxOf(ToFPoint(anchor), ToFPoint(point));
    const int16_t width = int16_t(Width(r)), height = int16_t(Height(r));
    const int16_t top = int16_t(r.top), left = int16_t(r.left), right = int16_t(r.right);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectPaneDC(scene);
    // Both old labels are removed before either new place is grabbed, so neither buffer saves the
    // other's old text.
    widthLabel->BlitToWindow();
    heightLabel->BlitToWindow();
    SetFeedbackColour(scene);
    // For a box with top 60, left 100, width 80 and height 40, the width label's pen goes to v 55,
    // h 140 and the height label's to v 80, h 185.
    PutLabel(*widthLabel, float(width), int16_t(top - kLabelGap), int16_t(left + width / 2));
    PutLabel(*heightLabel, float(height), int16_t(top + height / 2), int16_t(right + kLabelGap));
}

void TZoomCmd::DrawOverlay(TScene* drawn) {
    if (drawn != scene) return;
    const FRect r = ZoomBoxOf(startPoint, currentPoint);
    const double rate = scene->GetProjector().GetRadiansPerPixel();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    LStr255 text;
    // The sides are tested separately, so a long thin box can show one label. Nothing is saved
    // beneath the text, as the whole frame is drawn anew.
    if (Width(r) > kSmallestZoomBoxSide) {
        ZoomBoxLabel(Width(r), rate, text);
        gdi.MovePenTo(int16_t(r.left + Width(r) / 2.0f), int16_t(r.top - kLabelGap));
        SetFeedbackColour(scene);
        gdi.DrawPString(text.PStringPtr());
    }
    if (Height(r) > kSmallestZoomBoxSide) {
        ZoomBoxLabel(Height(r), rate, text);
        gdi.MovePenTo(int16_t(r.right + kLabelGap), int16_t(r.top + Height(r) / 2.0f));
        SetFeedbackColour(scene);
        gdi.DrawPString(text.PStringPtr());
    }
    const TRGBColor grey = GrayRampColour(kBoxGrey);
    gdi.SetDrawColor(&grey);
    gdi.OutlineRect(r);
}

void TZoomCmd::EndTrack() {
    for (std::unique_ptr<TBlitter>* label : {&widthLabel, &heightLabel}) {
        if (*label) (*label)->BlitToWindow();
        label->reset();
    }
    if (zoomOut) {
        PlaySoundResource(kZoomOutSound);
        scene->CentreOnScreenPoint(startPoint.h, startPoint.v);
        scene->ComputeZoomStep(false, true);
        return;
    }
    PlaySoundResource(kZoomInSound);
    // Both sides must exceed the limit; a long thin box counts as a click and falls through to the
    // single zoom step below.
    if (Width(zoomRect) > kSmallestZoomBoxSide && Height(zoomRect) > kSmallestZoomBoxSide) {
        const FPoint centre{zoomRect.top + Height(zoomRect) / 2.0f, zoomRect.left + Width(zoomRect) / 2.0f};
        TCartesian direction;
        // The box is in pixels of the present view, so its centre is converted to a direction
        // before the scale changes.
        if (centre.v >= 0.0f && centre.h >= 0.0f &&
            scene->GetProjector().UnprojectToFrame(kFrameJ2000, centre, direction))
            scene->CentreOn(direction, false, false, 0.0);
        // Applied even if the centre had no direction in the sky; the view then keeps its centre
        // and only the scale changes.
        ApplyBoxScale();
        return;
    }
    scene->CentreOnScreenPoint(startPoint.h, startPoint.v);
    scene->ComputeZoomStep(true, true);
}

void TZoomCmd::ApplyBoxScale() {
    QDRect frame;
    scene->GetFrameRect(frame);
    // Only the pane's size matters, so it is moved to the origin: a frame from 20 to 620 down and
    // 0 to 800 across becomes 600 high and 800 wide.
    const FRect pane(0.0f, 0.0f, float(frame.bottom - frame.top), float(frame.right - frame.left));
    // The rate is read before SetScale takes effect, so it is the one the box was drawn under.
    scene->GetProjector().SetScale(ZoomBoxScale(zoomRect, scene->GetProjector().GetRadiansPerPixel(), pane), true);
}
