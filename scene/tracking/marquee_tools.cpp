/*
 * Runs the rubber-band rectangle of the capture tools, from the first press to the capture. The
 * base tracker saves the pen state and creates two blitters in BeginTrack, keeps the current
 * rectangle in marqueeRect, and puts the window background and pen back in EndTrack. The derived
 * trackers call that EndTrack first and then hand the finished rectangle to the scene. Outline and
 * labels are erased differently: the outline by drawing it again in exclusive-or, the labels by
 * copying back the pixels saved beneath them.
 */
#include "scene/tracking/marquee_tools.h"

#include <windows.h>

#include "foundation/core/lstring.h"
#include "foundation/os/windows_os.h"
#include "foundation/values/rgb_color.h"
#include "render/surface/blitter.h"
#include "scene/pane/scene.h"
#include "scene/view/marquee_box.h"
#include "toolbox/clock.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr uint16_t kControlHeld = 0x1000;
constexpr int16_t kLabelFontSize = 12;
constexpr int16_t kLabelGap = 5;
constexpr int16_t kPatternXorMode = 10;
constexpr int16_t kNormalMode = 1;
// At 60 ticks a second, 4 ticks make the 15 steps a second of the crawl.
constexpr uint32_t kStillPassTicks = 4;
constexpr DWORD kStillSleepMs = 20;
const uint8_t kHalfGrey[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

bool ControlHeld() { return (TWindowsOS::GetModifierFlags() & kControlHeld) != 0; }


}  // namespace

// The four strips must not overlap, as a pixel drawn twice in exclusive-or vanishes. For a
// rectangle 20 wide and 10 high they cover 20, 9, 9 and 18 pixels: 56, the whole border once.
void OutlineWithPattern(const uint8_t (&pattern)[8], const QDRect& r) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawMode(kPatternXorMode);
    gdi.SetPenPattern(pattern);
    gdi.SetDrawColor(&kBlackRGB);
    const float top = r.top, left = r.left, bottom = r.bottom, right = r.right;
    gdi.FillRectNoOutline(FRect{top, left, top + 1.0f, right});
    gdi.FillRectNoOutline(FRect{top + 1.0f, left, bottom, left + 1.0f});
    gdi.FillRectNoOutline(FRect{top + 1.0f, right - 1.0f, bottom, right});
    gdi.FillRectNoOutline(FRect{bottom - 1.0f, left + 1.0f, bottom, right - 1.0f});
    gdi.SetDrawMode(kNormalMode);
}

// ---- the marquee ----

TMarqueeTracker::TMarqueeTracker(QDPoint point, TScene* scene) : TTracker(point, scene), ownerScene(scene) {}

// Defined here, where TBlitter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete.
TMarqueeTracker::~TMarqueeTracker() = default;

// Gives the rectangle of the latest ContinueTrack; its sides came from whole pixels, so the casts
// lose nothing.
QDRect TMarqueeTracker::GetMarqueeRect() const {
    return QDRect{int16_t(marqueeRect.top), int16_t(marqueeRect.left), int16_t(marqueeRect.bottom),
                  int16_t(marqueeRect.right)};
}

void TMarqueeTracker::BeginTrack() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    savedPenState = gdi.ReadPenState();
    gdi.ResetPen();
    SetFeedbackFont(kLabelFontSize);
    widthLabel = std::make_unique<TBlitter>();
    heightLabel = std::make_unique<TBlitter>();
    MeasureSizeLabel(labelWidth, labelHeight, labelOffset);
    widthLabel->Allocate(labelWidth, labelHeight);
    heightLabel->Allocate(labelWidth, labelHeight);
}

void TMarqueeTracker::ContinueTrack(QDPoint anchor, QDPoint point, bool moved) {
    const QDRect r = MarqueeRectOf(anchor, point);
    marqueeRect = FRect(r);
    if (moved) return;
    // The pointer rests: the dashes crawl, at most 15 steps a second.
    OutlineWithPattern(MarqueePattern(), r);
    // The pattern may turn only between the two drawings: the one above wipes the outline in the
    // old phase, the one below draws it in the new. Turned earlier, the old dashes would not
    // cancel.
    RotateMarqueePattern(MarqueePattern());
    OutlineWithPattern(MarqueePattern(), r);
    // The unsigned difference stays right even when the tick counter wraps.
    const uint32_t start = TickCount();
    while (TickCount() - start < kStillPassTicks) Sleep(kStillSleepMs);
}

void TMarqueeTracker::ConstrainPoint(QDPoint anchor, QDPoint& point) {
    TTracker::ConstrainPoint(anchor, point);
    if (!ControlHeld()) point = SnapMarqueePoint(anchor, point);
}

void TMarqueeTracker::DrawFeedback(QDPoint anchor, QDPoint point) {
    OutlineWithPattern(MarqueePattern(), MarqueeRectOf(anchor, point));
}

void TMarqueeTracker::PutLabel(TBlitter& saved, int16_t side, int16_t v, int16_t h) {
    // The background is saved before the size test, so even a side too small for a number leaves
    // valid pixels for the next restore.
    saved.GrabFromWindow(v - labelOffset.v, h - labelOffset.h);
    if (side <= kSmallestMarqueeSide) return;
    LStr255 text;
    text.AssignLong(side);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(h, v);
    gdi.DrawPString(text.PStringPtr());
}

void TMarqueeTracker::DrawLabels(QDPoint anchor, QDPoint point) {
    if (!widthLabel || !heightLabel) return;
    const QDRect r = MarqueeRectOf(anchor, point);
    const int16_t width = int16_t(r.right - r.left), height = int16_t(r.bottom - r.top);
    const TClipToScene clip(*scene);
    // Both old labels are wiped before either new background is saved; otherwise old digits would
    // be saved as background and come back later.
    widthLabel->BlitToWindow();
    heightLabel->BlitToWindow();
    SetFeedbackColour(scene);
    SetFeedbackFont(kLabelFontSize);
    // For top 100, left 40, bottom 180, right 160 the width 120 goes at v 95, h 100, and the
    // height 80 at v 140, h 165.
    PutLabel(*widthLabel, width, int16_t(r.top - kLabelGap), int16_t(r.left + width / 2));
    PutLabel(*heightLabel, height, int16_t(r.top + height / 2), int16_t(r.right + kLabelGap));
}

void TMarqueeTracker::EndTrack() {
    {
        const TClipToScene clip(*scene);
        for (std::unique_ptr<TBlitter>* label : {&widthLabel, &heightLabel}) {
            if (*label) (*label)->BlitToWindow();
            // With the blitters gone, a later DrawLabels returns at once.
            label->reset();
        }
    }
    TTavrinGDI::Get().ApplyPenState(savedPenState);
}

// ---- the picture marquee ----

void TPictCmd::EndTrack() {
    // The base call takes the labels off the window before the capture is requested.
    TMarqueeTracker::EndTrack();
    const QDRect r = GetMarqueeRect();
    if (MarqueeCaptures(r)) ownerScene->SetCapturePending(r);
}

// ---- the movie marquee ----

TQuickTimeCmd::TQuickTimeCmd(QDPoint point, TScene* scene) : TMarqueeTracker(point, scene) {
    QDRect frame;
    scene->GetFrameRect(frame);
    // Keeps room below the rectangle for the movie strip inside the frame.
    maxBottom = float(frame.bottom - kMovieStripHeight);
}

void TQuickTimeCmd::ConstrainPoint(QDPoint anchor, QDPoint& point) {
    // Goes past TMarqueeTracker's version so that the bottom limit comes before the snapping;
    // limiting afterwards could break the snapped height.
    TTracker::ConstrainPoint(anchor, point);
    if (point.v > maxBottom) point.v = int16_t(maxBottom);
    if (!ControlHeld()) point = SnapMarqueePoint(anchor, point);
}

void TQuickTimeCmd::DrawFeedback(QDPoint anchor, QDPoint point) {
    const QDRect r = MarqueeRectOf(anchor, point);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenPattern(kHalfGrey);
    gdi.SetDrawColor(&kBlackRGB);
    gdi.OutlineRect(FRect{float(r.bottom), float(r.left), float(r.bottom + kMovieStripHeight), float(r.right)});
    TMarqueeTracker::DrawFeedback(anchor, point);
}

void TQuickTimeCmd::EndTrack() {
    TMarqueeTracker::EndTrack();
    const QDRect r = GetMarqueeRect();
    // A rectangle too small to capture ends silently; one large enough but not accepted for a
    // movie beeps.
    if (!MarqueeCaptures(r)) return;
    if (MovieMarqueeAccepted(r)) ownerScene->StartMovieRecording(r);
    else SystemBeep();
}
