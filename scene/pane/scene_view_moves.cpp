// The least of the view's moves that selecting objects and restoring settings need:
// pointing the view at an object, keeping a tracked object, and the projector of a
// projection command.
#include "foundation/time/localizer.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/scene_settings.h"

bool TScene::CentreOnObject(const TSelection& object, bool exact, bool, bool, bool) {
    TCartesian direction;
    object.GetDirection(mSituation, direction, exact ? 0.0 : mProjector->GetRadiansPerPixel());
    mProjector->SetGazeDirection(kFrameJ2000, direction, true);
    InvalidateFrame();
    return false;
}

void TScene::SetTrackedObject(std::unique_ptr<TSelection> object, bool fitZoom, bool animate, bool) {
    mTrackedObject = std::move(object);
    if (mTrackedObject) CentreOnObject(*mTrackedObject, true, fitZoom, animate, false);
}

void TScene::ApplyProjectionCommand() {
    const int32_t kind = ProjectorKindOfCommand(mProjectionCommand);
    if (kind == 0 || kind == mProjector->GetKind()) return;
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    const TSpherical gaze = mProjector->GetGaze();
    auto made = MakeProjector(kind, VPoint{height, width}, gaze.latitude, gaze.longitude, mProjector->GetScale(),
                              mSituation != nullptr ? mSituation->GetLocalizer() : nullptr);
    mProjector = std::move(made);
    mProjector->AttachListener(this);
    TMessage replaced(msg_ProjectorReplaced);
    LBroadcaster::SendToListeners(&replaced);
    ForceFullRedraw();
}
