#pragma once
// NCursor: ten times a second it looks at what lies under the mouse pointer in the sky
// views and tells the plug-ins: the object there, or a spot for bare sky, or nothing when
// the pointer is over no sky. The heads-up display reads the same instance.
#include "app/mouse/mouse_object_tracker.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/messaging/periodical.h"

class TScene;
class TSelection;

class NCursor : public LPeriodical {
public:
    NCursor();
    ~NCursor() override;

    // True when the pointer lies inside the sky circle of a scene that can draw; the scene
    // and pane point are given in every case, the direction (J2000) only inside.
    bool LocateMouse(TScene*& scene, TCartesian& direction, FPoint& panePoint);
    // Picks and keeps the object under the point; true when it changed.
    bool PickObjectUnderMouse(TSelection*& object, TScene* scene, const TCartesian& direction, FPoint panePoint);
    void Tick(ToolboxEventRecord* event) override;

    // The held object (borrowed), or null; one whose scene has gone is let go first.
    TSelection* GetHeldObject();
    bool HasChanged() const { return mChanged; }
    FPoint GetScreenPoint() const { return mScreenPoint; }
    FPoint GetPanePoint() const { return mPanePoint; }

private:
    // The scene the held object came from still shows its situation.
    void ForgetObjectOfClosedScene();

    FPoint mScreenPoint{-1.0f, -1.0f};
    FPoint mPanePoint{-1.0f, -1.0f};
    bool mChanged = false;
    TMouseObjectTracker mTracker;
    TScene* mHeldScene = nullptr;   // not owned; compared only
};

// The one monitor while the application runs, else null.
extern NCursor* gCursor;
