// Picture horizons: their brightness in twilight, when night hides them, and their size
// and place on the screen.
#include "horizon/scenery/picture_horizon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/time/localizer.h"
#include "horizon/horizon_drawer.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

// Checks picture horizons in two ways. Brightness and hiding by night are plain functions of a
// sine, so SineOf turns the degrees of each case into what they take. The height on the screen
// needs a drawer, and the fixture fills its pass with a projector, a frame and a sun sine before a
// picture is measured.
double SineOf(double degrees) { return std::sin(degrees * 3.14159265358979323846 / 180.0); }

TEST(PictureHorizon, BrightnessFollowsTheSunInTwilight) {
    EXPECT_NEAR(PictureBrightness(SineOf(-3.0)), 0.498, 0.0005);
    EXPECT_NEAR(PictureBrightness(SineOf(0.0)), 0.713, 0.0005);
    EXPECT_EQ(PictureBrightness(SineOf(4.5)), 1.0);
    EXPECT_EQ(PictureBrightness(SineOf(-12.0)), 0.0);
    EXPECT_TRUE(IsPictureHiddenByNight(SineOf(-12.0), true));
    EXPECT_FALSE(IsPictureHiddenByNight(SineOf(-8.0), true));
    EXPECT_TRUE(IsPictureHiddenByNight(SineOf(30.0), false));
}

TEST(PictureHorizon, DistanceStaysWithinItsLimits) {
    THorizonPict picture(LStr255("p.png"), 0.0, 50.0, 10.0, 0.0, 0);
    picture.SetDistance(2.0);
    EXPECT_EQ(picture.GetStoredDistance(), 4.0);
    picture.SetDistance(20000.0);
    EXPECT_EQ(picture.GetStoredDistance(), 10000.0);
}

class PictureOnScreen : public testing::Test {
protected:
    void SetUp() override {
        localizer = std::make_unique<TLocalizer>(&situation);
        localizer->SetMode(cmd_OrientLocal);
        // Looking north, 2000 pixels per radian.
        projector = MakeProjector(kProjectionFlat, VPoint{1000, 1000}, 0.3, 0.0, 2000.0, localizer.get());
        drawer.Pass().projector = projector.get();
        drawer.Pass().frame = FRect(0.0f, 0.0f, 1000.0f, 1000.0f);
        drawer.Pass().sunSine = 0.5;
    }
    // Declared in the order they depend on each other: the projector is built on the localizer and
    // the drawer's pass holds the bare projector pointer, so destruction in reverse order takes
    // the drawer first.
    clock_test::FakeSituation<TLocation> situation;
    std::unique_ptr<TLocalizer> localizer;
    std::unique_ptr<TProjector> projector;
    T3DHorizonDrawer drawer;
};

TEST_F(PictureOnScreen, HeightFollowsSizeAndThreeDimensionalDistance) {
    // 100 m tall, its foot 100 m up and 100 m away: r = 141.4 m, 100 / 141.4 * 2000 = 1414.
    THorizonPict raised(LStr255("p.png"), 0.0, 100.0, 100.0, 100.0, 0);
    EXPECT_EQ(raised.GetPixelHeight(drawer), 1414);
    projector->SetScale(4300.0, false);
    // 100 / 141.4 * 4300 is about 3041 pixels: GetPixelHeight gives the full height even beyond
    // kLargestPictureHeight and does not cut it to that limit.
    EXPECT_GT(raised.GetPixelHeight(drawer), kLargestPictureHeight);
}

}  // namespace
