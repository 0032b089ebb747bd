/*
 * Copies preference values into the settings objects that the views, flights, labels, scene frames
 * and constellation highlight read. FollowScenePreferences chooses the source: a record, copied at
 * once and again at each whole-sky zoom message, or none, which brings back the settings types'
 * own defaults. Other edits to a followed record reach the views only with the next such message
 * or a direct call of ShareScenePreferences. The constellation highlight also travels the other
 * way, through TakeSharedPreferences.
 */
#include "app/preferences/scene_preference_sharing.h"

#include <memory>

#include "app/preferences/preferences.h"
#include "layers/constellations/constellation_options.h"
#include "scene/labels/label_port.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "scene/scene_services.h"
#include "scene/view/projector.h"
#include "scene/view/travel_steps.h"
#include "toolbox/hook_list.h"

namespace {

// What the views use when no record is followed.
void ShareViewDefaults() {
    // A default-constructed object supplies the values, so the defaults are kept in the settings
    // types alone. A field added to the sharing needs its own line here to be put back.
    const TScenePreferences view;
    TScenePreferences& shared = GetScenePreferences();
    shared.frameRate = view.frameRate;
    shared.zoomSpeed = view.zoomSpeed;
    shared.standardField = view.standardField;
    shared.wholeSkyZoom = view.wholeSkyZoom;
    shared.horizonHold = view.horizonHold;
    shared.framingHoldAzimuth = view.framingHoldAzimuth;
    shared.framingHoldAltitude = view.framingHoldAltitude;
    shared.backgroundFactor = view.backgroundFactor;
    shared.liveDrag = view.liveDrag;
    shared.glideSpeed = view.glideSpeed;
    shared.homeAltitude = view.homeAltitude;
    shared.homeAzimuth = view.homeAzimuth;
    const TFlightPreferences flight;
    GetFlightPreferences().animation = flight.animation;
    GetFlightPreferences().speed = flight.speed;
    GetFlightPreferences().cruiseAltitude = flight.cruiseAltitude;
    const TLabelPreferences labels;
    GetLabelPreferences().labelMarkers = labels.labelMarkers;
    GetLabelPreferences().labelFading = labels.labelFading;
    GetLabelPreferences().showLabelPatches = labels.showLabelPatches;
    // The movie size, the open-when-done switch and the recent-locations limit are not put back
    // here; they keep the values last shared.
    const TSceneFramePreferences frame;
    GetSceneFramePreferences().zenithNadirMarkers = frame.zenithNadirMarkers;
    GetSceneFramePreferences().groundPictureLimit = frame.groundPictureLimit;
    GetSceneFramePreferences().highlightColour = frame.highlightColour;
    GetSceneFramePreferences().stampEveryFrame = frame.stampEveryFrame;
    GetSceneFramePreferences().updateMediaPlayback = frame.updateMediaPlayback;
    ConstellationHighlight() = TConstellationHighlight{};
}

// Hears the record's whole-sky zoom switch while followed.
class TScenePreferenceFollower : public LListener {
public:
    // Only later messages are heard: constructing a follower copies nothing, so
    // FollowScenePreferences makes the first copy itself.
    explicit TScenePreferenceFollower(TPreferences& preferences) : mPreferences(preferences) {
        mPreferences.AttachListener(this);
    }
    void ReceiveMessage(TMessage* message) override {
        // The message serves only as a signal. All shared values are copied again, so other edits
        // made to the record since the last copy come along.
        if (message->GetNumber() == msg_WholeSkyZoomChanged) ShareScenePreferences(mPreferences);
    }

private:
    // Not owned, and read anew at each message, so the record has to outlive the follower.
    TPreferences& mPreferences;
};

// Made while a record is followed only, so nothing of it outlives the program's end.
std::unique_ptr<TScenePreferenceFollower> gFollower;

}  // namespace

// Writes into the shared objects in place and sends no message of its own, so calling it from the
// follower cannot start a loop through the record.
void ShareScenePreferences(const TPreferences& p) {
    TScenePreferences& view = GetScenePreferences();
    view.frameRate = p.mFrameRate;
    view.zoomSpeed = p.mZoomStep;
    view.standardField = p.mPreferredFieldOfView;
    view.wholeSkyZoom = p.mWholeSkyZoom;
    view.horizonHold = p.mHorizonHold;
    view.framingHoldAzimuth = p.mFramingHoldAzimuth;
    view.framingHoldAltitude = p.mFramingHoldAltitude;
    view.backgroundFactor = p.mFrameTimeFraction;
    view.liveDrag = p.mLiveFlag;
    view.glideSpeed = double(p.mPanSpeed);
    view.homeAltitude = p.mDefaultViewAltitude;
    view.homeAzimuth = p.mDefaultViewAzimuth;
    TFlightPreferences& flight = GetFlightPreferences();
    flight.animation = p.mAnimateTravel;
    flight.speed = p.mGoSpeed;
    // The two names differ: what the record calls an approach factor is what flights use as their
    // cruise altitude.
    flight.cruiseAltitude = p.mGoApproachFactor;
    TLabelPreferences& labels = GetLabelPreferences();
    labels.labelMarkers = p.mLabelMarkers ? 1 : 0;
    labels.labelFading = p.mLabelFading;
    labels.showLabelPatches = p.mShowLabelPatches;
    // This limit lives in the scene services and not in a preferences object, so it is set through
    // their getter and installer.
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::recentLocationsLimit,
                         p.mRecentLocationsLimit);
    TSceneFramePreferences& frame = GetSceneFramePreferences();
    frame.zenithNadirMarkers = p.mZenithNadirMarkers;
    frame.groundPictureLimit = p.mGroundPictureLimit;
    frame.highlightColour = p.mSColColour;
    frame.movieWidth = p.mMovieWidth;
    frame.movieHeight = p.mMovieHeight;
    frame.openMovieWhenDone = p.mOqtPFlag;
    frame.stampEveryFrame = p.mStampEveryFrame;
    // Any value but 0 counts as on, so 1 and 2 have the same effect.
    frame.updateMediaPlayback = p.mMediaUpdateSwitch != 0;
    // The values are matched by position to label, boundary, figure, illustration and colour;
    // swapping two of the flags would still compile. The colour is the same one given to the frame
    // settings above.
    ConstellationHighlight() = TConstellationHighlight{p.mConstToolNames, p.mConstToolBoundaries,
                                                      p.mConstToolStickFigures, p.mConstToolPictures, p.mSColColour};
}

// Has to run before the next ShareScenePreferences, which would overwrite the dialog's edits with
// the record's older values. Only the record changes here: the frame settings keep their highlight
// colour until the next share.
void TakeSharedPreferences(TPreferences& p) {
    const TConstellationHighlight& h = ConstellationHighlight();
    p.mConstToolNames = h.label;
    p.mConstToolBoundaries = h.boundary;
    p.mConstToolStickFigures = h.figure;
    p.mConstToolPictures = h.illustration;
    p.mSColColour = h.colour;
}

void FollowScenePreferences(TPreferences* preferences) {
    // The old follower goes first in every case, so at most one exists and following the same
    // record twice does not copy twice per message.
    gFollower.reset();
    if (preferences == nullptr) {
        ShareViewDefaults();
        return;
    }
    gFollower = std::make_unique<TScenePreferenceFollower>(*preferences);
    ShareScenePreferences(*preferences);
}
