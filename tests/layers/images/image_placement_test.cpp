// Corners of a sky image from its sizes and back, and the editing keys.
#include "layers/images/image_object.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "layers/images/image_keys.h"

namespace {

// Takes degrees, longitude first, and gives a vector of length 1.
TCartesian Direction(double lonDeg, double latDeg) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(lonDeg * std::numbers::pi / 180.0, latDeg * std::numbers::pi / 180.0, 1.0));
    return v;
}

// The angles come back in radians, so tests that compare with degrees multiply by 180 / pi.
TSpherical Spherical(const TCartesian& v) {
    TSpherical s;
    s.SetFromCartesian(v);
    return s;
}

// Corners are numbered from 1. They are unit vectors, so for small gaps the length of the
// difference is close to the angle between them in radians.
void ExpectSameCorners(const TImageObject& a, const TImageObject& b, double tolerance) {
    for (int i = 1; i <= 4; ++i) {
        TCartesian d;
        TCartesian::Subtract(d, a.Corner(i), b.Corner(i));
        EXPECT_LT(d.Length(), tolerance) << "corner " << i;
    }
}

// Rotate counts in steps of pi / 720, a quarter degree, so dividing by that step turns radians
// into steps: 0.3 becomes 68.75. The corners are recomputed last, from the final size and
// rotation, and the mode (1 or 2) becomes the handedness.
void Place(TImageObject& image, double lon, double lat, double width, double height, double rotation, int mode) {
    TImageObject probe(Direction(lon, lat), 0.01, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    image.CopyFrom(probe);
    image.SetSize(width, height);
    image.Rotate(true, rotation / 0.004363323129985824);
    image.RecomputeCorners(mode);
}

}  // namespace

// Corner 1 lies east and north of corner 4, which makes them opposite ends of a diagonal. For a
// side of 0.02 the angular radius is half that diagonal, about 0.01414.
TEST(ImagePlacement, CornerOneIsTheNorthEastCornerOfAnUprightPicture) {
    TImageObject image(Direction(30, 10), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    const TSpherical c1 = Spherical(image.Corner(1));
    const TSpherical c4 = Spherical(image.Corner(4));
    EXPECT_GT(c1.longitude, c4.longitude);
    EXPECT_GT(c1.latitude, c4.latitude);
    EXPECT_EQ(image.GetHandedness(), 1);
    EXPECT_NEAR(image.AngularRadius(), std::sqrt(2.0) * 0.01, 1e-6);
}

// The places include longitudes 0 and 180 and points a tenth of a degree from either pole, where
// angles are most likely to jump or lose precision.
TEST(ImagePlacement, SizesAndRotationMeasuredFromCornersRebuildThem) {
    struct Case {
        double lon, lat, rotation;
    } cases[] = {{0, 0, 0.3}, {180, 0, 5.9}, {45, 89.9, 1.0}, {300, -89.9, 2.5}, {120, 40, 0.0}, {200, -30, 3.2}};
    for (const Case& c : cases) {
        for (int mode : {1, 2}) {
            TImageObject image;
            Place(image, c.lon, c.lat, 0.03, 0.015, c.rotation, mode);
            EXPECT_EQ(image.GetHandedness(), mode);
            EXPECT_NEAR(image.Width(), 0.03, 1e-9);
            EXPECT_NEAR(image.Height(), 0.015, 1e-9);
            TImageObject rebuilt;
            rebuilt.CopyFrom(image);
            // Works out width, height and rotation from the corners alone. They are read into
            // locals before the setters below change the object.
            rebuilt.SetFromCorners();
            const double width = rebuilt.Width(), height = rebuilt.Height(), rotation = rebuilt.Rotation();
            rebuilt.SetSize(width, height);
            rebuilt.Rotate(true, rotation / 0.004363323129985824);
            // Mode 0 keeps the handedness the image already has: the corners must match for images
            // made with mode 1 and with mode 2.
            rebuilt.RecomputeCorners(0);
            ExpectSameCorners(rebuilt, image, 1e-9);
            // Angles a full turn apart count as equal: a rotation of 0 may be measured as just
            // under 2 pi, and the remainder brings that difference back near 0.
            EXPECT_NEAR(std::remainder(rotation - c.rotation, 2 * std::numbers::pi), 0.0, 1e-6) << c.lon << " " << c.lat;
        }
    }
}

// At the pole the longitude is undefined, so east and north need a substitute there; without one
// the corners could become NaN.
TEST(ImagePlacement, AnImageOnThePoleHasCornersAndMovesAboutTheXAxis) {
    TImageObject image(TCartesian(0, 0, 1), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(std::isfinite(image.Corner(i).x));
        EXPECT_NEAR(image.Corner(i).Length(), 1.0, 1e-12);
    }
    EXPECT_NEAR(image.Width(), 0.02, 1e-9);
    image.Move(false, true, 100.0);
    const TCartesian& n = image.Centre();
    EXPECT_NEAR(n.x, 0.0, 1e-12);   // turned about x: stays in the y-z plane
    EXPECT_LT(n.z, 1.0);
}

// The first argument picks the axis: true changes the longitude, false the latitude. A move must
// leave the size alone.
TEST(ImagePlacement, MovesGoTheWayTheArrowsSay) {
    TImageObject image(Direction(100, 20), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    image.Move(true, true, 10.0);
    EXPECT_LT(Spherical(image.Centre()).longitude * 180 / std::numbers::pi, 100.0);
    image.Move(false, true, 10.0);
    EXPECT_GT(Spherical(image.Centre()).latitude * 180 / std::numbers::pi, 20.0);
    EXPECT_NEAR(image.Width(), 0.02, 1e-9);
}

// Upper and lower case do the same. R takes one step down from 0 and wraps to 2 pi - pi / 720; two
// T steps then lead through 0 to one step above it.
TEST(ImagePlacement, RotationKeysTurnAQuarterDegreeAndStayInRange) {
    TImageObject image(Direction(10, 30), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    bool newStep = false;
    image.ApplyEditKey('R', 1.0, newStep);
    EXPECT_NEAR(image.Rotation(), 2 * std::numbers::pi - std::numbers::pi / 720, 1e-9);
    image.ApplyEditKey('t', 1.0, newStep);
    image.ApplyEditKey('T', 1.0, newStep);
    EXPECT_NEAR(image.Rotation(), std::numbers::pi / 720, 1e-9);
}

TEST(ImagePlacement, MirroringTwiceRestoresAndFlipsHandedness) {
    TImageObject image(Direction(50, -20), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    // Unequal sides, so that exchanging the wrong corners would show.
    image.SetSize(0.03, 0.01);
    TImageObject before;
    before.CopyFrom(image);
    bool newStep = false;
    image.ApplyEditKey('H', 1.0, newStep);
    EXPECT_EQ(image.GetHandedness(), 2);
    image.ApplyEditKey('h', 1.0, newStep);
    // The tolerance leaves no room for recomputing through angles: mirroring back has to return
    // practically the same numbers.
    ExpectSameCorners(image, before, 1e-15);
    image.ApplyEditKey('V', 1.0, newStep);
    EXPECT_EQ(image.GetHandedness(), 2);
    // Corner 3 started on the lower edge, below corner 1; the vertical flip puts it above.
    EXPECT_GT(Spherical(image.Corner(3)).latitude, Spherical(image.Corner(1)).latitude);
}

TEST(ImagePlacement, RepeatedKeyIsOneUndoStep) {
    TImageObject image(Direction(50, -20), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    const unsigned char keys[] = {'I', 'i', 'I', 'R', 'I', 'Q', 'I', 'P', 'P'};
    const bool expected[] = {true, false, false, true, true, false, true, false, false};
    for (size_t i = 0; i < sizeof keys; ++i) {
        // Starts as true, so a false result must have been written by the call.
        bool newStep = true;
        image.ApplyEditKey(keys[i], 1.0, newStep);
        EXPECT_EQ(newStep, expected[i]) << i;
    }
}

TEST(ImagePlacement, ResizesStopShortOfTheLimits) {
    TImageObject image(Direction(0, 0), 1.3, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    for (int i = 0; i < 50; ++i) image.Resize(true, true, 100.0);
    const double a = image.Width() / 2, b = image.Height() / 2;
    // The limit applies to the square of the half diagonal, not to a side: 1.3 by 1.3 starts at
    // 0.65 * 0.65 * 2 = 0.845.
    EXPECT_LE(a * a + b * b, kImageSizeLimit);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(std::isfinite(image.Corner(i).x));

    TImageObject tiny(Direction(0, 0), 2e-6, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    for (int i = 0; i < 50; ++i) tiny.Resize(false, false, 240.0);   // factor -0.96 per step
    EXPECT_GE(tiny.Height(), kImageMinimumSize);
    EXPECT_TRUE(std::isfinite(tiny.EditStep(1000.0, false)));
}

// The centre given here has an x of about 0.1058, so 0.10619 can't come from it: with true the
// method answers with a direction kept for this object, with false it gives the plain centre.
TEST(ImagePlacement, MessierFortyThreeIsLabelledAtItsOwnDirection) {
    TImageObject image(Direction(83.9, -5.3), 0.02, 5, 0, 43, 0, 0, LStr255("M43"), LStr255(), LStr255());
    TCartesian direction;
    image.GetDirection(direction, true);
    EXPECT_NEAR(direction.x, 0.10618836949867586, 1e-15);
    image.GetDirection(direction, false);
    EXPECT_NEAR(direction.x, image.Centre().x, 0.0);
}

// Without a preferred field the result is 1.3 times the full diagonal, about 0.0368 for this
// image. A preferred field replaces it unchanged.
TEST(ImagePlacement, PickRadiusIsThePreferredFieldElseTheDiagonal) {
    TImageObject image(Direction(0, 0), 0.02, 0, 0, 1, 0, 0, LStr255(), LStr255(), LStr255());
    EXPECT_NEAR(image.GetPickRadius(), 1.3 * 2 * image.AngularRadius(), 1e-12);
    image.preferredFieldOfView = 0.1;
    EXPECT_EQ(image.GetPickRadius(), 0.1);
}

TEST(ImageKeys, KeysOfTheMessierTheMainAndOtherLists) {
    // The main list's kind is shared by the whole process, so it is saved here and put back at the
    // end for the tests that follow.
    const int32_t saved = GetMainImageListKind();
    ResetMainImageListKindForTesting(0x1234);
    // The Messier form adds the number to the upper half: 0x4D4C + 31 = 0x4D6B. The main list puts
    // the number in the lower half under 0x4349. Other lists put the number in the upper half and
    // the kind in the lower: 2 and 7650 (0x1DE2) give 0x00021DE2.
    EXPECT_EQ(MakeImageObjectKey(7500, 31), 0x4D6B0000u);
    EXPECT_EQ(MakeImageObjectKey(0x1234, 5), 0x43490005u);
    EXPECT_EQ(MakeImageObjectKey(7650, 2), 0x00021DE2u);
    // 0x4D4C + 180 carries into the top byte and gives 0x4E00.
    EXPECT_EQ(MakeImageObjectKey(7500, 180), 0x4E000000u);
    ResetMainImageListKindForTesting(7500);
    EXPECT_EQ(MakeImageObjectKey(7500, 0), 0x4D4C0000u);   // the Messier form comes first
    ResetMainImageListKindForTesting(0);
    EXPECT_EQ(MakeImageObjectKey(0, 3), 0x43490003u);
    // The first kind set stays: with 0 in place 99 is taken, and the later 100 is ignored.
    SetMainImageListKind(99);
    SetMainImageListKind(100);
    EXPECT_EQ(GetMainImageListKind(), 99);
    ResetMainImageListKindForTesting(saved);
}
