#pragma once
// The sky grab tool: the sky point under the pointer when the drag began stays under the
// pointer while the gaze turns; the scene is redrawn after every step.
#include "scene/tracking/tracker.h"

class TGrabberCmd : public TXTracker {
public:
    TGrabberCmd(QDPoint point, TScene* scene) : TXTracker(point, scene) {}

    void BeginTrack() override;
    void ContinueTrack(QDPoint anchor, QDPoint point, bool moved) override;

    // One step: the direction under the last point is brought under this one.
    void MoveSkyTo(QDPoint point);

private:
    bool mLeftPress = false;   // the pointer has left the press point since the press
};
