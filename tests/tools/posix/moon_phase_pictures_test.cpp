// The Moon-phase pictures: lit as at their age over a map, seen from the northern hemisphere;
// and which picture an age shows.
#include <gtest/gtest.h>

#include "panels/calendar/moon_phase_picture.h"
#include "tools/surfaces/moon_phase_pictures.h"

namespace {

// A map bright everywhere except a dark western half (negative longitudes, left of middle).
Image HalfDarkMap() {
    Image map;
    map.width = 64;
    map.height = 32;
    map.rgb.assign(size_t(map.width) * map.height * 3, 200);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width / 4; ++x)
            for (int k = 0; k < 3; ++k) map.rgb[(size_t(y) * map.width + x) * 3 + k] = 0;
    return map;
}

Image BrightMap() {
    Image map;
    map.width = 16;
    map.height = 8;
    map.rgb.assign(size_t(map.width) * map.height * 3, 200);
    return map;
}

int Grey(const Image& image, int x, int y) { return image.rgb[(size_t(y) * image.width + x) * 3]; }

TEST(MoonPhasePictures, FullIsLitNewIsDarkQuartersLitOnTheSunsSide) {
    const Image map = BrightMap();
    const Image full = RenderMoonPhase(map, 14.77, 60);
    const Image fresh = RenderMoonPhase(map, 0.0, 60);
    const Image first = RenderMoonPhase(map, 7.38, 60);
    const Image last = RenderMoonPhase(map, 22.15, 60);
    EXPECT_GT(Grey(full, 30, 30), 180);
    EXPECT_GT(Grey(full, 10, 30), 150);
    EXPECT_EQ(Grey(fresh, 30, 30), 0);
    EXPECT_EQ(Grey(fresh, 50, 30), 0);
    // Waxing: the right side; waning: the left.
    EXPECT_GT(Grey(first, 45, 30), 150);
    EXPECT_EQ(Grey(first, 15, 30), 0);
    EXPECT_GT(Grey(last, 15, 30), 150);
    EXPECT_EQ(Grey(last, 45, 30), 0);
    // Outside the disc stays black.
    EXPECT_EQ(Grey(full, 0, 0), 0);
}

TEST(MoonPhasePictures, TheNearSideComesFromTheMapsMiddle) {
    // Longitudes -180..-90 are dark on the map: the far side, never seen; the full disc is
    // bright to its limbs.
    const Image full = RenderMoonPhase(HalfDarkMap(), 14.77, 60);
    EXPECT_GT(Grey(full, 5, 30), 150);
    EXPECT_GT(Grey(full, 55, 30), 150);
}

TEST(MoonPhasePictures, EachPictureStandsForTheMiddleOfItsDay) {
    EXPECT_DOUBLE_EQ(MoonPhasePictureAge(0), 0.5);
    EXPECT_DOUBLE_EQ(MoonPhasePictureAge(14), 14.5);
    EXPECT_LT(MoonPhasePictureAge(28), 29.53);
}

TEST(MoonPhasePictureIndex, WholeDaysClampedToTheTwentyNinePictures) {
    struct Case {
        double age;
        int index;
    };
    const Case cases[] = {{0.2, 0}, {29.3, 28}, {13.99, 13}, {14.0, 14}, {-0.5, 0}, {40.0, 28}};
    for (const Case& c : cases) EXPECT_EQ(MoonPhasePictureIndex(c.age), c.index) << c.age;
    EXPECT_EQ(MoonPhasePictureIndex(std::nan("")), 0);
}

}  // namespace
