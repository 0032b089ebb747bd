// What the scene draws into its frames besides the layers: the border of a printed sky,
// the highlight while something is dragged over the view, and the drawing-time totals.
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {
const TRGBColor kBlack{0, 0, 0};
const TRGBColor kDropHighlight{uint16_t(0.2 * 65535.0), uint16_t(0.6 * 65535.0), 0xFFFF};
}  // namespace

// The observer's ground pictures have no resources yet: only a printed sky's black border.
void TScene::DrawGroundPicture(const QDRect&) {
    if (!mPrinting) return;
    QDRect frame;
    GetFrameRect(frame);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{float(mPrintScaleH), float(mPrintScaleH)});
    gdi.SetDrawColor(&kBlack);
    gdi.OutlineRect(FRect{float(frame.top), float(frame.left), float(frame.bottom), float(frame.right)});
}

// A frame border width + 1 pixels thick, inside the view.
void TScene::DrawDropHighlight() {
    if (!mDropHover) return;
    FRect rect = GetViewRectF();
    if (!IsOpenGLActive()) {
        rect.bottom -= 1.0f;
        rect.right -= 1.0f;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&kDropHighlight);
    gdi.SetPenSize(FPoint{1.0f, 1.0f});
    for (int32_t i = 0; i < mBorderWidth + 1; ++i) {
        gdi.MovePenToF(FPoint{rect.top, rect.left});
        gdi.DrawLineToF(FPoint{rect.top, rect.right});
        gdi.DrawLineToF(FPoint{rect.bottom, rect.right});
        gdi.DrawLineToF(FPoint{rect.bottom, rect.left});
        gdi.DrawLineToF(FPoint{rect.top, rect.left});
        rect.top += 1.0f;
        rect.left += 1.0f;
        rect.bottom -= 1.0f;
        rect.right -= 1.0f;
    }
}

void TScene::ReportDrawingTotals() {
    TFrameStatistics* statistics = GetFrameStatistics();
    if (statistics == nullptr) return;
    statistics->AddTextLine("Totals");
    statistics->AddValueLine("Overhead", mIntervalMilliseconds - mDrawMilliseconds, false);
    statistics->AddValueLine("Entire Scene ->", mDrawMilliseconds, true);
}
