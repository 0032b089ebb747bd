#pragma once
// One press-drag-release of the mouse in a view, turned into a change of the view, of the
// observer, or into a measurement or capture. A click operation builds the tracker with the
// mouse-down point, runs the drag loop and destroys it: a tracker lives as long as one drag.
// The loop polls the pointer and the button (it does not wait for events) and runs no pass
// of the main loop, so the tools redraw the scene themselves.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

class TProjector;
class TScene;

class TTracker {
public:
    TTracker(QDPoint point, TScene* scene);
    virtual ~TTracker() = default;
    TTracker(const TTracker&) = delete;
    TTracker& operator=(const TTracker&) = delete;

    // Drawn by the scene near the end of a frame while this tracker redraws it (OpenGL).
    virtual void DrawOverlay(TScene*) {}
    virtual void BeginTrack() = 0;
    virtual void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) = 0;
    virtual void EndTrack() {}
    // Clamps the point into the scene's frame, both edges included.
    virtual void ConstrainPoint(QDPoint anchor, QDPoint& point);
    virtual bool HasFeedback() { return false; }
    virtual void DrawFeedback(QDPoint, QDPoint) {}
    virtual void DrawLabels(QDPoint, QDPoint) {}
    // The button is up, or its release is waiting in the queue (left there for the loop).
    virtual bool IsMouseUp();
    // Black while the scene is being drawn, else the selection colour.
    virtual void SetFeedbackColour(TScene* scene);
    virtual void SetFeedbackFont(int16_t size);

    void RunDragLoop();

    FPoint GetStartPoint() const { return startPoint; }

    // The tracker whose overlay the scene draws in its frames; null except around an
    // immediate redraw made by a tool.
    static TTracker* GetOverlayTracker();

protected:
    QDPoint Anchor() const { return startPoint.ToQDPoint(); }
    // drawDetail 2, a frame drawn now, drawDetail 1; with overlay this tracker draws its
    // overlay in that frame.
    void RedrawSceneNow(bool overlay);
    // The box of a size label ("~360WW") in the port's font, and the pen's offset in it.
    static void MeasureSizeLabel(int16_t& width, int16_t& height, QDPoint& offset);

    FPoint startPoint;
    TScene* scene;
};

// The window's drawing clipped to the scene's frame while it lives, so that save-under near
// the view's edges puts nothing back outside it.
class TClipToScene {
public:
    explicit TClipToScene(TScene& scene);
    ~TClipToScene();
    TClipToScene(const TClipToScene&) = delete;
    TClipToScene& operator=(const TClipToScene&) = delete;

private:
    int mSaved = 0;
};

// A tracker that redraws the whole scene while the mouse moves.
class TXTracker : public TTracker {
public:
    TXTracker(QDPoint point, TScene* scene);

    void BeginTrack() override;
    void EndTrack() override;

protected:
    FRect viewRect;
    TScene* ownerScene;
    TProjector* projector;
    double rate = 0.0;   // radians per pixel when the drag began
    FPoint lastPoint;
};
