// The scene's settings kept with its document: written beside the situation's in the
// value-list form, and in the stream form of old documents and undo snapshots. Every value
// is read and checked before any is applied, so a document that cannot be read leaves
// the view, the projection and the tool as they were.
#include <cmath>

#include "foundation/time/localizer.h"
#include "framework/windows/window.h"
#include "scene/options/scene_association.h"
#include "scene/pane/scene.h"
#include "scene/layers/layer.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "scene/view/scene_settings.h"

namespace {

// Two routes carry the scene's view in and out: a value list with angles in degrees and optional
// fields, and a stream with angles in radians and a version number. Both writers take the view
// from ReadView, so they record the same quantities. Both readers go through the projector in one
// order: gaze, field of view, then the tracked object, with a full redraw at the end. Only the
// value-list route can resize the window, rebuild the projector and play scripted moves and a
// click, which act on the view just restored.
constexpr int32_t kConstellationLayerKind = 6000;
constexpr double kScriptPickPixels = 7.0;
constexpr double kScriptZoomFactor = 1.5;

// The gaze in the main frame and the horizontal field of view, in radians.
struct ViewNow {
    double latitude;
    double longitude;
    double field;
};

ViewNow ReadView(TScene& scene) {
    int16_t width = 0;
    int16_t height = 0;
    scene.GetFrameSize(width, height);
    TSpherical gaze;
    scene.GetProjector().GetGazeInMainFrame(gaze);
    // The field is the pane width times the angular size of a pixel: 800 pixels at 0.001 radians
    // give 0.8 radians, about 45.8 degrees. The height plays no part.
    return ViewNow{gaze.latitude, gaze.longitude, width * scene.GetProjector().GetRadiansPerPixel()};
}

}  // namespace

TScene* TScene::GetSceneBeingSaved() { return TSceneWriteScope::GetScene(); }

void TScene::SaveSettings(TValueList& list) {
    // The scope lasts until the function returns, so GetSceneBeingSaved, which asks the same
    // class, can be used by the writers called below.
    TSceneWriteScope saving(this, mSituation);
    const ViewNow view = ReadView(*this);
    TSceneSettings settings;
    settings.projectionCommand = mProjectionCommand;
    settings.latitude = view.latitude * kDegreesPerRadian;
    settings.longitude = view.longitude * kDegreesPerRadian;
    settings.fieldOfView = view.field * kDegreesPerRadian;
    // A clone, because the settings own their object while the scene goes on following its own.
    if (mTrackedObject) settings.tracked = mTrackedObject->Clone();
    settings.WriteTo(list);
    for (TSceneAssociationMixin* associate : GetAssociations()) associate->WriteToValueList(list);
}

void TScene::ReadSettings(const TValueList& list, TSceneSettings& settings) { settings.ReadFrom(list); }

void TScene::RestoreSettings(const TValueList& list) {
    TSceneSettings settings;
    ReadSettings(list, settings);
    ApplySettings(settings);
}

// Fields absent from the list leave the scene's present value alone. The parameter is not const
// because the tracked object is moved out of it.
void TScene::ApplySettings(TSceneSettings& settings) {
    SelectDefaultSceneToolIfEditionResets();
    // The pane is resized before the field of view is set, because the two are tied by the width:
    // 0.8 radians is 0.001 per pixel over 800 pixels but 0.002 over 400.
    ResizeToSavedPane(settings.paneWidth, settings.paneHeight);
    if (settings.projectionCommand) {
        mProjectionCommand = *settings.projectionCommand;
        ApplyProjectionCommand();
    }
    if (settings.tool) {
        // The scene remembers the value even when it is kNoSceneTool, but then the current tool is
        // not changed.
        mSceneTool = uint8_t(*settings.tool);
        if (*settings.tool != kNoSceneTool) SetCurrentSceneTool(*settings.tool);
    }
    TLocalizer* localizer = mSituation != nullptr ? mSituation->GetLocalizer() : nullptr;
    const int32_t frame = localizer != nullptr ? localizer->CurrentFrame() : kFrameLocal;
    if (settings.latitude) mProjector->SetGazeLatitude(frame, *settings.latitude * kRadiansPerDegree, false);
    if (settings.longitude) mProjector->SetGazeLongitude(frame, *settings.longitude * kRadiansPerDegree, true);
    if (settings.fieldOfView) SetFieldOfView(*settings.fieldOfView * kRadiansPerDegree, true);
    if (settings.tracked) SetTrackedObject(std::move(settings.tracked), settings.zoomToTracked, false, false);
    if (GetCurrentScene() == this) {
        // Selected again, so that its tool is chosen and others hear of it.
        SetCurrentScene(nullptr);
        SetCurrentScene(this);
    }
    // The first byte of the name is its length, so an empty or one-character name counts as no
    // file.
    if (settings.mediaFile && settings.mediaFile->name[0] > 1) SetMediaFile(*settings.mediaFile);
    // Runs after tracking has been restored. A scripted move goes through ScrollByFraction, which
    // ends tracking, so a list with both a move and a tracked object ends untracked unless the
    // click finds something to follow.
    RunScriptedActions(settings);
    ForceFullRedraw();
}

void TScene::RunScriptedActions(const TSceneSettings& settings) {
    for (const int32_t command : settings.movement.commands) ScrollByFraction(command, int32_t(settings.movement.percent));
    const TClickScript& click = settings.click;
    if (click.action == TClickAction::none || mSituation == nullptr) return;
    DrawNow();   // screen places of this view
    const float x = float(click.x);
    const float y = float(click.y);
    std::unique_ptr<TSelection> found;
    if (click.action == TClickAction::constellation) {
        // The layer takes the vertical coordinate first, unlike the scene's own FindObjectAt
        // below. The tolerance is turned from pixels into an angle: 7 pixels at 0.001 radians each
        // is 0.007 radians.
        if (TLayer* layer = mSituation->FindLayer(kConstellationLayerKind))
            found.reset(layer->FindObjectAt(this, click.y, click.x, true,
                                            kScriptPickPixels * mProjector->GetRadiansPerPixel()));
    } else {
        double distance = 0.0;
        found = FindObjectAt(x, y, distance, false);
    }
    // These two actions only select. When nothing was hit, the earlier selection stays.
    if (click.action == TClickAction::select || click.action == TClickAction::constellation) {
        if (found) mSituation->SetSelection(found.get());
        return;
    }
    // The remaining actions centre the view, so a click on empty sky still moves it to that point.
    if (!found) {
        CentreOnScreenPoint(x, y);
        return;
    }
    // Selected before the move below, which leaves the pointer empty.
    mSituation->SetSelection(found.get());
    const bool zoom = click.action == TClickAction::zoom;
    SetTrackedObject(std::move(found), zoom, false, false);
    if (zoom) mProjector->SetScale(mProjector->GetScale() * kScriptZoomFactor, true);
}

// A document window (the only kind with a window mode) grows by what the saved pane size
// differs from the pane's.
void TScene::ResizeToSavedPane(std::optional<int16_t> savedWidth, std::optional<int16_t> savedHeight) {
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    // A missing dimension counts as the present one, so a list with only a width changes only the
    // width.
    const int16_t wantedWidth = savedWidth.value_or(width);
    const int16_t wantedHeight = savedHeight.value_or(height);
    if (wantedWidth == width && wantedHeight == height) return;
    LWindow* window = GetOwnerWindow();
    if (window == nullptr || window->GetWindowMode() == 0) return;
    // The window is given the difference, not the size: a pane 600 wide with 800 saved grows by
    // 200.
    window->ResizeContentBy(int16_t(wantedWidth - width), int16_t(wantedHeight - height));
}

void TScene::WriteState(LStream& stream, int32_t version) {
    const ViewNow view = ReadView(*this);
    TSceneState state;
    state.projectionCommand = mProjectionCommand;
    state.latitude = view.latitude;
    state.longitude = view.longitude;
    state.fieldOfView = view.field;
    if (mTrackedObject) state.tracked = mTrackedObject->Clone();
    state.tool = mSceneTool;
    state.WriteTo(stream, version);
}

void TScene::ReadState(LStream& stream, int32_t version) {
    TSceneState state;
    state.ReadFrom(stream, version, GetDocumentFileVersion());
    // Only stored: the projector stays as it is.
    mProjectionCommand = state.projectionCommand;
    TLocalizer* localizer = mSituation != nullptr ? mSituation->GetLocalizer() : nullptr;
    const int32_t frame = localizer != nullptr ? localizer->CurrentFrame() : kFrameLocal;
    mProjector->SetGazeLatitude(frame, state.latitude, false);
    mProjector->SetGazeLongitude(frame, state.longitude, true);
    SetFieldOfView(state.fieldOfView, true);
    // Tracking is always ended first, so a state without a tracked object stops the following.
    // ApplySettings differs: there a missing object leaves the present one.
    SetTrackedObject(nullptr, false, false, false);
    if (state.tracked) SetTrackedObject(std::move(state.tracked), false, false, true);
    // Files older than 27 leave the scene's tool as it is, and those older than 30 the media file.
    if (GetDocumentFileVersion() >= 27) {
        mSceneTool = uint8_t(state.tool);
        if (state.tool != kNoSceneTool) SetCurrentSceneTool(state.tool);
    }
    if (GetDocumentFileVersion() >= 30 && state.mediaFile.name[0] > 1) SetMediaFile(state.mediaFile);
    ForceFullRedraw();
}
