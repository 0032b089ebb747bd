// What the scene draws into its frames besides the layers: the pole markers while the view
// is dragged, the border of a printed sky, the highlight while something is dragged over the
// view, and the drawing-time totals.
#include "foundation/core/lstring.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

#include <string>

namespace {
const TRGBColor kBlack{0, 0, 0};
const TRGBColor kDropHighlight{uint16_t(0.2 * 65535.0), uint16_t(0.6 * 65535.0), 0xFFFF};
constexpr int16_t kTextureNames = 10174;
constexpr int16_t kImageFormatCopy = 256;

// The two markers live as long as the program; their pictures load on first need.
TTexture& PoleMarker(int pole) {
    static TTexture markers[2];
    return markers[pole];
}

}  // namespace

void ReleasePoleMarkers() {
    for (int pole = 0; pole < 2; ++pole) PoleMarker(pole).ReleaseImage();
}

void TScene::DrawFixedTexture(const QDRect& updateRect) {
    const TCartesian poles[2] = {TCartesian(0.0, 0.0, 1.0), TCartesian(0.0, 0.0, -1.0)};
    for (int pole = 0; pole < 2; ++pole) {
        VPoint point;
        if (!mProjector->ProjectBaseVectorToVPoint(poles[pole], point)) continue;
        if (point.v < updateRect.top || point.v >= updateRect.bottom || point.h < updateRect.left ||
            point.h >= updateRect.right)
            continue;
        TTexture& marker = PoleMarker(pole);
        if (!marker.IsLoaded()) {
            const LStr255 name(kTextureNames, int16_t(18 + pole));
            marker.LoadFromDataFolder(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()).c_str());
        }
        const QDPoint extent = marker.GetScaledExtent();
        QDRect rect;
        rect.top = int16_t(point.v - extent.v / 2);
        rect.left = int16_t(point.h - extent.h / 2);
        rect.bottom = int16_t(rect.top + extent.v);
        rect.right = int16_t(rect.left + extent.h);
        marker.DrawAt(rect, kImageFormatCopy);
    }
}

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
