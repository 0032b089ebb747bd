#pragma once
// The zoom tool: a box dragged over the sky fills the view, a click zooms one step in about
// the clicked point (with Ctrl one step out). The box's angular width and height stand
// beside it while it is dragged.
#include <memory>

#include "foundation/geometry/points_rects.h"
#include "scene/tracking/tracker.h"
#include "scene/view/zoom_box.h"

class TBlitter;

class TZoomCmd final : public TTracker {
public:
    TZoomCmd(QDPoint point, TScene* scene, bool zoomOut);
    ~TZoomCmd() override;

    void DrawOverlay(TScene* scene) override;
    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;
    void EndTrack() override;
    bool HasFeedback() override { return true; }
    void DrawFeedback(QDPoint anchor, QDPoint point) override;
    void DrawLabels(QDPoint anchor, QDPoint point) override;
    // A zoom out ends after its first step.
    bool IsMouseUp() override;

    const FRect& GetZoomRect() const { return zoomRect; }

private:
    // Saves what lies under a label box whose pen position is the point, and draws the label
    // there when the side is long enough.
    void PutLabel(TBlitter& saved, float side, int16_t v, int16_t h);
    void ApplyBoxScale();

    TScene* ownerScene;
    FRect zoomRect;
    bool zoomOut;
    FPoint currentPoint;
    std::unique_ptr<TBlitter> widthLabel;
    std::unique_ptr<TBlitter> heightLabel;
    QDPoint labelOffset;   // from the pen position to the box's top-left: (ascent, 0)
    int16_t labelWidth = 0;
    int16_t labelHeight = 0;
};
