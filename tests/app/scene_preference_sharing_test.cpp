// The sky views follow the preference record: its field of view, horizon hold, framed view,
// pole markers and ground-picture limit at once, a whole-sky zoom change when announced,
// and their own defaults again when the record is no longer followed.
#include <gtest/gtest.h>

#include "app/preferences/preferences.h"
#include "app/preferences/scene_preference_sharing.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/view/projector.h"

namespace {

class ScenePreferenceSharing : public ::testing::Test {
protected:
    void SetUp() override {
        preferences.StopBroadcasting();
        preferences.SetFactoryDefaults(nullptr);
        preferences.StartBroadcasting();
    }
    void TearDown() override {
        FollowScenePreferences(nullptr);
        GetScenePreferences() = mSavedView;
        GetSceneFramePreferences() = mSavedFrame;
    }
    TPreferences preferences;

private:
    TScenePreferences mSavedView = GetScenePreferences();
    TSceneFramePreferences mSavedFrame = GetSceneFramePreferences();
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
    const TScenePreferences& view = GetScenePreferences();
    EXPECT_EQ(view.standardField, 1.2);
    EXPECT_FALSE(view.horizonHold);
    EXPECT_EQ(view.framingHoldAzimuth, 90.0);
    EXPECT_EQ(view.framingHoldAltitude, 45.0);
    EXPECT_FALSE(view.wholeSkyZoom);
    EXPECT_TRUE(GetSceneFramePreferences().zenithNadirMarkers);
    EXPECT_TRUE(GetSceneFramePreferences().groundPictureLimit);
    EXPECT_EQ(GetSceneFramePreferences().highlightColour.Blue(), 0x3333);

    preferences.SetPreferenceFlagAndNotify(true);
    EXPECT_TRUE(view.wholeSkyZoom);
    // A projector's smallest scale follows at once: the sky circle fits the shorter side.
    TFlatProjector projector(VPoint{540, 745}, 0.0, 0.0, -1.0, nullptr);
    EXPECT_NEAR(projector.GetZoomScale(), 540 * 0.23, 1e-9);
    EXPECT_NEAR(projector.GetPaneScale(), 745 / 1.2, 1e-9);
}

TEST_F(ScenePreferenceSharing, NoLongerFollowedTheViewsHaveTheirOwnDefaultsAndHearNoMore) {
    preferences.mPreferredFieldOfView = 1.2;
    preferences.mZenithNadirMarkers = true;
    FollowScenePreferences(&preferences);
    FollowScenePreferences(nullptr);
    const TScenePreferences defaults;
    EXPECT_EQ(GetScenePreferences().standardField, defaults.standardField);
    EXPECT_FALSE(GetSceneFramePreferences().zenithNadirMarkers);
    preferences.SetPreferenceFlagAndNotify(true);
    EXPECT_FALSE(GetScenePreferences().wholeSkyZoom);
}

}  // namespace
