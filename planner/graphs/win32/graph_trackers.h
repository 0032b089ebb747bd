#pragma once
// The graph pane's two presses: a drag that moves the scene's time so that the curves
// follow the mouse, and a click on the zoom control that zooms the span by one step.
#include "foundation/geometry/points_rects.h"

class TGraphView;

class TGraphTracker {
public:
    TGraphTracker(QDPoint start, TGraphView& pane) : mStart(start), mPane(pane) {}
    virtual ~TGraphTracker() = default;
    TGraphTracker(const TGraphTracker&) = delete;
    TGraphTracker& operator=(const TGraphTracker&) = delete;

    virtual void BeginTrack() = 0;
    virtual void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) = 0;
    virtual void EndTrack() {}
    // The button is down and its release is not waiting in the queue.
    virtual bool IsMouseStillDown();
    // One press: begin, follow the pointer while the button is down, end.
    void Run();

protected:
    QDPoint mStart;
    TGraphView& mPane;
};

class TTimeTracker : public TGraphTracker {
public:
    TTimeTracker(QDPoint start, TGraphView& pane) : TGraphTracker(start, pane) {}
    void BeginTrack() override;
    // The time is recomputed from the press, so returning to its column restores it.
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;

private:
    double mStartDay = 0.0;
    QDPoint mLast;
};

class TZoomTracker : public TGraphTracker {
public:
    TZoomTracker(const QDRect& control, QDPoint start, TGraphView& pane);
    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;
    // Never repeats: a press is one zoom step, taken where it was pressed.
    bool IsMouseStillDown() override { return false; }

private:
    QDRect mLeftHalf, mRightHalf;
};
