#pragma once
// The measuring tool: a line dragged between two points of the sky (or two objects, onto
// which its ends snap unless Ctrl is held) with the angle between them beside it, the
// position angle, and the distance in space when both ends are objects that know theirs.
// Through GDI the line is exclusive-or feedback and the readout is drawn into the window
// with save-under; through OpenGL both are drawn inside the scene's frames.
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "scene/tracking/tracker.h"

class TBlitter;
class TSelection;

// What the readout says for one end of the line.
struct TSeparationReadout {
    LStr255 lines[3];
    int32_t count = 0;
    FPoint pen;              // the first line's pen position
    bool lineShown = false;
    bool endValid = false;
    TCartesian endDirection;
};

class TAngularSeparation final : public TTracker {
public:
    TAngularSeparation(QDPoint point, TScene* scene);
    ~TAngularSeparation() override;

    void DrawOverlay(TScene* scene) override;
    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;
    void EndTrack() override;
    void ConstrainPoint(QDPoint anchor, QDPoint& point) override;
    bool HasFeedback() override;
    void DrawFeedback(QDPoint anchor, QDPoint point) override;
    void DrawLabels(QDPoint anchor, QDPoint point) override;
    // A press where the sky has no direction ends the drag at once.
    bool IsMouseUp() override;
    bool DrawsInScene() { return !HasFeedback(); }

    bool IsStartValid() const { return startValid; }
    const TCartesian& GetStartDirection() const { return startDirection; }
    const TSelection* GetStartObject() const { return startObject.get(); }
    // The readout last worked out for an end.
    const TSeparationReadout& GetReadout() const { return readout; }
    // Works the readout out for an end point (snapping as the drag does).
    void MeasureTo(FPoint point);

private:
    // The object drawn within the snap distance of the point (none with Ctrl), and where.
    std::unique_ptr<TSelection> SnappedObjectAt(FPoint point, FPoint& at);
    void MeasureReadout();
    void DrawReadoutLines();

    TScene* ownerScene;
    bool startValid = true;
    TCartesian startDirection;
    std::unique_ptr<TSelection> startObject;
    std::unique_ptr<TBlitter> readoutLabel;
    int16_t readoutWidth = 0;
    int16_t readoutHeight = 0;
    QDPoint readoutOffset;
    int16_t lineHeight = 12;
    FPoint endPoint;
    TSeparationReadout readout;
};
