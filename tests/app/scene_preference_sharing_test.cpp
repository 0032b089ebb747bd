// The sky views follow the preference record: its field of view, horizon hold, framed view,
// pole markers and ground-picture limit at once, a whole-sky zoom change when announced,
// and their own defaults again when the record is no longer followed.
#include <gtest/gtest.h>

#include "app/preferences/preferences.h"
#include "app/preferences/scene_preference_sharing.h"
#include "scene/labels/label_port.h"
#include "scene/pane/scene_frame_parts.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "scene/view/travel_steps.h"
#include "tests/support/scene_fields.h"

namespace {

// Checks how FollowScenePreferences carries a TPreferences record into the shared view, frame,
// flight and label preferences. A test fills the fixture's record, follows it, then reads the
// results through the global getters; following null puts the defaults back and cuts the link.
// Those globals outlive a test, so the fixture copies them when it is constructed and writes them
// back in TearDown.
class ScenePreferenceSharing : public ::testing::Test {
protected:
    void SetUp() override {
        preferences.StopBroadcasting();
        // The factory defaults are written while broadcasting is stopped. It has to run again
        // before the test body, which counts on the record announcing its whole-sky change.
        preferences.SetFactoryDefaults(nullptr);
        preferences.StartBroadcasting();
    }
    void TearDown() override {
        // Unfollowing comes first because it writes defaults into the same globals; done after the
        // restores below, it would overwrite them. It also drops the link to the record, a member
        // that is destroyed with the fixture.
        FollowScenePreferences(nullptr);
        GetScenePreferences() = mSavedView;
        GetSceneFramePreferences() = mSavedFrame;
        GetFlightPreferences() = mSavedFlight;
        GetLabelPreferences() = mSavedLabels;
    }
    TPreferences preferences;

private:
    // These initialisers run in the fixture's constructor, before SetUp and before a record is
    // followed, so they hold the values from before the test.
    TScenePreferences mSavedView = GetScenePreferences();
    TSceneFramePreferences mSavedFrame = GetSceneFramePreferences();
    TFlightPreferences mSavedFlight = GetFlightPreferences();
    TLabelPreferences mSavedLabels = GetLabelPreferences();
    TSceneField<std::optional<int32_t>> mSavedRecentLimit{&TSceneServices::recentLocationsLimit,
                                                          SceneServices().recentLocationsLimit};
};

TEST_F(ScenePreferenceSharing, TheViewsTakeTheRecordsValuesAndFollowItsWholeSkySwitch) {
    preferences.mPreferredFieldOfView = 1.2;
    preferences.mHorizonHold = false;
    preferences.mFramingHoldAzimuth = 90.0;
    preferences.mFramingHoldAltitude = 45.0;
    preferences.mZenithNadirMarkers = true;
    preferences.mGroundPictureLimit = true;
    preferences.mSColColour = TRGBColor{0x1111, 0x2222, 0x3333};
    FollowScenePreferences(&preferences);
    // A reference to the shared record, not a copy: the switch announced further down shows up
    // through it without a second call.
    const TScenePreferences& view = GetScenePreferences();
    EXPECT_EQ(view.standardField, 1.2);
    EXPECT_FALSE(view.horizonHold);
    EXPECT_EQ(view.framingHoldAzimuth, 90.0);
    EXPECT_EQ(view.framingHoldAltitude, 45.0);
    EXPECT_FALSE(view.wholeSkyZoom);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
    EXPECT_TRUE(GetSceneFramePreferences().groundPictureLimit);
    EXPECT_EQ(GetSceneFramePreferences().highlightColour.Blue(), 0x3333);

    // The fields above were set directly before following; this change is made while the record is
    // followed, and has to arrive without another FollowScenePreferences.
    preferences.SetPreferenceFlagAndNotify(true);
    EXPECT_TRUE(view.wholeSkyZoom);
    // A projector's smallest scale follows at once: the sky circle fits the shorter side.
    TFlatProjector projector(VPoint{540, 745}, 0.0, 0.0, -1.0, nullptr);
    // The pane's sides are 540 and 745. The smallest scale comes from the shorter one, 540 * 0.23
    // = 124.2, while the pane scale is the longer one over the preferred field, 745 / 1.2, about
    // 620.8.
    EXPECT_NEAR(projector.GetZoomScale(), 540 * 0.23, 1e-9);
    EXPECT_NEAR(projector.GetPaneScale(), 745 / 1.2, 1e-9);
}

TEST_F(ScenePreferenceSharing, NoLongerFollowedTheViewsHaveTheirOwnDefaultsAndHearNoMore) {
    preferences.mPreferredFieldOfView = 1.2;
    preferences.mZenithNadirMarkers = true;
    FollowScenePreferences(&preferences);
    FollowScenePreferences(nullptr);
    // A freshly constructed record is the yardstick, so the test holds whatever the default field
    // is, as long as unfollowing gives that same value.
    const TScenePreferences defaults;
    EXPECT_EQ(GetScenePreferences().standardField, defaults.standardField);
    EXPECT_FALSE(GetSceneFramePreferences().zenithNadirMarkers);
    // The record is still alive and still announces. The switch staying false shows that the link
    // itself is gone, not just that the values were reset once.
    preferences.SetPreferenceFlagAndNotify(true);
    EXPECT_FALSE(GetScenePreferences().wholeSkyZoom);
}

// Settings of the preferences window that the views, journeys and labels act on: each
// reaches them, none keeps the value it had before.
TEST_F(ScenePreferenceSharing, TheWindowsSettingsReachWhatActsOnThem) {
    // Several settings arrive under another name: mPanSpeed as glideSpeed, mFrameTimeFraction as
    // backgroundFactor, mGoApproachFactor as cruiseAltitude. Some change type too: mLabelMarkers
    // false is read as 0, and mMediaUpdateSwitch 0 as false.
    preferences.mLiveFlag = true;
    preferences.mPanSpeed = 640;
    preferences.mFrameTimeFraction = 0.4;
    preferences.mDefaultViewAltitude = 33.0;
    preferences.mDefaultViewAzimuth = 90.0;
    preferences.mAnimateTravel = false;
    preferences.mGoSpeed = 2.5;
    preferences.mGoApproachFactor = 0.35;
    preferences.mLabelMarkers = false;
    preferences.mLabelFading = false;
    preferences.mShowLabelPatches = true;
    preferences.mStampEveryFrame = true;
    preferences.mMediaUpdateSwitch = 0;
    preferences.mRecentLocationsLimit = 2;
    FollowScenePreferences(&preferences);
    const TScenePreferences& view = GetScenePreferences();
    EXPECT_TRUE(view.liveDrag);
    EXPECT_EQ(view.glideSpeed, 640.0);
    EXPECT_EQ(view.backgroundFactor, 0.4);
    EXPECT_EQ(view.homeAltitude, 33.0);
    EXPECT_EQ(view.homeAzimuth, 90.0);
    EXPECT_FALSE(GetFlightPreferences().animation);
    EXPECT_EQ(GetFlightPreferences().speed, 2.5);
    EXPECT_EQ(GetFlightPreferences().cruiseAltitude, 0.35);
    EXPECT_EQ(GetLabelPreferences().labelMarkers, 0);
    EXPECT_FALSE(GetLabelPreferences().labelFading);
    EXPECT_TRUE(GetLabelPreferences().showLabelPatches);
    EXPECT_TRUE(GetSceneFramePreferences().stampEveryFrame);
    EXPECT_FALSE(GetSceneFramePreferences().updateMediaPlayback);

    // The recent places keep no more than the limit, newest first.
    ClearRecentLocations();
    // The list of recent places is shared, so it was emptied first. Four places with different
    // longitudes are then visited under a limit of 2, and two must remain.
    TSituation situation;
    for (double longitude : {0.1, 0.2, 0.3, 0.4}) {
        auto place = std::make_unique<TPlanetLocation>(4);
        place->SetLongitude(longitude, false, false);
        situation.SetLocation(std::move(place), true);
    }
    EXPECT_EQ(GetRecentLocations().size(), 2u);
    // TearDown does not empty the recent places, so the test does it before leaving.
    ClearRecentLocations();

    FollowScenePreferences(nullptr);
    const TScenePreferences defaults;
    EXPECT_EQ(GetScenePreferences().glideSpeed, defaults.glideSpeed);
    EXPECT_EQ(GetFlightPreferences().speed, TFlightPreferences{}.speed);
    EXPECT_TRUE(GetLabelPreferences().labelFading);
    EXPECT_FALSE(GetSceneFramePreferences().stampEveryFrame);
}

}  // namespace
