// The view's steps and jumps: the projection and its flips, elevation and move steps that
// merge into one undo step per run, looking toward a compass direction or the zenith,
// centring on or following the selected object, and going home.
#include <cmath>
#include <numbers>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/home_location.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "scene/options/options.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/pane/scene_document_link.h"
#include "scene/tracking/scene_tools.h"
#include "scene/tracking/view_actions.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"

namespace {

// Each command records the old state for undo before it changes anything, then moves the projector
// or the observer's location and redraws. Elevation, move and zoom steps hand their action to
// SubmitViewAction first, which folds a run into one undo step. Looking and centring build their
// action first but submit it only after the view has moved, since the scene may go away in
// between. Going home changes far more than the view and therefore relies on a document snapshot.
constexpr double kDegree = 0.017453292519943295;
constexpr double kLookAltitude = 0.4363323129985824;     // 25 degrees
constexpr double kNearZenith = 1.5707863267948965;       // 1e-5 short of the pole
constexpr int32_t kLocalOrientation = 4805;
constexpr int32_t kHomeLayerKind = 10001;
constexpr int16_t kLookUndoText = 53;
constexpr int16_t kCentreUndoText = 7;
constexpr int16_t kTrackUndoText = 8;
constexpr int16_t kHomeUndoText = 46;
constexpr double kFlightFactor = 1.0;
constexpr int16_t kHomeSound = 9001;
constexpr int16_t kCentreSound = 9003;

// Steps come from keys and commands: the keys as they stood when the step was asked for.
bool ControlHeld() { return WasKeyDownAtMessage(VK_CONTROL); }
bool AltHeld() { return WasKeyDownAtMessage(VK_MENU); }

}  // namespace

// Takes ownership of the action, which was built from the view before the step. In a run the first
// action has to survive, because it holds the oldest view: of three move steps in a row the first
// is submitted, and the second and third are discarded here.
void TScene::SubmitViewAction(std::unique_ptr<TToggler> action) {
    // The view is saved with the document, so every step changes it, also one that joins
    // a run begun before the last save.
    mSituation->SetModified(true);
    // A run of steps of one kind is one undo step, made at its first step.
    if (!action || mSituation->GetLastActionKind() == action->GetKind()) return;
    // Read before the call below: arguments are evaluated in no fixed order, so asking for the
    // kind beside release() could go through an empty pointer.
    const uint32_t kind = action->GetKind();
    mSituation->SubmitUndoableActionOfKind(action.release(), kind);
}

// ---- projection ----

void TScene::SetProjection(int32_t kind, double latitude, double longitude, double scale) {
    // When the kind is unchanged, the latitude, longitude and scale passed in are ignored. An
    // unknown kind also leaves the present projector in place.
    if (mProjector->GetKind() == kind) return;
    if (kind != kProjectionFlat && kind != kProjectionMirrorLeftRight && kind != kProjectionMirrorTopBottom &&
        kind != kProjectionMirrorBoth)
        return;
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    auto projector = MakeProjector(kind, VPoint{height, width}, latitude, longitude, scale,
                                   mSituation != nullptr ? mSituation->GetLocalizer() : nullptr);
    // The minimum altitude is not among the arguments of MakeProjector, so it is carried over by
    // hand, and before the next line replaces the old projector.
    projector->SetMinimumAltitude(mProjector->GetMinimumAltitude());
    // From here on the old projector must not be used. Whoever kept a pointer to it learns of the
    // change through the message below, which goes out only when the new one is in place and
    // listened to.
    mProjector = std::move(projector);
    mProjector->AttachListener(this);
    TMessage replaced(msg_ProjectorReplaced);
    LBroadcaster::SendToListeners(&replaced);
    InvalidateFrame();
}

// Any command other than the three flips means the flat projection, so a stored value that is not
// known still gives a usable view.
void TScene::ApplyProjectionCommand() {
    int32_t kind = kProjectionFlat;
    switch (mProjectionCommand) {
        case cmd_FlipHorizontal: kind = kProjectionMirrorLeftRight; break;
        case cmd_FlipVertical: kind = kProjectionMirrorTopBottom; break;
        case cmd_FlipBoth: kind = kProjectionMirrorBoth; break;
        default: break;
    }
    // The gaze is copied, because SetProjection replaces the projector it came from.
    const TSpherical gaze = mProjector->GetGaze();
    SetProjection(kind, gaze.latitude, gaze.longitude, mProjector->GetScale());
}

// ---- steps ----

double LocationFlightStep(const TLocation& location, bool up, uint16_t modifiers) {
    // The result is signed: callers add it to the range both for going up and for going down. It
    // depends on the present range, so it has to be computed anew for each step.
    return FlightStep(location.GetRange(), location.IsBelowSurface(), up, kFlightFactor, kShortestFrameSeconds,
                      (modifiers & kModShift) != 0, (modifiers & 0x1000) != 0);
}

// Uses the modifier keys as they are at the call. ElevationStep passes those of its message
// instead.
double LocationFlightStep(const TLocation& location, bool up) {
    return LocationFlightStep(location, up, TWindowsOS::GetModifierFlags());
}

// Does nothing without a location or aboard a spaceship. The result is held within the limits:
// with a maximum of 1000, a range of 990 and a step of 50 end at 1000. No undo step is made here.
void StepObserverElevation(TScene* scene, bool up, double minimum, double maximum) {
    if (scene == nullptr || scene->GetSituation() == nullptr) return;
    TLocation* location = scene->GetSituation()->GetLocation();
    if (location == nullptr || dynamic_cast<TSpaceShipLocation*>(location) != nullptr) return;
    double elevation = location->GetRange() + LocationFlightStep(*location, up);
    if (elevation > maximum) elevation = maximum;
    else if (elevation < minimum) elevation = minimum;
    location->SetRange(elevation);
}

void TScene::ElevationStep(int32_t command) {
    TLocation* location = mSituation->GetLocation();
    if (location == nullptr) return;
    // Built while the location still has its old range, which is what undo needs.
    SubmitViewAction(TElevationAction::OfView(*this));
    if (!EstablishFocus(nullptr)) return;
    // 6104 goes up; any other command goes down.
    const bool up = command == 6104;
    double range = location->GetRange();
    if (AltHeld()) {
        // With Alt held the observer goes straight to the highest range or down to 1 metre,
        // whatever the range was.
        range = up ? kMaximumRangeMetres : 1.0;
    } else {
        range += LocationFlightStep(*location, up, ModifiersAsOfMessage());
    }
    location->SetRange(range);
    mDrawingMode = kNormalDrawing;
    DrawNow();
}

void TScene::MoveStep(int32_t command) {
    SubmitViewAction(TScrollAction::OfView(*this));
    if (!EstablishFocus(nullptr)) return;
    ScrollByFraction(command, 6);
    mDrawingMode = kNormalDrawing;
    DrawNow();
}

// Also used by the scripted moves of a document, so it neither records an undo step nor draws;
// MoveStep adds both.
void TScene::ScrollByFraction(int32_t command, int32_t percent) {
    // Following an object and turning the view by hand exclude each other, so a step ends the
    // tracking.
    SetTrackedObject(nullptr, false, false, false);
    const TFieldOfView field = GetFieldOfViewExtents(true);
    const TMoveDelta delta = MoveStepDelta(command, percent, field.horizontal, field.vertical, ControlHeld());
    TSpherical gaze = mProjector->GetGaze();
    gaze.latitude += delta.dLat;
    gaze.longitude += delta.dLon;
    // Written back in the frame it was read from; another frame would give the same two angles a
    // different direction.
    mProjector->SetGazeSpherical(mProjector->GetGazeFrame(), gaze, true);
}

void TScene::ZoomCommandStep(int32_t command, bool plain) {
    SubmitViewAction(TZoomAction::OfView(*this));
    if (!EstablishFocus(nullptr)) return;
    ComputeZoomStep(command != 6101, !plain);
    mDrawingMode = kNormalDrawing;
    DrawNow();
}

// ---- looking and centring ----

void TScene::LookToward(int32_t command) {
    // Longitude here runs from north through west: north 0, west 90, south 180, east 270 degrees.
    // That is opposite to a compass azimuth, where east is 90.
    TSpherical local(0.0, kLookAltitude, 1.0);
    switch (command) {
        case cmd_LookNorth: local.longitude = 0.0; break;
        case cmd_LookSouth: local.longitude = std::numbers::pi; break;
        case cmd_LookEast: local.longitude = 1.5 * std::numbers::pi; break;
        case cmd_LookWest: local.longitude = 0.5 * std::numbers::pi; break;
        case cmd_LookUp: {
            TSpherical gaze;
            mProjector->GetGazeInMainFrame(gaze);
            // Keeps the present longitude, so the view tilts up without spinning. At the pole
            // itself longitude has no meaning, which is why the target stops just short of it.
            local = TSpherical(gaze.longitude, kNearZenith, 1.0);
            break;
        }
        default: return;
    }
    std::unique_ptr<TScrollAction> action = TScrollAction::OfView(*this, kLookUndoText);
    TCartesian direction;
    direction.SetFromSpherical(local);
    // Centring can run an animation, during which the scene may be destroyed. The weak pointer
    // tells, and once it has expired no member may be touched. The unsubmitted action is then
    // simply deleted. CentreOnSelection does the same.
    const std::weak_ptr<int> life = mLife;
    CentreOnLocalDirection(direction, false, GetScenePreferences().animate, mProjector->GetScale());
    if (life.expired()) return;
    mSituation->SubmitUndoableAction(action.release());
    UpdateNow();
}

// Works only with exactly one selected object; none or several leave the view alone. Command 4009
// goes on following the object, any other centres on it once.
void TScene::CentreOnSelection(int32_t command) {
    const TSelection* single = mSituation->GetSelectionCount() == 1 ? mSituation->GetSingleSelection() : nullptr;
    if (single == nullptr) return;
    int16_t text = command == 4009 ? kTrackUndoText : kCentreUndoText;
    std::unique_ptr<TScrollSelectZoomAction> action = TScrollSelectZoomAction::OfView(*this, text);
    SetTrackedObject(nullptr, false, false, false);
    // A copy, so that the object stays valid even if the situation's selection changes while the
    // view moves.
    std::unique_ptr<TSelection> copy = single->Clone();
    const bool animate = GetScenePreferences().animate;
    const std::weak_ptr<int> life = mLife;
    if (command == 4009) {
        SetTrackedObject(std::move(copy), false, animate, false);
    } else {
        PlaySoundResource(kCentreSound);
        CentreOnObject(copy.get(), true, false, animate, true);
    }
    if (life.expired()) return;
    SubmitUndoableAction(action.release());
    InvalidateFrame();
}

// ---- home ----

void TScene::GoHome(bool fullReset) {
    if (dynamic_cast<TSpaceShipLocation*>(mSituation->GetLocation()) != nullptr) mSituation->SetSpaceFlightMode(false);
    // Taken before the view, selection, location and options change, since undo brings back what
    // the snapshot holds. It is empty when the situation has no document, and then going home
    // works without an undo step.
    std::unique_ptr<TFastHandleStream> snapshot = TakeUndoSnapshot();
    SelectDefaultSceneToolIfEditionResets();
    if (TLocalizer* localizer = mSituation->GetLocalizer()) localizer->SetMode(kLocalOrientation);
    SetTrackedObject(nullptr, false, false, false);
    mSituation->SetSelection(nullptr);
    mProjector->SetScale(-1.0, true);
    // Asked for after the localizer has been set to the local orientation, so that the home
    // angles, kept in degrees, are applied in the frame then in force.
    const int32_t frame = mProjector->GetGazeFrame();
    mProjector->SetGazeLatitude(frame, GetScenePreferences().homeAltitude * kDegree, true);
    mProjector->SetGazeLongitude(frame, GetScenePreferences().homeAzimuth * kDegree, true);
    // Without a home location the observer stays in place and only the view goes home.
    if (GetHomeLocation() != nullptr) mSituation->SetLocation(CopyHomeLocation(), false);
    PlaySoundResource(kHomeSound);
    if (fullReset) {
        if (UOptions* options = UOptions::Get()) {
            options->RefreshAll();
            options->ApplyToSituation(*mSituation, true);
        }
        if (TDynamicPlanet* root = mSituation->GetRoot()) {
            root->SetShowLabel(false, true, kAllBodyGroups);
            root->SetShowOrbit(false, true, kAllBodyGroups);
            root->SetShowPath(false, true, kAllBodyGroups);
        }
        if (TFlowingTime* time = mSituation->GetTime()) time->SetToNow(false);
    }
    if (TLayer* layer = mSituation->FindLayer(kHomeLayerKind))
        if (TOptions* options = layer->GetOptions()) options->SetEnabled(true);
    // Read after the steps above, so what the default document sets takes the place of what they
    // set.
    if (TSceneDocumentLink* link = GetSceneDocumentLink()) link->ReadDefaultDocument(*mSituation);
    // The last argument asks undo to put the clock back too, and only a full reset sets the time
    // above.
    SubmitSnapshotAction(std::move(snapshot), kHomeUndoText, fullReset);
    ForceFullRedraw();
}
