#pragma once
// The capture marquees: a rectangle dragged over the view with a crawling dashed outline
// and its size in pixels beside it. The picture marquee captures the rectangle's picture
// at the next frame; the movie marquee starts a movie of it.
#include <memory>

#include "foundation/geometry/points_rects.h"
#include "render/port/tavrin_gdi.h"
#include "scene/tracking/tracker.h"

class TBlitter;

class TMarqueeTracker : public TTracker {
public:
    TMarqueeTracker(QDPoint point, TScene* scene);
    ~TMarqueeTracker() override;

    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;
    void EndTrack() override;
    // Into the frame, then (without Ctrl) the sides at multiples of 4 pixels.
    void ConstrainPoint(QDPoint anchor, QDPoint& point) override;
    bool HasFeedback() override { return true; }
    void DrawFeedback(QDPoint anchor, QDPoint point) override;
    void DrawLabels(QDPoint anchor, QDPoint point) override;

    QDRect GetMarqueeRect() const;

protected:
    void PutLabel(TBlitter& saved, int16_t side, int16_t v, int16_t h);

    FRect marqueeRect;
    TScene* ownerScene;
    ToolboxPenState savedPenState{};
    std::unique_ptr<TBlitter> widthLabel;
    std::unique_ptr<TBlitter> heightLabel;
    QDPoint labelOffset;
    int16_t labelWidth = 0;
    int16_t labelHeight = 0;
};

class TPictCmd final : public TMarqueeTracker {
public:
    using TMarqueeTracker::TMarqueeTracker;
    void EndTrack() override;
};

class TQuickTimeCmd final : public TMarqueeTracker {
public:
    TQuickTimeCmd(QDPoint point, TScene* scene);
    void ConstrainPoint(QDPoint anchor, QDPoint& point) override;
    void DrawFeedback(QDPoint anchor, QDPoint point) override;
    void EndTrack() override;

private:
    float maxBottom;
};

// The dashed outline, drawn in pattern exclusive-or: drawn twice it is gone.
void OutlineWithPattern(const uint8_t (&pattern)[8], const QDRect& rect);
