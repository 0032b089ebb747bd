/*
 * Measures the angle from the pressed point to the pointer while the button is held. BeginTrack
 * fixes startDirection and, if the press snapped, startObject; MeasureTo reads both, so it depends
 * on BeginTrack having run. MeasureTo turns an end point into readout, and DrawReadoutLines paints
 * whatever readout holds. The drawing takes one of two routes: with GDI the drag loop calls
 * DrawFeedback and DrawLabels, with OpenGL ContinueTrack redraws the scene and DrawOverlay adds
 * the line and text. readoutLabel exists only on the GDI route, and DrawLabels and EndTrack test
 * it to tell the two apart.
 */
#include "scene/tracking/separation_tool.h"

#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/localizer.h"
#include "foundation/values/rgb_color.h"
#include "location/location.h"
#include "render/colour/float_colour.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/blitter.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/view/projector.h"
#include "scene/view/separation_readout.h"

namespace {

constexpr uint16_t kControlHeld = 0x1000;
constexpr int16_t kReadoutFontSize = 12;
constexpr uint16_t kPositionAngleDarker = 0x2222;
const TRGBColor kSelectionColour{0xFFFF, 0xFFFF, 0};

bool ControlHeld() { return (TWindowsOS::GetModifierFlags() & kControlHeld) != 0; }

// Each channel stops at zero instead of wrapping: 0xFFFF less 0x2222 gives 0xDDDD, while a blue of
// 0 stays 0 and does not become 0xDDDE.
TRGBColor Darker(TRGBColor c, uint16_t by) {
    auto down = [by](uint16_t v) { return uint16_t(v > by ? v - by : 0); };
    return TRGBColor{down(c.Red()), down(c.Green()), down(c.Blue())};
}


}  // namespace

TAngularSeparation::TAngularSeparation(QDPoint point, TScene* scene)
    : TTracker(point, scene), ownerScene(scene), endPoint(ToFPoint(point)) {}

// Defined here because the header only forward-declares TSelection and TBlitter, and the
// unique_ptr members need the complete types to delete them.
TAngularSeparation::~TAngularSeparation() = default;

bool TAngularSeparation::HasFeedback() { return !scene->IsOpenGLActive(); }

bool TAngularSeparation::IsMouseUp() { return !startValid || TTracker::IsMouseUp(); }

// Callers may use the position in at only when an object comes back; on a null return it may be
// unset or belong to an object that was turned down.
std::unique_ptr<TSelection> TAngularSeparation::SnappedObjectAt(FPoint point, FPoint& at) {
    if (ControlHeld()) return nullptr;
    double distance = 0.0;
    std::unique_ptr<TSelection> object = scene->FindObjectAt(point.h, point.v, distance, false);
    if (!object) return nullptr;
    TCartesian direction;
    object->GetDirection(scene->GetSituation(), direction, 0.0);
    if (!scene->GetProjector().ProjectFromFrame(kFrameJ2000, direction, at)) return nullptr;
    // The distance is taken to the object's own projected position, so the hit test alone does not
    // decide. An offset of 3 across and 4 down counts as 5 pixels, and a distance equal to the
    // limit still snaps.
    if (std::hypot(double(at.h - point.h), double(at.v - point.v)) > kSeparationSnapPixels) return nullptr;
    return object;
}

void TAngularSeparation::BeginTrack() {
    FPoint at;
    startObject = SnappedObjectAt(startPoint, at);
    if (startObject) {
        startObject->GetDirection(scene->GetSituation(), startDirection, 0.0);
        startValid = true;
        startPoint = at;   // the start moves onto the object
    } else {
        startValid = scene->GetProjector().UnprojectToFrame(kFrameJ2000, startPoint, startDirection);
    }
    // Measured on both routes, since lineHeight also spaces the text in an OpenGL frame, and
    // before Allocate, which needs the size.
    MeasureReadout();
    if (scene->IsOpenGLActive()) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SelectPaneDC(scene);
    readoutLabel = std::make_unique<TBlitter>();
    readoutLabel->Allocate(readoutWidth, readoutHeight);
}

void TAngularSeparation::MeasureReadout() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    SetFeedbackFont(kReadoutFontSize);
    LStr255 widest, angle;
    // Pi is the largest angle two directions can make, so it serves as the sample, with a W added
    // as spare room. The box is sized once and keeps that size for the whole drag.
    FormatSeparation(kAnglePi, widest);
    widest.AppendChar('W');
    FormatPositionAngle(kAnglePi, angle);
    angle.AppendChar('W');
    readoutWidth = int16_t(std::max(gdi.MeasurePString(widest.PStringPtr()), gdi.MeasurePString(angle.PStringPtr())));
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    lineHeight = int16_t(metrics.ascent + metrics.descent + metrics.leading);
    // With ascent 11, descent 3 and no leading a line is 14 high, so the box is 47 high for three
    // lines and 33 for two.
    readoutHeight = int16_t((IsPositionAngleOffered() ? 3 : 2) * lineHeight + 5);
    // The pen sits on the baseline, so the box starts one ascent above it.
    readoutOffset = QDPoint{metrics.ascent, 0};
}

void TAngularSeparation::ConstrainPoint(QDPoint anchor, QDPoint& point) {
    TTracker::ConstrainPoint(anchor, point);
    FPoint at;
    // Snapping follows the clamp, so the object's position is the one that stands. The fraction is
    // cut off (120.7 becomes 120), but MeasureTo snaps again and takes its direction from the
    // object, not from this rounded point.
    if (SnappedObjectAt(ToFPoint(point), at)) point = QDPoint{int16_t(at.v), int16_t(at.h)};
}

void TAngularSeparation::ContinueTrack(QDPoint, QDPoint point, bool moved) {
    // Stored before the redraw because DrawOverlay reads endPoint while that frame is drawn.
    endPoint = ToFPoint(point);
    if (DrawsInScene() && (GetScenePreferences().liveDrag || moved || scene->IsFullRedrawPending()))
        RedrawSceneNow(true);
}

// The loop erases the line by drawing it again, so the result must depend only on startPoint and
// the given point; anything else that changed between the two calls would leave marks behind.
void TAngularSeparation::DrawFeedback(QDPoint anchor, QDPoint point) {
    if (!SeparationLineShown(startPoint, ToFPoint(point))) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(int16_t(startPoint.h), int16_t(startPoint.v));
    gdi.DrawLineTo(point.h, point.v);
    (void)anchor;
}

// Builds the result in a local and stores it whole at the end, so no line from an earlier end
// point survives in readout.
void TAngularSeparation::MeasureTo(FPoint point) {
    TSeparationReadout r;
    FPoint at;
    std::unique_ptr<TSelection> endObject = SnappedObjectAt(point, at);
    if (endObject) {
        endObject->GetDirection(scene->GetSituation(), r.endDirection, 0.0);
        r.endValid = true;
    } else {
        r.endValid = scene->GetProjector().UnprojectToFrame(kFrameJ2000, point, r.endDirection);
    }
    r.lineShown = SeparationLineShown(startPoint, point);
    r.pen = SeparationReadoutPosition(startPoint, point, lineHeight);
    if (r.endValid) FormatSeparation(AngleBetween(startDirection, r.endDirection, false), r.lines[0]);
    else NoSeparationText(r.lines[0]);
    r.count = 1;
    if (r.lineShown && r.endValid && IsPositionAngleOffered())
        FormatPositionAngle(PositionAngle(startDirection, r.endDirection), r.lines[r.count++]);
    TCartesian from, to;
    // The count packs the lines without gaps: the distance lands in lines[2] after a position
    // angle and in lines[1] without one. It needs an object at both ends, each able to give a
    // position.
    if (startObject && endObject && startObject->GetPosition(from, scene->GetSituation()) &&
        endObject->GetPosition(to, scene->GetSituation())) {
        TCartesian between;
        FormatSeparationDistance(TCartesian::Subtract(between, to, from).Length() * kMetresPerAU,
                                 r.lines[r.count++]);
    }
    readout = r;
}

void TAngularSeparation::DrawReadoutLines() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    SetFeedbackFont(kReadoutFontSize);
    const bool busy = scene->IsBusy() && !DrawsInScene();
    const TRGBColor first = busy ? kBlackRGB : kSelectionColour;
    const TRGBColor second = busy ? kBlackRGB : Darker(kSelectionColour, kPositionAngleDarker);
    for (int32_t i = 0; i < readout.count; ++i) {
        gdi.SetDrawColor(i == 1 ? &second : &first);
        gdi.MovePenTo(int16_t(readout.pen.h), int16_t(readout.pen.v + i * lineHeight));
        gdi.DrawPString(readout.lines[i].PStringPtr());
    }
}

void TAngularSeparation::DrawLabels(QDPoint, QDPoint point) {
    if (!readoutLabel) return;
    const TClipToScene clip(*scene);
    // The old pixels go back before the new place is grabbed; the other way round, the old text
    // would be saved as background wherever the two boxes overlap.
    readoutLabel->BlitToWindow();
    MeasureTo(ToFPoint(point));
    if (!readout.lineShown) return;
    // The grab starts at the box's top left corner: a pen at v 100 with ascent 11 gives a top of
    // 89.
    readoutLabel->GrabFromWindow(int32_t(readout.pen.v) - readoutOffset.v, int32_t(readout.pen.h) - readoutOffset.h);
    DrawReadoutLines();
}

void TAngularSeparation::DrawOverlay(TScene* drawn) {
    if (drawn != scene) return;
    MeasureTo(endPoint);
    if (!readout.lineShown) return;
    TTavrinGDI::Get().DrawLine(startPoint, endPoint, TFloatColour(1.0f, 1.0f, 0.0f, 1.0f), 1.0f, 0xFFFF);
    DrawReadoutLines();
}

void TAngularSeparation::EndTrack() {
    if (readoutLabel) {
        {
            // The inner block ends the clip, and so restores the device context, before the buffer
            // is released. The loop has already erased the line by now.
            const TClipToScene clip(*scene);
            readoutLabel->BlitToWindow();
        }
        readoutLabel.reset();
    } else if (DrawsInScene()) {
        RedrawSceneNow(false);   // the last frame still shows the line
    }
}
